// The point grid and the point buttons, walked as a user clicks them.
#include "support/acciones_ventana.h"

#include "rejilla/modelo_rejilla.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

namespace {

// Six corners of a hexagon at UTM coordinates, numbered 1 to 6.
const QByteArray HEXAGONO = "1 440000 4470000\n"
                            "2 440100 4470000\n"
                            "3 440150 4470050\n"
                            "4 440100 4470100\n"
                            "5 440000 4470100\n"
                            "6 439950 4470050\n";

// Object names of the ten buttons that act on a marked row. Callers add BotonBloque to make the
// eleven that a single click turns on. BotonRenumerar is left out of every list that habilitados
// checks.
const QStringList BOTONES_FILA = {"BotonSubir",    "BotonBajar",     "BotonInsertar", "BotonEditar",
                                  "BotonEliminar", "BotonSeleccion", "BotonCortar",   "BotonCopiar",
                                  "BotonPegar",    "BotonInvertir"};

// The point buttons that take clicks now.
QStringList habilitados(VentanaPrueba& prueba) {
    // Names come back in the order of the list above, not in screen order, so an expected list
    // must keep that order: {"BotonCortar", "BotonInvertir"} matches because Cortar stands before
    // Invertir in BOTONES_FILA.
    QStringList encendidos;
    for (const QString& nombre : BOTONES_FILA + QStringList{"BotonBloque"})
        if (prueba.control<QWidget>(nombre.toLatin1().constData())->isEnabled())
            encendidos << nombre;
    return encendidos;
}

// The numbers the grid lists, from row 1 until the first empty row. The reader keeps the blank
// that stands before every number but the first in the file; it is left out here.
QString numerosListados(VentanaPrueba& prueba) {
    QStringList numeros;
    // Row 0 is never read, and the walk stops at the first empty number, so a hole in the grid
    // hides every row below it. After trimming, " 2" becomes "2" and the hexagon reads "1 2 3 4 5
    // 6".
    for (int fila = 1; !celda(prueba, fila, 0).isEmpty(); ++fila)
        numeros << celda(prueba, fila, 0).trimmed();
    return numeros.join(QLatin1Char(' '));
}

// Each test builds its own window with the hexagon already imported, so no test sees another's
// edits.
class Prueba {
public:
    Prueba() {
        importar(ventana, "TXT", "N X Y ..",
                 escribirFichero(carpeta, QStringLiteral("hexagono.txt"), HEXAGONO));
    }

    // Declared before ventana, so it is built first and destroyed last: the imported file outlives
    // the window that read it.
    QTemporaryDir carpeta;
    VentanaPrueba ventana;
};

} // namespace

