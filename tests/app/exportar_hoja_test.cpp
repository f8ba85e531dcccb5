// The spreadsheet export: the workbook read back with openpyxl against the grid it copied, where
// it is left, and which file the desktop is asked to open.
#include "edicion/estado_seleccion.h"
#include "hoja/exportar_hoja.h"
#include "model/conjunto_parcelas.h"
#include "rejilla/modelo_rejilla.h"
#include "rejilla/rejilla_puntos.h"
#include "support/dialogos_guionados.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using trazalia::Punto;
using trazalia::Recinto;

// Every cell the sheet holds: value, type and horizontal alignment, and each column's width.
constexpr const char* LECTOR_OPENPYXL = R"(
import json, sys, openpyxl
libro = openpyxl.load_workbook(sys.argv[1])
hoja = libro.worksheets[0]
anchos = {}
for dim in hoja.column_dimensions.values():
    for columna in range(dim.min, dim.max + 1):
        anchos[str(columna)] = dim.width
celdas = {}
for fila in hoja.iter_rows():
    for celda in fila:
        celdas["%d,%d" % (celda.row, celda.column)] = [
            celda.value, celda.data_type, celda.alignment.horizontal]
print(json.dumps({"hojas": libro.sheetnames, "anchos": anchos, "celdas": celdas}))
)";

// The width the file stores for a column set to 8 or 15 characters of the default font, as the
// spreadsheet itself stores it: the characters plus 5 pixels of padding of a 7-pixel character,
// cut to 1/256 of a character.
constexpr double ANCHO_8_CARACTERES = 8.7109375;
// Worked: 5 pixels of a 7-pixel character is 0.714 of a character, or 182.86/256, cut to 182/256 =
// 0.7109375, so 15 characters store 15.7109375 and 8 store 8.7109375; the tests compare these
// exactly, so the export must set widths that round the same way.
constexpr double ANCHO_15_CARACTERES = 15.7109375;

// The reader script's JSON, split up: sheet names in workbook order, widths keyed by the column
// number as text, and cells keyed "row,column" with 1-based indices as openpyxl counts them, each
// holding [value, data type, horizontal alignment].
struct LibroLeido {
    QStringList hojas;
    QJsonObject anchos;
    QJsonObject celdas;

    // A key the script never printed gives an empty array, so valor and alineacion on that cell
    // read an empty string instead of failing.
    QJsonArray celda(int fila, int columna) const {
        return celdas.value(QStringLiteral("%1,%2").arg(fila).arg(columna)).toArray();
    }
    // Only string values come back as text: a null, missing or non-string entry reads as an empty
    // string.
    QString valor(int fila, int columna) const { return celda(fila, columna).at(0).toString(); }
    QString alineacion(int fila, int columna) const {
        return celda(fila, columna).at(2).toString();
    }
    // A column with no stored dimension is absent from anchos and reads as 0.0.
    double ancho(int columna) const { return anchos.value(QString::number(columna)).toDouble(); }
    // Highest row among the cells openpyxl iterated, or 0 when the sheet reports no cells; cells
    // that only carry an alignment count as well.
    int ultimaFila() const {
        int ultima = 0;
        for (const QString& clave : celdas.keys())
            ultima = std::max(ultima, clave.section(QLatin1Char(','), 0, 0).toInt());
        return ultima;
    }
    // Highest column by the same scan, taken from the part after the comma.
    int ultimaColumna() const {
        int ultima = 0;
        for (const QString& clave : celdas.keys())
            ultima = std::max(ultima, clave.section(QLatin1Char(','), 1, 1).toInt());
        return ultima;
    }
};

// Runs the reader script with python3, passing it as -c and the workbook path as its first
// argument, and waits up to 60 seconds; the caller turns nullopt into a failed check.
std::optional<LibroLeido> leerConOpenpyxl(const QString& ruta) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(LECTOR_OPENPYXL), ruta});
    // A timeout, a crash or a non-zero exit (for example openpyxl missing or a file it cannot
    // open) all warn with the script's stderr and give nullopt.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        qWarning().noquote() << "openpyxl no leyó" << ruta << python.readAllStandardError();
        return std::nullopt;
    }
    // Output that is not a JSON object parses to an empty object, which leaves every list and map
    // below empty.
    const QJsonObject leido = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QStringList hojas;
    for (const QJsonValue& hoja : leido.value(QStringLiteral("hojas")).toArray())
        hojas << hoja.toString();
    return LibroLeido{hojas, leido.value(QStringLiteral("anchos")).toObject(),
                      leido.value(QStringLiteral("celdas")).toObject()};
}

