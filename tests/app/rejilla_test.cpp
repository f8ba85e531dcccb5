// The point grid: what it lists for a parcel, its recintos and its islands, how it formats
// coordinates, how many rows it keeps, where it scrolls and how it marks a row.
#include "edicion/estado_seleccion.h"
#include "model/conjunto_parcelas.h"
#include "rejilla/formato_coordenadas.h"
#include "rejilla/modelo_rejilla.h"
#include "rejilla/rejilla_puntos.h"
#include "ventana/fuente_programa.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include <string>

// Registers PeticionDesplazamiento with the meta-type system, which QTest::addColumn and QFETCH
// need in order to carry it as a data column.
Q_DECLARE_METATYPE(trazalia::PeticionDesplazamiento)

namespace {

using trazalia::Isla;
using trazalia::Punto;
using trazalia::Recinto;

// Point i is numbered "i" at X 44098d.125, d the last digit of i, and Y 4470000.5; shown with
// two decimals the X is 440.98d,12: the half goes to the even neighbour.
std::vector<Punto> puntos(int cuenta) {
    std::vector<Punto> lista;
    for (int i = 1; i <= cuenta; ++i)
        lista.push_back({std::to_string(i), 440980.125 + i % 10, 4470000.5});
    return lista;
}

// The texts that puntos(i) gives under the Spanish locale set in initTestCase, with dots grouping
// the thousands and a comma before the decimals; point 12 gives "12", "440.982,12",
// "4.470.000,50".
QStringList filaDePunto(int i) {
    return {QString::number(i), QStringLiteral("440.98%1,12").arg(i % 10),
            QStringLiteral("4.470.000,50")};
}

// A title row: nothing in the first column, the class in the second and its number in the third,
// each compared verbatim, spacing included.
QStringList titulo(const char* clase, const char* numero) {
    return {QString(), QString::fromUtf8(clase), QString::fromUtf8(numero)};
}

// Compared with fila, which returns COLUMNAS texts, so it matches only while the grid has three
// columns.
const QStringList VACIA = {QString(), QString(), QString()};

// The view in the main window's lettering, which sets its rows' height.
QTableView* conLetraDelPrograma(QTableView* vista) {
    // The font is set before RejillaPuntos is built on the view, since rejilla is initialised from
    // this call.
    vista->setFont(fuentePrograma());
    return vista;
}

// A shown view of the main window's size with its grid prepared, over a one-parcel document.
struct Prueba {
    using Modo = QAbstractItemModelTester::FailureReportingMode;

    // Members are built in declaration order, so vista exists before rejilla uses it and rejilla
    // before the tester watches its model.
    Prueba()
        : rejilla(conLetraDelPrograma(&vista))
        , verificador(&rejilla.modelo(), Modo::QtTest) {
        // How many rows fit on screen follows from this size, and the paging and scrolling tests
        // rely on it.
        vista.resize(243, 460);
        vista.show();
        // visualRect and rowAt only mean something once the view is on screen; if it never appears
        // the run stops.
        if (!QTest::qWaitForWindowExposed(&vista))
            qFatal("La rejilla no llegó a mostrarse");
        rejilla.prepararRejilla();
    }

    trazalia::Parcela& parcela() { return conjunto.actual(); }
    // Returns the parcel label that llenarRejilla reports, which etiquetaDelListado checks.
    QString llenar(int decimales = 2) { return rejilla.llenarRejilla(conjunto, decimales, estado); }
    QString listarIslas() { return rejilla.listarIslas(conjunto, 2, estado); }

    // Row 0 gives the column titles; rows from 1 on are the listed rows.
    QStringList fila(int f) const {
        QStringList textos;
        for (int c = 0; c < ModeloRejilla::COLUMNAS; ++c)
            textos << rejilla.modelo().texto(f, c);
        return textos;
    }

    bool filaVisible(int f) const {
        // Grid row f is model row f - 1; a row counts as visible only when its whole first-column
        // cell lies inside the viewport, so a row cut at the edge is not visible.
        const QRect celda = vista.visualRect(rejilla.modelo().index(f - 1, 0));
        return vista.viewport()->rect().contains(celda);
    }

    QTableView vista;
    RejillaPuntos rejilla;
    QAbstractItemModelTester verificador; // every change the model announces is consistent
    trazalia::ConjuntoParcelas conjunto;
    trazalia::EstadoSeleccion estado;
};

} // namespace

