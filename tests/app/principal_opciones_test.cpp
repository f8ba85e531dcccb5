// The window-wide options, the settings lists, the parcel list and the exit.
#include "support/acciones_ventana.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

using trazalia::Punto;

// A strip of exactly 1234.5 m2 (2469 m by 0.5 m, every term exact) at UTM-sized coordinates.
std::vector<Punto> rectanguloDe12345() {
    // The corners run counter-clockwise, and the first point is not repeated at the end.
    return {{"1", 440000, 4470000},
            {"2", 442469, 4470000},
            {"3", 442469, 4470000.5},
            {"4", 440000, 4470000.5}};
}

} // namespace

class PrincipalOpciones : public QObject {
    Q_OBJECT

private slots:
    // Building mode changes the title, the tooltip and the save button's text, disables the
    // individual GML button and sets the parcel's flag. Parcel mode reverses each of these.
    void modoEdificioYVueltaAParcela() {
        VentanaPrueba prueba;
        QTest::mouseClick(prueba.control<QRadioButton>("OptionEdificio"), Qt::LeftButton);
        QCOMPARE(prueba.control<QLabel>("Titulo")->text(),
                 QStringLiteral("GENERADOR DE FICHEROS GML DE EDIFICIO VÁLIDOS PARA CATASTRO "
                                "(Versión  2.22)"));
        QCOMPARE(prueba.control<QPushButton>("GuardarI")->toolTip(),
                 QStringLiteral("Generar Gml individual de edificio"));
        QVERIFY(!prueba.control<QPushButton>("GuardarI")->isEnabled());
        QCOMPARE(prueba.control<QPushButton>("Guardar")->text(), QStringLiteral("GML edificio"));
        QVERIFY(prueba.ventana().conjunto().actual().esEdificio);

        QTest::mouseClick(prueba.control<QRadioButton>("OptionParcela"), Qt::LeftButton);
        QCOMPARE(prueba.control<QLabel>("Titulo")->text(),
                 QStringLiteral("GENERADOR DE FICHEROS GML DE PARCELA VÁLIDOS PARA CATASTRO "
                                "(Versión  2.22)"));
        QCOMPARE(prueba.control<QPushButton>("GuardarI")->toolTip(),
                 QStringLiteral("Generar Gml individual de parcela catastral"));
        QVERIFY(prueba.control<QPushButton>("GuardarI")->isEnabled());
        QCOMPARE(prueba.control<QPushButton>("Guardar")->text(), QStringLiteral("GML general"));
        QVERIFY(!prueba.ventana().conjunto().actual().esEdificio);
    }

    void decimalesCambianVarianteYAnulanSuperficieDeclarada() {
        VentanaPrueba prueba;
        auto& parcela = prueba.ventana().conjunto().actual();
        // 100.125 counts as 100.12 with two decimals: the width changes by 5 mm.
        parcela.puntos = {{"1", 0, 0}, {"2", 100.125, 0}, {"3", 100.125, 10}, {"4", 0, 10}};
        // A declared area is set, so the test can show that changing decimals clears it.
        parcela.superficieFijada = 999;
        // No rounding is chosen first, so the label shows decimals.
        QTest::mouseClick(prueba.control<QRadioButton>("OptionNoredondeo"), Qt::LeftButton);
        QTest::mouseClick(prueba.control<QRadioButton>("Option3d"), Qt::LeftButton);
        QCOMPARE(prueba.ventana().conjunto().NumDecimales, std::int16_t{3});
        QCOMPARE(parcela.superficieFijada, 0.0f);
        QCOMPARE(prueba.control<QLabel>("Label1")->text(), QStringLiteral(" S= 1001.25 m2"));

        QTest::mouseClick(prueba.control<QRadioButton>("Option2d"), Qt::LeftButton);
        QCOMPARE(prueba.ventana().conjunto().NumDecimales, std::int16_t{2});
        QCOMPARE(prueba.control<QLabel>("Label1")->text(), QStringLiteral(" S= 1001.2 m2"));
    }

    void redondeoDeLaEtiqueta_data() {
        QTest::addColumn<float>("declarada");
        QTest::addColumn<QString>("conRedondeo");
        QTest::addColumn<QString>("sinRedondeo");
        // The calculated 1234.5 shows as 1234 with rounding and as 1234.5 without. A declared 1235
        // shows the same either way.
        QTest::newRow("calculada") << 0.0f << " S= 1234 m2"
                                   << " S= 1234.5 m2";
        QTest::newRow("declarada") << 1235.0f << " S= 1235 m2"
                                   << " S= 1235 m2";
    }