// What the sheet should hold, one line a cell, over the grid and the sheet together: every grid
// cell as text one row and one column on, the titles' row centred, and from row 2 to the last
// aligned row column A centred and B and C on the right, whether the cells hold text or not.
QStringList celdasEsperadas(const ModeloRejilla& rejilla, int ultimaAlineada, int filas,
                            int columnas) {
    // Cells past the grid's rows or columns are expected empty, so anything extra the file holds
    // there shows up as a mismatch; a non-empty text is expected with openpyxl's string type "s".
    QStringList esperadas;
    for (int f = 1; f <= filas; ++f) {
        for (int c = 1; c <= columnas; ++c) {
            const bool enRejilla = f <= rejilla.filas() && c <= rejilla.columnas();
            const QString texto = enRejilla ? rejilla.texto(f - 1, c - 1) : QString();
            QString alineacion;
            // Row 1 is tested apart so the titles stay centred even when ultimaAlineada is 0; with
            // ultimaAlineada 11, cell 11,2 expects "right" while 12,2 and every cell of column 4
            // expect no alignment.
            if (c <= 3 && (f == 1 || f <= ultimaAlineada))
                alineacion =
                    (f == 1 || c == 1) ? QStringLiteral("center") : QStringLiteral("right");
            // Same line layout as celdasLeidas, so the two lists compare cell by cell; the
            // three-argument arg substitutes in one pass, so a percent sign inside a cell's text
            // is not replaced again.
            esperadas << QStringLiteral("%1,%2 [%3] %4 %5")
                             .arg(f)
                             .arg(c)
                             .arg(texto, texto.isEmpty() ? QString() : QStringLiteral("s"),
                                  alineacion);
        }
    }
    return esperadas;
}

// The data type is kept only for non-empty values, so empty cells compare equal whatever type
// openpyxl gives them.
QStringList celdasLeidas(const LibroLeido& libro, int filas, int columnas) {
    QStringList leidas;
    for (int f = 1; f <= filas; ++f) {
        for (int c = 1; c <= columnas; ++c) {
            const QString valor = libro.valor(f, c);
            leidas << QStringLiteral("%1,%2 [%3] %4 %5")
                          .arg(f)
                          .arg(c)
                          .arg(valor,
                               valor.isEmpty() ? QString() : libro.celda(f, c).at(1).toString(),
                               libro.alineacion(f, c));
        }
    }
    return leidas;
}

// Point i is numbered "i" at X 44098d.125, d the last digit of i, and Y 4470000.5.
std::vector<Punto> puntos(int cuenta, const std::string& prefijo = {}) {
    // With a prefix, recinto(3, "R2-") yields "R2-1" to "R2-3", so recinto points never share a
    // name with the parcel's own.
    std::vector<Punto> lista;
    for (int i = 1; i <= cuenta; ++i)
        lista.push_back({prefijo + std::to_string(i), 440980.125 + i % 10, 4470000.5});
    return lista;
}