class RejillaTest : public QObject {
    Q_OBJECT

private slots:
    // All expected texts are written for this locale: a dot between thousands and a comma before
    // the decimals.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    // Filling and marking a row first shows that prepararRejilla goes back to FILAS_INICIALES
    // rows, clears texts and colours, and puts the titles in row 0 and in the model's header.
    void prepararBorraTodoYPoneTitulosAnchosYAlineaciones() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(3);
        prueba.llenar();
        prueba.rejilla.marcarFila(2, true);
        prueba.rejilla.prepararRejilla();

        QCOMPARE(prueba.rejilla.filas(), RejillaPuntos::FILAS_INICIALES);
        // The titles are padded with leading spaces, compared as they stand.
        QCOMPARE(prueba.fila(0), (QStringList{"   Nº", "    COOR. X", "    COOR. Y"}));
        const ModeloRejilla& modelo = prueba.rejilla.modelo();
        for (int c = 0; c < ModeloRejilla::COLUMNAS; ++c)
            QCOMPARE(modelo.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                     prueba.fila(0)[c]);
        for (int f = 1; f < prueba.rejilla.filas(); ++f) {
            QCOMPARE(prueba.fila(f), VACIA);
            QCOMPARE(modelo.fondo(f, 1), QColor(COLOR_NORMAL));
        }
        QCOMPARE(modelo.alineacion(0), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(modelo.alineacion(1), Qt::AlignRight | Qt::AlignTop);
        QCOMPARE(modelo.alineacion(2), Qt::AlignRight | Qt::AlignTop);
        // QSKIP ends the test here, so on other densities only the column widths go unchecked; at
        // 96 dpi 15 twips make one pixel.
        if (prueba.vista.logicalDpiX() != 96)
            QSKIP("Los anchos se comprueban a 96 ppp: 15 twips por píxel");
        QCOMPARE(prueba.vista.columnWidth(0), 40);
        QCOMPARE(prueba.vista.columnWidth(1), 91);
        QCOMPARE(prueba.vista.columnWidth(2), 91);
    }