    void redondeoDeLaEtiqueta() {
        QFETCH(float, declarada);
        QFETCH(QString, conRedondeo);
        QFETCH(QString, sinRedondeo);
        VentanaPrueba prueba;
        auto& parcela = prueba.ventana().conjunto().actual();
        parcela.puntos = rectanguloDe12345();
        // The area is computed from the points before the declared value is written. The label is
        // only read after a rounding option is clicked.
        prueba.ventana().calcularSuperficie();
        parcela.superficieFijada = declarada;
        QTest::mouseClick(prueba.control<QRadioButton>("OptionNoredondeo"), Qt::LeftButton);
        QCOMPARE(prueba.control<QLabel>("Label1")->text(), sinRedondeo);
        QTest::mouseClick(prueba.control<QRadioButton>("OptionSiredondeo"), Qt::LeftButton);
        QCOMPARE(prueba.control<QLabel>("Label1")->text(), conRedondeo);
    }

    void vistaDeIslas() {
        VentanaPrueba prueba;
        // Option2 turns island view on and Option1 turns it off.
        QTest::mouseClick(prueba.control<QRadioButton>("Option2"), Qt::LeftButton);
        QVERIFY(prueba.ventana().vistaIslas());
        QTest::mouseClick(prueba.control<QRadioButton>("Option1"), Qt::LeftButton);
        QVERIFY(!prueba.ventana().vistaIslas());
    }

    void listasDeAjustesSeGuardanYSobrevivenAlReinicio() {
        VentanaPrueba prueba;
        // Choosing DXF disables the separator list; a separator is still chosen through the helper
        // afterwards.
        elegirEnLista(prueba.control<QComboBox>("ComboFichero"), QStringLiteral("DXF"));
        QVERIFY(!prueba.control<QComboBox>("ComboSeparadores")->isEnabled());
        elegirEnLista(prueba.control<QComboBox>("ComboSeparadores"), QStringLiteral("X,Y"));
        auto* referencia = prueba.control<QComboBox>("ComboReferencia");
        // The reference list is enabled by hand, so the choice reaches the parcel.
        referencia->setEnabled(true);
        elegirEnLista(referencia, QStringLiteral("REGCAN95 HUSO 27"));
        QCOMPARE(prueba.ventana().conjunto().actual().sistemaReferencia,
                 std::string("REGCAN95 HUSO 27"));

        // Each chosen text is stored as a length byte, a zero byte, then each character followed
        // by a zero. "DXF" becomes 3,0,'D',0,'X',0,'F',0.
        QByteArray esperado;
        for (const QByteArray& texto :
             {QByteArray("DXF"), QByteArray("X,Y"), QByteArray("REGCAN95 HUSO 27")}) {
            esperado += char(texto.size());
            esperado += char(0);
            for (char c : texto)
                esperado += QByteArray(1, c) + QByteArray(1, '\0');
        }
        QCOMPARE(prueba.leerAjustes(), esperado);

        // After the restart, DXF is read back and still disables the separators. Switching to TXT
        // enables them again.
        prueba.reiniciar();
        QCOMPARE(prueba.control<QComboBox>("ComboFichero")->currentText(), QStringLiteral("DXF"));
        QVERIFY(!prueba.control<QComboBox>("ComboSeparadores")->isEnabled());
        elegirEnLista(prueba.control<QComboBox>("ComboFichero"), QStringLiteral("TXT"));
        QVERIFY(prueba.control<QComboBox>("ComboSeparadores")->isEnabled());
    }

    void elegirParcelaDeLaLista() {
        VentanaPrueba prueba;
        auto& conjunto = prueba.ventana().conjunto();
        // Places three parcels from number 2, so they are parcels 2, 3 and 4, and list index i is
        // parcel i + 1. Parcels 2 and 3 get the rectangle, and parcel 4 stays empty.
        conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(3));
        conjunto.parcela(2).puntos = rectanguloDe12345();
        conjunto.parcela(3).puntos = rectanguloDe12345();
        conjunto.parcela(2).esRefCatastral = false;
        conjunto.parcela(2).identificativo = "Huerta-2";
        conjunto.parcela(2).superficieFijada = 50;
        conjunto.parcela(3).esEdificio = true;
        prueba.ventana().rellenarListaParcelas();
        auto* referencia = prueba.control<QComboBox>("ComboReferencia");
        // The reference is changed before switching, and the parcel chosen next takes it.
        referencia->setCurrentText(QStringLiteral("ETRS89 HUSO 29"));

        auto* lista = prueba.control<QComboBox>("ComboParcelas");
        // Parcel 2 is not flagged as a reference, so the list shows it by its identifier.
        QCOMPARE(lista->itemText(1), QStringLiteral("Huerta-2"));
        lista->setCurrentIndex(1);
        emit lista->activated(1);
        QCOMPARE(conjunto.parcelaActual(), std::int16_t{2});
        QCOMPARE(prueba.control<QLabel>("Label5")->text(), QStringLiteral("parcela nº  2"));
        QCOMPARE(prueba.control<QLineEdit>("TextRefCatastral")->text(), QStringLiteral("Huerta-2"));
        QVERIFY(prueba.control<QRadioButton>("OptionIdentificativo")->isChecked());
        // The newly current parcel takes the window's reference, its declared 50 is cleared, and
        // the label shows the calculated area rounded to 1234.
        QCOMPARE(conjunto.actual().sistemaReferencia, std::string("ETRS89 HUSO 29"));
        QCOMPARE(conjunto.actual().superficieFijada, 0.0f);
        QCOMPARE(prueba.control<QLabel>("Label1")->text(), QStringLiteral(" S= 1234 m2"));