// Regular files only, hidden and system ones included, so a dot-named scratch file left beside the
// workbook would be listed; a folder that does not exist gives an empty list.
QStringList ficherosDe(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The fixed moment from the scripted clock; the expected file names in nombreHoja_data and the
// export tests embed the stamp it produces.
const QDateTime MOMENTO = RelojFijo().momento;
// Label passed to each export; it appears unchanged in the file names these tests expect.
const QString ETIQUETA = QStringLiteral("9872023VH5797S");

// A grid as the main window lists it, over a one-parcel document, and a folder for the workbooks.
struct Prueba {
    // The grid model lives on the view, so vista is declared before rejilla and is built first.
    Prueba()
        : rejilla(&vista) {
        rejilla.prepararRejilla();
        // Only a path inside the temporary directory: nothing creates it here, so the tests can
        // see whether an export makes it.
        carpeta = temporal.filePath(QStringLiteral("hojas"));
    }

    trazalia::Parcela& parcela() { return conjunto.actual(); }
    // The grid copies the parcel only here, so each test changes the parcel first and calls llenar
    // again before exporting.
    void llenar() { rejilla.llenarRejilla(conjunto, 2, estado); }
    // Exports the grid's model, not the parcel's points, to carpeta, with the label and moment
    // above; the scripted desktop records each open request.
    ResultadoHoja exportar() {
        return exportarHoja(rejilla.modelo(), parcela(), {carpeta, ETIQUETA, MOMENTO}, escritorio);
    }

    // Exports and checks the whole sheet against the grid: every cell, the alignments up to
    // ultimaAlineada, the column widths; and that the desktop was asked to open that file.
    std::optional<LibroLeido> exportarYComparar(int ultimaAlineada) {
        // Anything but a state of Abierta with exactly one open request, for this very path, fails
        // before the file is read.
        const ResultadoHoja resultado = exportar();
        if (resultado.estado != EstadoHoja::Abierta ||
            escritorio.abiertos != QStringList{resultado.ruta}) {
            qWarning() << "exportación no abierta" << int(resultado.estado) << escritorio.abiertos;
            return std::nullopt;
        }
        return compararFichero(resultado.ruta, ultimaAlineada);
    }

    // Sizes the comparison by the largest of the grid's rows, the aligned rows and the file's last
    // row; with four points and recintos of 3 and 5 that is max(grid, 13, 16) rows.
    std::optional<LibroLeido> compararFichero(const QString& ruta, int ultimaAlineada) {
        std::optional<LibroLeido> libro = leerConOpenpyxl(ruta);
        if (!libro)
            return std::nullopt;
        const ModeloRejilla& modelo = rejilla.modelo();
        const int filas = std::max({modelo.filas(), ultimaAlineada, libro->ultimaFila()});
        const int columnas = std::max(modelo.columnas(), libro->ultimaColumna());
        const QStringList leidas = celdasLeidas(*libro, filas, columnas);
        const QStringList esperadas = celdasEsperadas(modelo, ultimaAlineada, filas, columnas);
        // Both lists are built over the same rows and columns, so they have equal length and each
        // differing pair can be printed side by side.
        if (leidas != esperadas) {
            for (int i = 0; i < leidas.size(); ++i)
                if (leidas[i] != esperadas[i])
                    qWarning().noquote() << "leída" << leidas[i] << "esperada" << esperadas[i];
            return std::nullopt;
        }
        return libro;
    }

    QTableView vista;
    RejillaPuntos rejilla;
    trazalia::ConjuntoParcelas conjunto;
    trazalia::EstadoSeleccion estado;
    // Removes the folder and every workbook in it when the test object is destroyed.
    QTemporaryDir temporal;
    QString carpeta; // not there until the first export
    // abiertos records each path the export asked to open, in order; resultado, when set false,
    // makes the request report failure.
    EscritorioGuionado escritorio;
};

// A recinto holding cuenta points named with prefijo, so a recinto's last point can be looked up
// by name, as "R3-5".
Recinto recinto(int cuenta, const std::string& prefijo) {
    return Recinto{puntos(cuenta, prefijo)};
}

} // namespace

// Each slot builds its own Prueba, so only the default locale set in initTestCase carries from one
// test to the next.
class ExportarHojaTest : public QObject {
    Q_OBJECT

private slots:
    // Spanish number format, with "." for thousands and "," for decimals, gives the "440.980,12"
    // the grid shows and the sheet copies as text.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void parcelaSinRecintosCopiaTituloYPuntosConAnchosYAlineaciones() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(10);
        prueba.llenar();