    void parcelaSinRecintos() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(5);
        prueba.llenar();
        // Five points fit in the 25 rows the grid starts with, so the count stays.
        QCOMPARE(prueba.rejilla.filas(), 25);
        QCOMPARE(prueba.rejilla.desplazamientoRecinto(), 0);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(prueba.fila(i), filaDePunto(i));
        QCOMPARE(prueba.fila(6), VACIA);
        // With no title row above the points, position and grid row are the same number.
        QCOMPARE(prueba.rejilla.posicionDeFila(3), 3);
        // Filling the point grid leaves the island view off.
        QVERIFY(!prueba.estado.vistaIslas);
    }

    void parcelaConRecintos() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(5);
        prueba.parcela().tieneRecintos = trazalia::VERDADERO;
        prueba.parcela().recintos = {Recinto{puntos(3)}, Recinto{puntos(4)}};
        prueba.llenar();

        // The parcel's own points come first under the title "Nº 1"; recintos are numbered from 2
        // on.
        const std::vector<QStringList> esperadas = {titulo("RECINTO", "Nº 1"),
                                                    filaDePunto(1),
                                                    filaDePunto(2),
                                                    filaDePunto(3),
                                                    filaDePunto(4),
                                                    filaDePunto(5),
                                                    titulo("RECINTO", "Nº  2"),
                                                    filaDePunto(1),
                                                    filaDePunto(2),
                                                    filaDePunto(3),
                                                    titulo("RECINTO", "Nº  3"),
                                                    filaDePunto(1),
                                                    filaDePunto(2),
                                                    filaDePunto(3),
                                                    filaDePunto(4),
                                                    VACIA};
        // 5 points, their title, 2 recintos of 7 points with theirs, one empty row.
        QCOMPARE(prueba.rejilla.filas(), 5 + 2 + 7 + 2 + 1);
        // Rows 1 to 16 hold the 16 expected rows; with row 0 for the titles that makes the 17
        // counted above.
        for (std::size_t f = 0; f < esperadas.size(); ++f)
            QCOMPARE(prueba.fila(static_cast<int>(f) + 1), esperadas[f]);
        // The parcel's title takes row 1, so its points sit one row lower: position 2, its second
        // point, is grid row 3, and filaDePosicion maps back.
        QCOMPARE(prueba.rejilla.desplazamientoRecinto(), 1);
        QCOMPARE(prueba.rejilla.posicionDeFila(3), 2);
        QCOMPARE(prueba.rejilla.filaDePosicion(2), 3);
    }

    void recintosSoloConLaMarcaDeTenerlos() {
        // Recintos are listed only when tieneRecintos is VERDADERO; a filled recintos list alone
        // leaves the plain listing: no title, and row 6 empty after five points.
        Prueba prueba;
        prueba.parcela().puntos = puntos(5);
        prueba.parcela().recintos = {Recinto{puntos(3)}};
        prueba.llenar();
        QCOMPARE(prueba.fila(1), filaDePunto(1));
        QCOMPARE(prueba.fila(6), VACIA);
        QCOMPARE(prueba.rejilla.desplazamientoRecinto(), 0);
    }

    void formatoDeCoordenadas_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("mostrado");
        // At three decimals 440985.0135 becomes ,014 and the grouped integer part 440.985.
        QTest::newRow("cuatro decimales a tres") << 440985.0135 << 3 << "440.985,014";
        QTest::newRow("mitad a par, a tres") << 440985.0125 << 3 << "440.985,012";
        QTest::newRow("mitad a par, a dos") << 440985.005 << 2 << "440.985,00";
        QTest::newRow("mitad impar, a dos") << 440985.015 << 2 << "440.985,02";
        // Rounded once from the value, not from its 3 decimals (440985.015 would go to ,02).
        QTest::newRow("por debajo de la mitad") << 440985.0149 << 2 << "440.985,01";
        QTest::newRow("cuatro cifras agrupadas") << 1234.5 << 2 << "1.234,50";
        QTest::newRow("siete cifras") << 4470000.5 << 3 << "4.470.000,500";
        // Rounding carries into a new integer digit, which then gets a thousands dot: 999.999 to
        // two decimals gives 1.000,00.
        QTest::newRow("el redondeo añade una cifra") << 999.999 << 2 << "1.000,00";
        QTest::newRow("negativa") << -1234.567 << 2 << "-1.234,57";
        // A negative value that rounds to zero is shown without its sign, and a zero integer part
        // is left out, so only ",00" remains.
        QTest::newRow("negativa que queda en cero") << -0.001 << 2 << ",00";
        QTest::newRow("menor que uno") << 0.5 << 3 << ",500";
        QTest::newRow("cero") << 0.0 << 2 << ",00";
        QTest::newRow("cero negativo") << -0.0 << 3 << ",000";
        // Zero decimals is taken as none chosen and gives two: 12.3456 shows as 12,35.
        QTest::newRow("decimales sin elegir") << 12.3456 << 0 << "12,35";
    }

    void formatoDeCoordenadas() {
        QFETCH(double, valor);
        QFETCH(int, decimales);
        QFETCH(QString, mostrado);
        // The formatter is built with the number of decimals and then called on each value.
        QCOMPARE(FormatoCoordenadas(decimales)(valor), mostrado);
    }

    void tresDecimalesEnLaRejilla() {
        Prueba prueba;
        // The decimals come from each fill: 440985.0125 shows ,012 at three and ,01 at two, and
        // 4470000.1235 shows ,124 and ,12.
        prueba.parcela().puntos = {{"A-1", 440985.0125, 4470000.1235}};
        prueba.llenar(3);
        QCOMPARE(prueba.fila(1), (QStringList{"A-1", "440.985,012", "4.470.000,124"}));
        // prepararRejilla clears the grid between the two fills, so the second listing does not
        // mix with the first.
        prueba.rejilla.prepararRejilla();
        prueba.llenar(2);
        QCOMPARE(prueba.fila(1), (QStringList{"A-1", "440.985,01", "4.470.000,12"}));
    }

    void islas_data() {
        QTest::addColumn<int>("filasAntes");
        QTest::addColumn<int>("filasDespues");
        // 9 points and 2 islands need 15 rows; the grid is only resized when it has fewer
        // than 2 * (9 + 2) + 1, and then to exactly 15, even when that shortens it.
        QTest::newRow("rejilla inicial") << 25 << 25;
        // Rows 1 to 14 are used: 2 island titles, 9 points, an empty row and 2 surfaces, plus row
        // 0, give 15; 20 is under 23, so the grid shrinks to 15.
        QTest::newRow("mengua") << 20 << 15;
        QTest::newRow("crece") << 5 << 15;
    }

    void islas() {
        QFETCH(int, filasAntes);
        QFETCH(int, filasDespues);
        Prueba prueba;
        auto& parcela = prueba.parcela();
        parcela.puntos = puntos(3);
        parcela.puntosIslas = puntos(9);
        parcela.islas = {Isla{1, 4, "I1"}, Isla{5, 9, "I2"}};
        // The expected surface row shows " 124 m2", without the sign.
        prueba.conjunto.superficiesIslas[1] = -124.5; // halves go to the even neighbour
        prueba.conjunto.superficiesIslas[2] = 300.6;
        // Sets the row count the listing starts from, taken from the data row.
        prueba.rejilla.ponerFilas(filasAntes);

        // With neither a reference nor an identifier the parcel is labelled by its number.
        QCOMPARE(prueba.listarIslas(), QStringLiteral("Parcela:  1"));
        QCOMPARE(prueba.rejilla.filas(), filasDespues);
        const std::vector<QStringList> esperadas = {titulo("ISLA", "Nº  1"),
                                                    filaDePunto(1),
                                                    filaDePunto(2),
                                                    filaDePunto(3),
                                                    filaDePunto(4),
                                                    titulo("ISLA", "Nº  2"),
                                                    filaDePunto(5),
                                                    filaDePunto(6),
                                                    filaDePunto(7),
                                                    filaDePunto(8),
                                                    filaDePunto(9),
                                                    VACIA,
                                                    titulo("SUP. Isla 1 =", " 124 m2"),
                                                    titulo("SUP. Isla 2 =", " 301 m2")};
        for (std::size_t f = 0; f < esperadas.size(); ++f)
            QCOMPARE(prueba.fila(static_cast<int>(f) + 1), esperadas[f]);
        // Listing islands turns the island view on, and filling the points turns it off again.
        QVERIFY(prueba.estado.vistaIslas);
        prueba.llenar();
        QVERIFY(!prueba.estado.vistaIslas);
    }

    void islaQueSePasaDeLosPuntos() {
        Prueba prueba;
        prueba.parcela().puntosIslas = puntos(6);
        // The second island ends at 99, past the six island points, so only points 5 and 6 are
        // listed under it in rows 7 and 8; island 1, with no surface given, shows 0 m2.
        prueba.parcela().islas = {Isla{1, 4, ""}, Isla{5, 99, ""}};
        prueba.listarIslas();
        QCOMPARE(prueba.fila(6), titulo("ISLA", "Nº  2"));
        QCOMPARE(prueba.fila(8), filaDePunto(6));
        QCOMPARE(prueba.fila(9), VACIA);
        QCOMPARE(prueba.fila(10), titulo("SUP. Isla 1 =", " 0 m2"));
    }

    void etiquetaDelListado_data() {
        QTest::addColumn<bool>("esRef");
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<QString>("identificativo");
        QTest::addColumn<QString>("etiqueta");
        // esRef chooses whether the reference or the identifier labels the parcel.
        QTest::newRow("por referencia") << true << "9872023VH5797S"
                                        << "ID-7"
                                        << "9872023VH5797S";
        QTest::newRow("por identificativo") << false << "9872023VH5797S"
                                            << "Huerta Ñ"
                                            << "Huerta Ñ";
        QTest::newRow("sin nombre") << true << ""
                                    << ""
                                    << "Parcela:  3";
        // Only a parcel with neither name is shown by its number.
        QTest::newRow("referencia elegida y vacía") << true << ""
                                                    << "ID-7"
                                                    << "";
    }

    void etiquetaDelListado() {
        QFETCH(bool, esRef);
        QFETCH(QString, referencia);
        QFETCH(QString, identificativo);
        QFETCH(QString, etiqueta);
        Prueba prueba;
        // Leaves the current parcel numbered 3, which is the number that "Parcela:  3" shows.
        prueba.conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(2));
        prueba.conjunto.ponerParcelaActual(3);
        auto& parcela = prueba.parcela();
        parcela.puntos = puntos(4);
        parcela.esRefCatastral = esRef;
        parcela.refCatastral = referencia.toStdString();
        parcela.identificativo = identificativo.toStdString();
        QCOMPARE(prueba.llenar(), etiqueta);
        // Point listing and island listing report the same label.
        QCOMPARE(prueba.listarIslas(), etiqueta);
    }

    void filasAlLlenar_data() {
        QTest::addColumn<int>("filasAntes");
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<int>("puntosRecinto"); // 0: no recinto
        QTest::addColumn<int>("filasDespues");
        // A plain listing grows the grid to the points plus the titles row when they do not fit
        // (30 points, 31 rows) and never shrinks it; 24 points fill 25 rows exactly.
        QTest::newRow("caben") << 25 << 5 << 0 << 25;
        QTest::newRow("justas") << 25 << 24 << 0 << 25;
        QTest::newRow("crece") << 25 << 30 << 0 << 31;
        QTest::newRow("nunca mengua") << 100 << 5 << 0 << 100;
        // The recinto listing sizes the grid to what it lists, shorter or longer.
        QTest::newRow("recinto, crece") << 25 << 30 << 3 << 30 + 2 + 3 + 1 + 1;
        QTest::newRow("recinto, mengua") << 100 << 5 << 3 << 5 + 2 + 3 + 1 + 1;
    }

    void filasAlLlenar() {
        QFETCH(int, filasAntes);
        QFETCH(int, cuenta);
        QFETCH(int, puntosRecinto);
        QFETCH(int, filasDespues);
        Prueba prueba;
        prueba.parcela().puntos = puntos(cuenta);
        if (puntosRecinto > 0) {
            prueba.parcela().tieneRecintos = trazalia::VERDADERO;
            prueba.parcela().recintos = {Recinto{puntos(puntosRecinto)}};
        }
        prueba.rejilla.ponerFilas(filasAntes);
        prueba.llenar();
        QCOMPARE(prueba.rejilla.filas(), filasDespues);
        // The last parcel point is in row cuenta, one lower when a title row comes before the
        // points.
        QCOMPARE(prueba.fila(cuenta + (puntosRecinto > 0 ? 1 : 0)), filaDePunto(cuenta));
    }

    void cambiarFilasConservaLasDemas() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(30);
        prueba.llenar();
        ModeloRejilla& modelo = prueba.rejilla.modelo();
        // Eleven rows are 0 to 10: the vertical header counts the ten listed rows, and row 11 is
        // refused for text and for colour.
        modelo.ponerFilas(11);
        QCOMPARE(modelo.filas(), 11);
        QCOMPARE(prueba.vista.verticalHeader()->count(), 10); // the view was told
        QCOMPARE(prueba.fila(10), filaDePunto(10));
        QVERIFY(!modelo.ponerTexto(11, 0, QStringLiteral("fuera")));
        QVERIFY(!modelo.ponerFondo(11, 0, Qt::red));
        // Growing keeps the texts already there and adds empty rows.
        modelo.ponerFilas(13);
        QCOMPARE(prueba.vista.verticalHeader()->count(), 12);
        QCOMPARE(prueba.fila(10), filaDePunto(10));
        QCOMPARE(prueba.fila(12), VACIA);
        // limpiar empties every row, titles included, but keeps the row count.
        modelo.limpiar();
        QCOMPARE(modelo.filas(), 13);
        QCOMPARE(prueba.fila(0), VACIA);
        QCOMPARE(prueba.fila(10), VACIA);
    }

    void reglaDePagina_data() {
        QTest::addColumn<int>("posicion");
        QTest::addColumn<int>("filaSuperior");
        // Traced from the table: positions 10 and 22 put row 1 on top, 30 puts row 23, and 46 and
        // 68 put row 46.
        QTest::newRow("primera página") << 10 << 1;
        QTest::newRow("última de la primera página") << 22 << 1;
        QTest::newRow("segunda página") << 30 << 23;
        QTest::newRow("justo en la tercera") << 46 << 46;
        QTest::newRow("final de la tercera") << 68 << 46;
    }

    void reglaDePagina() {
        QFETCH(int, posicion);
        QFETCH(int, filaSuperior);
        Prueba prueba;
        prueba.parcela().puntos = puntos(100);
        // Filling with Arriba starts from the top, so the page rule scrolls from a known place.
        prueba.estado.peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;
        prueba.llenar();
        prueba.rejilla.reglaPagina(posicion);
        QCOMPARE(prueba.rejilla.filaSuperior(), filaSuperior);
        // rowAt(0) is the model row at the top of the viewport; adding 1 makes it a grid row.
        QCOMPARE(prueba.vista.rowAt(0) + 1, filaSuperior);
        QVERIFY(prueba.filaVisible(posicion));
    }

    // After listing 200 points, Arriba leaves row 1 in view; Nada and UnaLineaAbajo leave the last
    // grid row in view instead.
    void desplazamientoTrasLlenar_data() {
        QTest::addColumn<trazalia::PeticionDesplazamiento>("peticion");
        QTest::addColumn<bool>("arribaDelTodo");
        QTest::newRow("arriba") << trazalia::PeticionDesplazamiento::Arriba << true;
        QTest::newRow("nada: queda a la vista el final")
            << trazalia::PeticionDesplazamiento::Nada << false;
        QTest::newRow("una línea abajo")
            << trazalia::PeticionDesplazamiento::UnaLineaAbajo << false;
    }

    void desplazamientoTrasLlenar() {
        QFETCH(trazalia::PeticionDesplazamiento, peticion);
        QFETCH(bool, arribaDelTodo);
        Prueba prueba;
        prueba.parcela().puntos = puntos(200);
        prueba.estado.peticionDesplazamiento = peticion;
        prueba.llenar();
        QCOMPARE(prueba.filaVisible(1), arribaDelTodo);
        QCOMPARE(prueba.filaVisible(prueba.rejilla.filas() - 1), !arribaDelTodo);
    }

    void unaLineaAbajoBajaUnaFila() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(200);
        prueba.llenar();
        // From the top, UnaLineaAbajo moves the top row from 1 to 2.
        prueba.rejilla.desplazar(trazalia::PeticionDesplazamiento::Arriba);
        prueba.rejilla.desplazar(trazalia::PeticionDesplazamiento::UnaLineaAbajo);
        QCOMPARE(prueba.rejilla.filaSuperior(), 2);
        QCOMPARE(prueba.vista.rowAt(0) + 1, 2);
    }

    void marcarFilaPintaLasTresColumnas() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(5);
        prueba.parcela().tieneRecintos = trazalia::VERDADERO;
        prueba.parcela().recintos = {Recinto{puntos(3)}};
        prueba.estado.peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;
        prueba.llenar();
        const ModeloRejilla& modelo = prueba.rejilla.modelo();
        const QColor marca = prueba.rejilla.colorMarca();
        QVERIFY(marca != QColor(COLOR_NORMAL));

        prueba.rejilla.marcarFila(2, true); // position 2 is row 3 below the recinto title
        // Lets the view repaint before it is grabbed, so the pixels show the new colours.
        QCoreApplication::processEvents();
        const QImage imagen = prueba.vista.viewport()->grab().toImage();
        for (int c = 0; c < ModeloRejilla::COLUMNAS; ++c) {
            QCOMPARE(modelo.fondo(3, c), marca);
            QCOMPARE(modelo.fondo(2, c), QColor(COLOR_NORMAL));
            QCOMPARE(modelo.fondo(4, c), QColor(COLOR_NORMAL));
            for (int f : {2, 3}) {
                const QRect celda = prueba.vista.visualRect(modelo.index(f - 1, c));
                // Each cell is sampled 2 pixels inside its corner, away from the grid lines, to
                // check that what is painted matches the model's colours.
                QCOMPARE(imagen.pixelColor(celda.left() + 2, celda.top() + 2),
                         f == 3 ? marca : QColor(COLOR_NORMAL));
            }
        }

        prueba.estado.filaResaltada = 2;
        prueba.estado.filaSeleccionada = 2;
        // With position 2 highlighted and selected, quitarSeleccion sets the selection to 0 and
        // gives row 3 its normal colour back in every column.
        prueba.rejilla.quitarSeleccion(prueba.estado);
        QCOMPARE(prueba.estado.filaSeleccionada, std::int16_t{0});
        for (int c = 0; c < ModeloRejilla::COLUMNAS; ++c)
            QCOMPARE(modelo.fondo(3, c), QColor(COLOR_NORMAL));
    }

    void nuevoDibujoConservaElPuntoCortado() {
        trazalia::EstadoSeleccion estado;
        // A new state starts with row 1 highlighted.
        QCOMPARE(estado.filaResaltada, std::int16_t{1});
        estado.fase = trazalia::FaseSeleccion::BloqueElegido;
        estado.inicio = 3;
        estado.bufferBloque = puntos(2);
        estado.retenido = trazalia::Retenido::Punto;
        estado.bufferPunto = {"7", 1, 2};
        // Starting a drawing drops the chosen block, its buffer, its size and its start, but keeps
        // the held point and its buffer.
        estado.empezarDibujo();
        QVERIFY(estado.fase == trazalia::FaseSeleccion::Libre);
        QVERIFY(estado.bufferBloque.empty());
        QCOMPARE(estado.tamanoBloque(), 0);
        QCOMPARE(estado.inicio, std::int16_t{0});
        QCOMPARE(estado.bufferPunto, (Punto{"7", 1, 2}));
        QVERIFY(estado.retenido == trazalia::Retenido::Punto);
    }
};

// QTEST_MAIN builds the QApplication the views need; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(RejillaTest)
#include "rejilla_test.moc"