        // Parcel 3 is a building: building mode is checked, Guardar reads "GML edificio" and is
        // enabled, and reference mode is checked because the parcel's flag is set.
        emit lista->activated(2);
        QVERIFY(prueba.control<QRadioButton>("OptionEdificio")->isChecked());
        QCOMPARE(prueba.control<QPushButton>("Guardar")->text(), QStringLiteral("GML edificio"));
        QVERIFY(prueba.control<QPushButton>("Guardar")->isEnabled());
        QVERIFY(prueba.control<QRadioButton>("OptionReferencia")->isChecked());
        QVERIFY(conjunto.actual().esRefCatastral);

        // A parcel without points shows nothing and keeps the mode the window had.
        emit lista->activated(3);
        QVERIFY(prueba.control<QLabel>("Label1")->text().isEmpty());
        QVERIFY(!prueba.control<QCheckBox>("Check")->isEnabled());
        QVERIFY(prueba.control<QRadioButton>("OptionEdificio")->isChecked());
    }

    void eliminarParcelaPreguntaAntes() {
        VentanaPrueba prueba;
        auto& conjunto = prueba.ventana().conjunto();
        conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(2));
        // Parcel 2 is made current and given points, so deleting it has something to clear.
        conjunto.ponerParcelaActual(2);
        conjunto.actual().puntos = rectanguloDe12345();
        prueba.ventana().rellenarListaParcelas();
        auto* eliminar = prueba.control<QPushButton>("EliminarParcela");
        eliminar->setEnabled(true);
        auto& dialogos = prueba.plataforma().dialogos;

        // The first click is cancelled: the four points stay, and exactly one question appears
        // with Aceptar and Cancelar buttons.
        dialogos.respuestas.push_back(Respuesta::Cancelar);
        QTest::mouseClick(eliminar, Qt::LeftButton);
        QCOMPARE(conjunto.actual().puntos.size(), std::size_t{4});
        QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
        const MensajeMostrado& pregunta = dialogos.mensajes.front();
        QCOMPARE(pregunta.texto,
                 QStringLiteral("Confirmar la eliminación de esta parcela  ¿Está seguro?"));
        QCOMPARE(pregunta.titulo, QStringLiteral("¡Aviso de Trazalia!"));
        QCOMPARE(pregunta.icono, Icono::Aviso);
        QCOMPARE(pregunta.botones, Botones::AceptarCancelar);

        // The second click is accepted: the points are cleared, but the parcel count stays at 3.
        dialogos.respuestas.push_back(Respuesta::Aceptar);
        QTest::mouseClick(eliminar, Qt::LeftButton);
        QVERIFY(conjunto.actual().puntos.empty());
        QCOMPARE(conjunto.numParcelas(), std::int16_t{3});
        // The deleted parcel keeps its place, and both the list and the box show "ELIMINADA".
        QCOMPARE(prueba.control<QComboBox>("ComboParcelas")->itemText(1),
                 QStringLiteral("ELIMINADA"));
        QCOMPARE(prueba.control<QLineEdit>("TextRefCatastral")->text(),
                 QStringLiteral("ELIMINADA"));
        QCOMPARE(prueba.control<QLabel>("Label5")->text(), QStringLiteral("Parcelas:   3"));
        QCOMPARE(prueba.control<QLabel>("Label1")->text(), QStringLiteral(" S= 0 m2"));
    }

    void eliminarLaUnicaParcelaNoPregunta() {
        VentanaPrueba prueba;
        auto* eliminar = prueba.control<QPushButton>("EliminarParcela");
        eliminar->setEnabled(true);
        // With a single parcel, the delete button asks nothing.
        QTest::mouseClick(eliminar, Qt::LeftButton);
        QVERIFY(prueba.plataforma().dialogos.mensajes.empty());
    }

    void salirTerminaSoloOtrasCopiasDelMismoUsuario() {
        VentanaPrueba prueba;
        auto& procesos = prueba.plataforma().procesos;
        procesos.pidPropio = 10;
        // Only pid 11 is ended. 10 is the program's own process, 12 has the flag set to false, and
        // 13 and 14 have other names. After that the window is hidden.
        procesos.lista = {{10, "trazalia", true},
                          {11, "trazalia", true},
                          {12, "trazalia", false},
                          {13, "trazalia-cli", true},
                          {14, "otro", true}};
        QTest::mouseClick(prueba.control<QPushButton>("BotonSalir"), Qt::LeftButton);
        QCOMPARE(procesos.terminados, std::vector<qint64>{11});
        QVERIFY(!prueba.ventana().isVisible());
    }
};

QTEST_MAIN(PrincipalOpciones)
#include "principal_opciones_test.moc"