        // Ten points and the titles' row make 11 aligned rows.
        const std::optional<LibroLeido> libro = prueba.exportarYComparar(11);
        QVERIFY(libro);
        QCOMPARE(libro->hojas, QStringList{QStringLiteral("Hoja1")});
        QCOMPARE(libro->valor(1, 1), QStringLiteral("   Nº"));
        QCOMPARE(libro->valor(1, 3), QStringLiteral("    COOR. Y"));
        QCOMPARE(libro->valor(11, 1), QStringLiteral("10"));
        // Point 10 sits at 440980.125, since 10 % 10 is 0, and reaches the sheet as the grid's
        // two-decimal text.
        QCOMPARE(libro->valor(11, 2), QStringLiteral("440.980,12"));
        QCOMPARE(libro->valor(11, 3), QStringLiteral("4.470.000,50"));
        QCOMPARE(libro->ultimaFila(), 11); // the grid's empty rows below leave nothing
        QCOMPARE(libro->ancho(1), ANCHO_8_CARACTERES);
        QCOMPARE(libro->ancho(2), ANCHO_15_CARACTERES);
        QCOMPARE(libro->ancho(3), ANCHO_15_CARACTERES);
    }

    // The alignments count the parcel's points, not the grid's rows: the recintos' title rows
    // push their last points past the aligned rows, and those rows are copied all the same.
    void parcelaConRecintosCopiaTodasLasFilasAunqueNoSeAlineen() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(4);
        prueba.parcela().tieneRecintos = trazalia::VERDADERO;
        prueba.parcela().recintos = {recinto(3, "R2-"), recinto(5, "R3-")};
        prueba.llenar();

        // 1 titles' row + 4 + 3 + 5 points gives 13 aligned rows; the three RECINTO title rows at
        // 2, 7 and 11 push R3-5 down to row 16.
        const std::optional<LibroLeido> libro = prueba.exportarYComparar(13);
        QVERIFY(libro);
        QCOMPARE(libro->valor(2, 2), QStringLiteral("RECINTO"));
        QCOMPARE(libro->valor(2, 3), QStringLiteral("Nº 1"));
        QCOMPARE(libro->valor(7, 3), QStringLiteral("Nº  2"));
        QCOMPARE(libro->valor(16, 1), QStringLiteral("R3-5"));
        // Row 16 lies past the 13 aligned rows, so it is copied without alignment.
        QCOMPARE(libro->alineacion(16, 2), QString());
        QCOMPARE(libro->ultimaFila(), 16);
    }

    void vistaDeIslasCopiaLoQueMuestraLaRejilla() {
        Prueba prueba;
        trazalia::Parcela& parcela = prueba.parcela();
        parcela.puntos = puntos(5);
        parcela.puntosIslas = puntos(9, "I");
        parcela.islas = {{1, 4, "ISLA-A"}, {5, 9, "ISLA-B"}};
        prueba.conjunto.superficiesIslas[1] = -12.5;
        prueba.conjunto.superficiesIslas[2] = 30.4;
        // Island listing in place of llenar; the alignment still counts the parcel's 5 points plus
        // the titles' row, hence 6.
        prueba.rejilla.listarIslas(prueba.conjunto, 2, prueba.estado);

        const std::optional<LibroLeido> libro = prueba.exportarYComparar(6);
        QVERIFY(libro);
        QCOMPARE(libro->valor(2, 2), QStringLiteral("ISLA"));
        QCOMPARE(libro->valor(8, 1), QStringLiteral("I5"));
        QCOMPARE(libro->valor(14, 2), QStringLiteral("SUP. Isla 1 ="));
        // The second island's area of 30.4 is shown whole, as " 30 m2".
        QCOMPARE(libro->valor(15, 3), QStringLiteral(" 30 m2"));
    }

    // "Dibujar todo" clears the grid, titles included: the sheet keeps only its formatting.
    void rejillaVaciadaDejaSoloElFormato() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(10);
        prueba.llenar();
        // Empties every cell of the model after the fill, so only the alignments up to row 11
        // remain to be written.
        prueba.rejilla.modelo().limpiar();

        const std::optional<LibroLeido> libro = prueba.exportarYComparar(11);
        QVERIFY(libro);
        QCOMPARE(libro->alineacion(11, 3), QStringLiteral("right"));
        QCOMPARE(libro->valor(11, 3), QString());
    }

    void ultimaFilaAlineada_data() {
        QTest::addColumn<int>("puntos");
        QTest::addColumn<QList<int>>("recintos");
        QTest::addColumn<bool>("tieneRecintos");
        QTest::addColumn<int>("esperada");
        // 10 points, no recintos: 1 + 10 = 11. With the flag: 1 + 4 + 3 + 5 = 13. Without the flag
        // the recintos are ignored: 1 + 4 = 5.
        QTest::newRow("sin recintos") << 10 << QList<int>{} << false << 11;
        QTest::newRow("con recintos de 3 y 5") << 4 << QList<int>{3, 5} << true << 13;
        QTest::newRow("recintos sin la marca no cuentan") << 4 << QList<int>{3, 5} << false << 5;
    }

    void ultimaFilaAlineada() {
        QFETCH(int, puntos);
        QFETCH(QList<int>, recintos);
        QFETCH(bool, tieneRecintos);
        QFETCH(int, esperada);
        trazalia::Parcela parcela;
        // The qualified names reach the free functions, which the local int puntos and this slot's
        // own name would otherwise hide.
        parcela.puntos = ::puntos(puntos);
        for (int cuenta : recintos)
            parcela.recintos.push_back(recinto(cuenta, "R"));
        parcela.tieneRecintos = tieneRecintos ? trazalia::VERDADERO : trazalia::FALSO;
        QCOMPARE(::ultimaFilaAlineada(parcela), esperada);
    }

    // A parcel with no points writes nothing: the folder is not created, nothing is opened and the
    // status line stays empty.
    void parcelaSinPuntosNoHaceNada() {
        Prueba prueba;
        prueba.llenar();

        const ResultadoHoja resultado = prueba.exportar();

        QCOMPARE(resultado.estado, EstadoHoja::SinPuntos);
        QVERIFY(!QFileInfo::exists(prueba.carpeta));
        QVERIFY(prueba.escritorio.abiertos.isEmpty());
        QCOMPARE(lineaEstadoHoja(resultado, prueba.carpeta), QString());
    }

    // Written atomically under its readable name, in a folder made private to the user, with no
    // scratch file left beside it.
    void elLibroQuedaEnUnaCarpetaPrivadaConSuNombre() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(3);
        prueba.llenar();

        const ResultadoHoja resultado = prueba.exportar();

        QCOMPARE(resultado.estado, EstadoHoja::Abierta);
        const QString nombre =
            QStringLiteral("Puntos parcela 9872023VH5797S 2024-01-15 10.30.00.xlsx");
        // The name joins the label and the moment's stamp, and the file lies directly in carpeta.
        QCOMPARE(resultado.ruta, QDir(prueba.carpeta).filePath(nombre));
        // Exactly one file, so no scratch copy of an atomic write is left behind.
        QCOMPARE(ficherosDe(prueba.carpeta), QStringList{nombre});
        const QFileInfo carpeta(prueba.carpeta);
        // Every group and other bit; masking with them must leave 0, so only owner bits may be set
        // on the folder.
        const QFile::Permissions ajenos = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(carpeta.permissions().toInt() & ajenos.toInt(), 0);
        // A workbook that did open needs no status line.
        QCOMPARE(lineaEstadoHoja(resultado, prueba.carpeta), QString());
    }

    // No message box: the workbook stays where it was written and the status line says where.
    void sinAplicacionQueLoAbraElLibroQuedaYSeDiceDonde() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(10);
        prueba.llenar();
        // The scripted desktop reports that no application opened the file.
        prueba.escritorio.resultado = false;

        const ResultadoHoja resultado = prueba.exportar();

        QCOMPARE(resultado.estado, EstadoHoja::NoAbierta);
        QCOMPARE(prueba.escritorio.abiertos, QStringList{resultado.ruta});
        // The workbook must still be complete on disk after the failed open request.
        QVERIFY(prueba.compararFichero(resultado.ruta, 11));
        QCOMPARE(lineaEstadoHoja(resultado, prueba.carpeta),
                 QStringLiteral("Hoja de cálculo creada en ") + resultado.ruta);
    }

    // The first workbook may still be open in the spreadsheet: a second export never
    // overwrites it, even within the same second.
    void otraExportacionNoPisaLaAnterior() {
        Prueba prueba;
        prueba.parcela().puntos = puntos(3);
        prueba.llenar();
        // The first file's bytes are kept, so the check further down proves the second export did
        // not touch it.
        const ResultadoHoja primera = prueba.exportar();
        QFile fichero(primera.ruta);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        const QByteArray contenido = fichero.readAll();
        fichero.close();

        // Seven points change the grid, giving 1 + 7 = 8 aligned rows for the second file.
        prueba.parcela().puntos = puntos(7);
        prueba.llenar();
        const ResultadoHoja segunda = prueba.exportar();

        // Same label and moment, so the second name takes " (2)" before the extension.
        QCOMPARE(QFileInfo(segunda.ruta).fileName(),
                 QStringLiteral("Puntos parcela 9872023VH5797S 2024-01-15 10.30.00 (2).xlsx"));
        // Both files are asked to open, in the order they were written.
        QCOMPARE(prueba.escritorio.abiertos, (QStringList{primera.ruta, segunda.ruta}));
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        QCOMPARE(fichero.readAll(), contenido);
        QVERIFY(prueba.compararFichero(segunda.ruta, 8));
    }

    void carpetaInservible_data() {
        QTest::addColumn<QString>("clase");
        // Three ways carpeta cannot take the workbook: a plain file holds its path, a symbolic
        // link points elsewhere, or its parent folder is missing.
        QTest::newRow("un fichero en su lugar") << QStringLiteral("fichero");
        QTest::newRow("un enlace a otra carpeta") << QStringLiteral("enlace");
        QTest::newRow("su carpeta madre no existe") << QStringLiteral("sin madre");
    }

    // Nothing is opened and nothing is written elsewhere; the status line says it failed.
    void carpetaInservible() {
        QFETCH(QString, clase);
        Prueba prueba;
        prueba.parcela().puntos = puntos(3);
        prueba.llenar();
        // Sibling folder the link points to; finding it still empty proves the export did not
        // write through the link.
        const QString otra = prueba.temporal.filePath(QStringLiteral("otra"));
        QVERIFY(QDir().mkdir(otra));
        if (clase == QStringLiteral("fichero")) {
            // The file is closed at the end of this block but stays on disk at carpeta's path.
            QFile ocupa(prueba.carpeta);
            QVERIFY(ocupa.open(QIODevice::WriteOnly));
        } else if (clase == QStringLiteral("enlace")) {
            QVERIFY(QFile::link(otra, prueba.carpeta));
        } else {
            // The "no" folder is never made, so the export must not create missing parents.
            prueba.carpeta = prueba.temporal.filePath(QStringLiteral("no/hay"));
        }

        const ResultadoHoja resultado = prueba.exportar();

        QCOMPARE(resultado.estado, EstadoHoja::NoEscrita);
        QVERIFY(prueba.escritorio.abiertos.isEmpty());
        QCOMPARE(ficherosDe(otra), QStringList());
        // The failure line names the folder that was tried.
        QCOMPARE(lineaEstadoHoja(resultado, prueba.carpeta),
                 QStringLiteral("No se ha podido crear la hoja de cálculo en ") + prueba.carpeta);
    }

    // Worked cases: outer spaces are trimmed and inner runs collapse to one; "/", "\", ":" and
    // control characters each become "_"; an empty label drops its separating space; an
    // 80-character label is cut to 60.
    void nombreHoja_data() {
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nombre");
        const QString fecha = QStringLiteral(" 2024-01-15 10.30.00.xlsx");
        QTest::newRow("referencia") << QStringLiteral("9872023VH5797S")
                                    << QStringLiteral("Puntos parcela 9872023VH5797S") + fecha;
        QTest::newRow("número") << QStringLiteral("7")
                                << QStringLiteral("Puntos parcela 7") + fecha;
        QTest::newRow("acentos y espacios") << QStringLiteral("  Finca  Ñandú  ")
                                            << QStringLiteral("Puntos parcela Finca Ñandú") + fecha;
        QTest::newRow("carpetas y controles")
            << QStringLiteral("../a/b\\c:d\x01")
            << QStringLiteral("Puntos parcela .._a_b_c_d_") + fecha;
        QTest::newRow("vacía") << QString() << QStringLiteral("Puntos parcela") + fecha;
        QTest::newRow("larga") << QString(80, QLatin1Char('A'))
                               << QStringLiteral("Puntos parcela ") +
                                      QString(60, QLatin1Char('A')) + fecha;
    }

    // Builds the name straight from label and moment, without exporting.
    void nombreHoja() {
        QFETCH(QString, etiqueta);
        QFETCH(QString, nombre);
        QCOMPARE(::nombreHoja(etiqueta, MOMENTO), nombre);
    }
};

// Creates the application and runs every slot in declaration order, each _data slot supplying the
// rows of the slot that shares its name.
QTEST_MAIN(ExportarHojaTest)
#include "exportar_hoja_test.moc"