class PrincipalPuntos : public QObject {
    Q_OBJECT

private slots:
    // The cell checks expect Spanish formatting, with a dot between thousands and a comma before
    // decimals, so 440100 shows as "440.100,00".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    // No button takes clicks before a row is marked. One click marks one row and turns on all
    // eleven, and a later click replaces the mark rather than adding to it.
    void unClicMarcaLaFilaYHabilitaLosBotones() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        QCOMPARE(habilitados(v), QStringList{});
        clicEnFila(v, 3);
        QCOMPARE(filasMarcadas(v), QList<int>{3});
        QCOMPARE(habilitados(v), BOTONES_FILA + QStringList{"BotonBloque"});
        clicEnFila(v, 5);
        QCOMPARE(filasMarcadas(v), QList<int>{5});
        clicEnFila(v, 12); // far below the list: the row after the last point
        QCOMPARE(filasMarcadas(v), QList<int>{7});
    }

    void bloqueCortadoYPegadoAlFinal() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        clicEnFila(v, 2);
        // BotonBloque waits for a second click to close the range, and until then every point
        // button is off.
        pulsar(v, "BotonBloque");
        QCOMPARE(habilitados(v), QStringList{});
        clicEnFila(v, 4);
        QCOMPARE(filasMarcadas(v), (QList<int>{2, 3, 4}));
        QCOMPARE(habilitados(v), (QStringList{"BotonCortar", "BotonInvertir"}));

        auto* vista = v.control<QTableView>("GridPuntos");
        QTest::mouseMove(vista->viewport(),
                         vista->visualRect(vista->model()->index(2, 1)).center());
        QCOMPARE(vista->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral(" Haz clic en cortar para eliminar selección para a continuación "
                                "pegar bloque en otra parte"));
        capturarSiSePide(v.ventana(), "TRAZALIA_CAPTURA_BLOQUE");

        pulsar(v, "BotonCortar");
        // Cutting rows 2 to 4 takes out points 2, 3 and 4, leaving 1 5 6, and turns the buttons
        // off again.
        QCOMPARE(numerosListados(v), QStringLiteral("1 5 6"));
        QCOMPARE(habilitados(v), QStringList{});
        // Row 4 is the first row past the three remaining points. Clicking it offers only Pegar,
        // and pasting there puts the block at the end in its cut order, so row 4 then shows point
        // 2's x.
        clicEnFila(v, 4);
        QCOMPARE(habilitados(v), QStringList{"BotonPegar"});
        pulsar(v, "BotonPegar");
        QCOMPARE(numerosListados(v), QStringLiteral("1 5 6 2 3 4"));
        QCOMPARE(celda(v, 4, 1), QStringLiteral("440.100,00"));
        QCOMPARE(habilitados(v), QStringList{});
        QVERIFY(v.plataforma().dialogos.mensajes.empty());
    }

    void rangoBorradoConElClicSiguiente() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        const QString areaAntes = v.control<QLabel>("Label1")->text();
        clicEnFila(v, 3);
        // BotonSeleccion turns itself off while it waits for the end of the range. The click on
        // row 5 then deletes rows 3 to 5, which hold points 3, 4 and 5, with no further button.
        pulsar(v, "BotonSeleccion");
        QVERIFY(!v.control<QWidget>("BotonSeleccion")->isEnabled());
        clicEnFila(v, 5);
        QCOMPARE(numerosListados(v), QStringLiteral("1 2 6"));
        QCOMPARE(v.control<QTableView>("GridPuntos")->model()->rowCount() + 1, 5);
        // The area label must change once three of the six corners are gone.
        QVERIFY(v.control<QLabel>("Label1")->text() != areaAntes);
        QCOMPARE(habilitados(v), QStringList{});
    }

    void invertirYRenumerar() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        clicEnFila(v, 2);
        pulsar(v, "BotonInvertir");
        // Inverting from row 2 and clicking row 5 reverses rows 2 to 5: points 2 3 4 5 become 5 4
        // 3 2, while 1 and 6 stay in place.
        clicEnFila(v, 5);
        QCOMPARE(numerosListados(v), QStringLiteral("1 5 4 3 2 6"));

        // "101" answers the start-number prompt. Numbering follows row order, so the inverted list
        // becomes 101 to 106 from top to bottom, and the first cell keeps its leading blank as "
        // 101".
        v.plataforma().dialogos.textos = {QStringLiteral("101")};
        pulsar(v, "BotonRenumerar");
        QCOMPARE(celda(v, 1, 0), QStringLiteral(" 101"));
        QCOMPARE(numerosListados(v), QStringLiteral("101 102 103 104 105 106"));
        const auto& pedida = v.plataforma().dialogos.entradas.back();
        QCOMPARE(pedida.texto, QStringLiteral("Introduce el número inicial"));
        QCOMPARE(pedida.titulo, QStringLiteral("Número de punto"));
        QCOMPARE(pedida.valorInicial, QStringLiteral("1"));
    }

    void subirLlevaLaSeleccionYPegarSinCorteAvisa() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        clicEnFila(v, 3);
        // Two presses carry point 3 from row 3 to row 1. The mark moves with it, so the second
        // press acts on the same point.
        pulsar(v, "BotonSubir");
        pulsar(v, "BotonSubir");
        QCOMPARE(numerosListados(v), QStringLiteral("3 1 2 4 5 6"));
        QCOMPARE(filasMarcadas(v), QList<int>{1});
        // Nothing was cut or copied, so Pegar only shows a notice and stays off.
        pulsar(v, "BotonPegar");
        QCOMPARE(v.plataforma().dialogos.mensajes.back().texto,
                 QStringLiteral("Corta primero una fila"));
        QVERIFY(!v.control<QWidget>("BotonPegar")->isEnabled());
    }

    void editarGuardaLoTecleado() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        clicEnFila(v, 2);
        // One answer per box, in the order number, x, y. "12a" is stored as "12", the empty x
        // leaves 440100 as it was, and "-4470000,5" is read with a comma as the decimal mark and
        // stored as 4470000.5.
        v.plataforma().dialogos.textos = {"12a", "", "-4470000,5"};
        pulsar(v, "BotonEditar");
        QCOMPARE(celda(v, 2, 0), QStringLiteral("12"));
        QCOMPARE(celda(v, 2, 1), QStringLiteral("440.100,00"));
        QCOMPARE(celda(v, 2, 2), QStringLiteral("4.470.000,50"));
        // puntos is zero-based, while grid rows for points start at 1, so grid row 2 is puntos[1].
        const trazalia::Punto& editado = v.ventana().conjunto().actual().puntos[1];
        QCOMPARE(editado.x, 440100.0);
        QCOMPARE(editado.y, 4470000.5);
        const auto& entradas = v.plataforma().dialogos.entradas;
        QCOMPARE(entradas.size(), std::size_t{3});
        // Each box offers what the point holds; a coordinate, all of its value.
        QCOMPARE(entradas[0].valorInicial, QStringLiteral(" 2"));
        QCOMPARE(entradas[1].valorInicial, QStringLiteral(" 440100"));
        QCOMPARE(entradas[2].valorInicial, QStringLiteral(" 4470000"));
    }

    void copiarYPegarEnOtraFila() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        // Copying row 6 leaves it in place. Pasting with row 1 marked puts the copy before point
        // 1, giving seven points with 6 at both ends.
        clicEnFila(v, 6);
        pulsar(v, "BotonCopiar");
        clicEnFila(v, 1);
        QCOMPARE(habilitados(v), QStringList{"BotonPegar"});
        pulsar(v, "BotonPegar");
        QCOMPARE(numerosListados(v), QStringLiteral("6 1 2 3 4 5 6"));
    }

    // With recintos the first row is the title of ring 1: row 3 shows point 2.
    void conRecintosLasFilasBajanUna() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        trazalia::Parcela& parcela = v.ventana().conjunto().actual();
        // The ring is set on the parcel directly, so the grid is refreshed by hand before the
        // title row can be checked.
        parcela.tieneRecintos = trazalia::VERDADERO;
        parcela.recintos.push_back(
            {{{"R1", 440500, 4470000}, {"R2", 440600, 4470000}, {"R3", 440600, 4470100}}});
        v.ventana().refrescoCompleto(0);
        QCOMPARE(celda(v, 1, 1), QStringLiteral("RECINTO"));
        QCOMPARE(celda(v, 1, 2), QStringLiteral("Nº 1"));
        clicEnFila(v, 3);
        QCOMPARE(filasMarcadas(v), QList<int>{3});
        pulsar(v, "BotonEliminar");
        // Deleting row 3 removed the parcel's point 2: row 2 still shows 1, row 3 now shows 3, and
        // the ring keeps all three of its points.
        QCOMPARE(celda(v, 2, 0).trimmed(), QStringLiteral("1"));
        QCOMPARE(celda(v, 3, 0).trimmed(), QStringLiteral("3"));
        QCOMPARE(parcela.recintos[0].puntos.size(), std::size_t{3});
    }

    void vistaDeIslasIgnoraClicsYBotones() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        clicEnFila(v, 2);
        // With Option2 selected, every point button is pressed and a row is clicked, and none of
        // it may open a prompt, show a message or change the six points.
        QTest::mouseClick(v.control<QRadioButton>("Option2"), Qt::LeftButton);
        for (const QString& boton : BOTONES_FILA + QStringList{"BotonBloque", "BotonRenumerar"})
            pulsar(v, boton.toLatin1().constData());
        clicEnFila(v, 4);
        QVERIFY(v.plataforma().dialogos.entradas.empty());
        QVERIFY(v.plataforma().dialogos.mensajes.empty());
        const auto& puntos = v.ventana().conjunto().actual().puntos;
        QCOMPARE(puntos.size(), std::size_t{6});
        QCOMPARE(puntos[1].numero, std::string(" 2"));
    }

    // With every parcel drawn the grid is empty: a pick is dropped and clicks pick nothing.
    void dibujarTodoNoDejaSeleccion() {
        Prueba prueba;
        VentanaPrueba& v = prueba.ventana;
        clicEnFila(v, 2);
        QTest::mouseClick(v.control<QCheckBox>("Check"), Qt::LeftButton);
        QCOMPARE(habilitados(v), QStringList{});
        clicEnFila(v, 3);
        QCOMPARE(habilitados(v), QStringList{});
    }

    // After a command far down the list the page that holds it is shown; near the top, the top.
    void eliminarAbajoMuestraSuPagina_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("filaSuperior");
        // Rows are 1-based and the scroll bar value is 0-based, hence the +1 below. Deleting point
        // 30 leaves row 23 at the top, while deleting point 10 leaves the list at its first row.
        QTest::newRow("posición 30") << 30 << 23;
        QTest::newRow("posición 10") << 10 << 1;
    }

    void eliminarAbajoMuestraSuPagina() {
        QFETCH(int, fila);
        QFETCH(int, filaSuperior);
        // Sixty points whose y grows as the square of the number; for example, i = 3 gives "3
        // 440003 4470009".
        QByteArray sesenta;
        for (int i = 1; i <= 60; ++i)
            sesenta += QByteArray::number(i) + " " + QByteArray::number(440000 + i) + " " +
                       QByteArray::number(4470000 + i * i) + "\n";
        QTemporaryDir carpeta;
        VentanaPrueba v;
        importar(v, "TXT", "N X Y ..", escribirFichero(carpeta, QStringLiteral("c.txt"), sesenta));
        clicEnFila(v, fila);
        pulsar(v, "BotonEliminar");
        auto* vista = v.control<QTableView>("GridPuntos");
        QCOMPARE(vista->verticalScrollBar()->value() + 1, filaSuperior);
        QCOMPARE(v.ventana().conjunto().actual().puntos.size(), std::size_t{59});
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(PrincipalPuntos)
#include "principal_puntos_test.moc"
