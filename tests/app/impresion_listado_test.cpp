/*
 * Tests ImpresionListado, which prints a parcel's coordinate listing, against the scripted dialogs
 * of PlataformaGuionada. Each test queues answers, such as header texts and printer acceptances,
 * in plataforma_->dialogos, and the printer writes an A4 PDF into a fresh temporary folder.
 * pdftotext reads the PDF back in print columns, so the tests can check headings, page breaks and
 * the columns of labels, X and Y. init rebuilds the platform, the printer and the folder before
 * each test, so queued answers and output files never carry over. The preview tests answer the
 * modal preview window from a timer set before vistaPrevia is called, because the window's event
 * loop runs inside that call.
 */
#include "listado/impresion_listado.h"

#include "support/dialogos_guionados.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using trazalia::ConjuntoParcelas;
using trazalia::Parcela;
using trazalia::Punto;

namespace {

// Labels primero.., X 440000 + label and Y 4470000 + label, with three decimals.
std::vector<Punto> anillo(int cantidad, int primero = 1) {
    std::vector<Punto> puntos;
    for (int k = primero; k < primero + cantidad; ++k) {
        // For example, anillo(3, 11) gives labels 11, 12 and 13, with X from 440011.125 and Y from
        // 4470011.375. The fractions .125 and .375 are exact in binary, so the ",125" and ",375"
        // that xDe and yDe expect come out exactly.
        puntos.push_back({std::to_string(k), 440000.125 + k, 4470000.375 + k});
    }
    return puntos;
}

ConjuntoParcelas conjuntoDe(const Parcela& parcela) {
    ConjuntoParcelas conjunto;
    // The parcel becomes the current parcel of an otherwise default set.
    conjunto.actual() = parcela;
    return conjunto;
}

Parcela parcelaDe(int puntos) {
    Parcela parcela;
    parcela.puntos = anillo(puntos);
    // The listing tests expect this area to print as "1.234 m2".
    parcela.superficie = 1234.5;
    return parcela;
}

DatosListado datosEspana() {
    // The Spanish locale gives dots as thousands separators and commas as decimal marks, which xDe
    // and yDe reproduce.
    return {QStringLiteral("ETRS89 HUSO 30"), QStringLiteral("9872023VH5797S"), 3, true,
            QLocale(QLocale::Spanish, QLocale::Spain)};
}

// "440.012,125": how the listing shows the X of a test point in Spain.
QString xDe(int k) {
    // For k = 12: 440012 becomes "440.012" once the dot goes in at index 3, then ",125" is
    // appended. This only holds while 440000 + k has six digits.
    return QString::number(440000 + k).insert(3, u'.') + QStringLiteral(",125");
}

QString yDe(int k) {
    // For k = 12: 4470012 becomes "4470.012" with a dot at index 4, then "4.470.012" with a dot at
    // index 1. The later dot is inserted first so that the earlier insert does not shift its
    // index.
    return QString::number(4470000 + k).insert(4, u'.').insert(1, u'.') + QStringLiteral(",375");
}

// pdftotext's reading of the file, one entry a page, each character in its print column: the
// listing puts 120 columns across the printable width.
QStringList paginasPdf(const QString& ruta, const QPrinter& impresora) {
    // One column is the printable width in points divided by 120. Passing it to -fixed makes
    // pdftotext place the text in the same columns the listing uses.
    const double columna = impresora.pageLayout().paintRect(QPageLayout::Point).width() / 120;
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(columna),
                   ruta, QStringLiteral("-")});
    // If pdftotext does not finish within 30 seconds or exits with an error, the test fails and no
    // pages come back, so the caller's page count checks fail as well.
    if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("pdftotext no ha leído ") + ruta), __FILE__,
                     __LINE__);
        return {};
    }
    // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the last
    // page; that piece is dropped.
    QStringList paginas = QString::fromUtf8(proceso.readAllStandardOutput()).split(u'\f');
    if (!paginas.isEmpty() && paginas.back().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

struct FilaLeida {
    int etiqueta = 0;
    int finEtiqueta = 0; // position in the text line just past the label
    // Where X and Y start in the text line; comparing these across rows checks that the columns
    // line up.
    int inicioX = 0;
    int inicioY = 0;
};

// The point rows of a page as pdftotext lays them out: label, X, Y, twice in two columns.
std::vector<FilaLeida> filasDe(const QString& pagina) {
    // Matches a label, an X shaped like 440.012,125 and a Y shaped like 4.470.012,375. globalMatch
    // finds both halves of a two-column line, left one first.
    static const QRegularExpression parte(
        QStringLiteral("(\\d+) +(\\d{3}\\.\\d{3},\\d{3}) +(\\d\\.\\d{3}\\.\\d{3},\\d{3})"));
    std::vector<FilaLeida> filas;
    for (const QString& linea : pagina.split(u'\n')) {
        auto encontradas = parte.globalMatch(linea);
        while (encontradas.hasNext()) {
            const auto m = encontradas.next();
            const int k = m.captured(1).toInt();
            // The coordinates must be the ones anillo gives that label. The first misread line
            // fails the test, and the rows found before it are still returned.
            if (m.captured(2) != xDe(k) || m.captured(3) != yDe(k)) {
                QTest::qFail(qPrintable(QStringLiteral("fila mal leída: ") + linea), __FILE__,
                             __LINE__);
                return filas;
            }
            // The label's end is kept, not its start, because labels of different lengths are
            // checked to end in the same column.
            filas.push_back({k, static_cast<int>(m.capturedEnd(1)),
                             static_cast<int>(m.capturedStart(2)),
                             static_cast<int>(m.capturedStart(3))});
        }
    }
    return filas;
}

bool contiene(const QString& pagina, const QString& patron) {
    // The pattern is a regular expression, which lets callers write " +" where the listing pads
    // with any number of spaces.
    return pagina.contains(QRegularExpression(patron));
}

// Where the word first starts in a line of the page; -1 when it is not there.
int columnaDe(const QString& pagina, const QString& palabra) {
    // The word boundaries keep "PUNTO" from matching inside "PUNTOS" in the title line. The column
    // returned comes from the first line that holds the word.
    const QRegularExpression patron(QStringLiteral("\\b%1\\b").arg(palabra));
    for (const QString& linea : pagina.split(u'\n')) {
        if (const auto posicion = linea.indexOf(patron); posicion >= 0)
            return static_cast<int>(posicion);
    }
    return -1;
}

} // namespace

class ImpresionListadoTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void preguntaLaCabeceraYLaGuardaEnMayusculas();
    void conRecintosNoPreguntaYConservaLaCabecera();
    void cancelarLaImpresoraNoImprimeNiDiceNada();
    void listadoDeUnaColumnaConIslas();
    void sesentaYUnPuntosEnDosColumnas();
    void anilloLargoSigueEnOtraPaginaBajoSuCabecera_data();
    void anilloLargoSigueEnOtraPaginaBajoSuCabecera();
    void cadaRecintoEnSuPagina();
    void dosCopiasEnElMismoFichero();
    void ficheroQueNoSePuedeEscribir_data();
    void ficheroQueNoSePuedeEscribir();
    void sinImpresoraLoDice();
    void vistaPreviaMuestraLasPaginasEImprime();
    void vistaPreviaCerradaNoImprime();
    void vistaPreviaConSuBarra();

private:
    // Prints the parcel to the test's PDF and reads it back.
    QStringList imprimir(const Parcela& parcela, int copias = 1);
    // Answers the preview window once it shows: notes its page count and presses the button.
    void responderVistaPrevia(const char* boton, int& paginasVistas);

    std::unique_ptr<PlataformaGuionada> plataforma_;
    std::unique_ptr<ImpresionListado> impresion_;
    std::unique_ptr<QTemporaryDir> carpeta_;
    QString pdf_;
};

void ImpresionListadoTest::init() {
    // Each test gets a new platform, printer and folder. The PDF does not exist until something is
    // printed, which the cancel and preview-closed tests rely on.
    plataforma_ = std::make_unique<PlataformaGuionada>();
    impresion_ = std::make_unique<ImpresionListado>(plataforma_->dialogos);
    carpeta_ = std::make_unique<QTemporaryDir>();
    pdf_ = carpeta_->filePath(QStringLiteral("listado.pdf"));
    QPrinter& impresora = impresion_->impresora();
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf_);
    impresora.setPageSize(QPageSize(QPageSize::A4));
}

QStringList ImpresionListadoTest::imprimir(const Parcela& parcela, int copias) {
    impresion_->impresora().setCopyCount(copias);
    // Queues one acceptance of the printer dialog. The cancel test shows that a call with nothing
    // queued asks once and prints nothing.
    plataforma_->dialogos.impresoras.push_back(true);
    impresion_->imprimir(conjuntoDe(parcela), datosEspana());
    // Any message shown while printing fails the test with that message's text.
    if (!plataforma_->dialogos.mensajes.empty())
        QTest::qFail(qPrintable(plataforma_->dialogos.mensajes.front().texto), __FILE__, __LINE__);
    return paginasPdf(pdf_, impresion_->impresora());
}

void ImpresionListadoTest::preguntaLaCabeceraYLaGuardaEnMayusculas() {
    auto& dialogos = plataforma_->dialogos;
    // The second, empty answer is for the second printout below.
    dialogos.textos = {QStringLiteral("ampliación norte"), QString()};
    imprimir(parcelaDe(3));
    QCOMPARE(impresion_->textoCabecera(), QStringLiteral("AMPLIACIÓN NORTE"));
    const QStringList paginas = paginasPdf(pdf_, impresion_->impresora());
    QCOMPARE(paginas.size(), 1);
    QVERIFY(paginas[0].contains(QStringLiteral("AMPLIACIÓN NORTE")));

    // The second printout asks again, offering the stored header as its initial value; the empty
    // answer then clears it.
    impresion_->imprimir(conjuntoDe(parcelaDe(3)), datosEspana());
    QCOMPARE(dialogos.entradas.size(), 2u);
    for (const EntradaPedida& entrada : dialogos.entradas) {
        QCOMPARE(entrada.texto, QStringLiteral("Introduce un texto para ampliar la cabecera del "
                                               "listado de coordenadas"));
        QCOMPARE(entrada.titulo, QStringLiteral("Texto para cabecera"));
    }
    QCOMPARE(dialogos.entradas[0].valorInicial, QString());
    QCOMPARE(dialogos.entradas[1].valorInicial, QStringLiteral("AMPLIACIÓN NORTE"));
    QCOMPARE(impresion_->textoCabecera(), QString());
}

void ImpresionListadoTest::conRecintosNoPreguntaYConservaLaCabecera() {
    plataforma_->dialogos.textos = {QStringLiteral("primera")};
    // No printer answer is queued here, so this call only asks for the header and stores
    // "PRIMERA".
    impresion_->imprimir(conjuntoDe(parcelaDe(3)), datosEspana());
    Parcela conRecintos = parcelaDe(3);
    conRecintos.tieneRecintos = trazalia::VERDADERO;
    // One recinto, with labels 11 to 14.
    conRecintos.recintos = {{anillo(4, 11)}};
    const QStringList paginas = imprimir(conRecintos);
    // Printing with recintos asks for no new header, yet every page, the parcel's and the
    // recinto's, still carries the stored one.
    QCOMPARE(plataforma_->dialogos.entradas.size(), 1u);
    QCOMPARE(paginas.size(), 2);
    for (const QString& pagina : paginas)
        QVERIFY(pagina.contains(QStringLiteral("PRIMERA")));
}

void ImpresionListadoTest::cancelarLaImpresoraNoImprimeNiDiceNada() {
    impresion_->imprimir(conjuntoDe(parcelaDe(3)), datosEspana());
    QCOMPARE(plataforma_->dialogos.impresorasPedidas, 1);
    // Without a queued acceptance, the printer dialog counts as cancelled: no file and no message.
    QVERIFY(!QFile::exists(pdf_));
    QVERIFY(plataforma_->dialogos.mensajes.empty());
}

void ImpresionListadoTest::listadoDeUnaColumnaConIslas() {
    Parcela parcela = parcelaDe(12);
    // Island points take labels 13 to 19, after the parcel's 1 to 12, so the listing reads 1 to 19
    // in order.
    parcela.puntosIslas = anillo(7, 13);
    parcela.islas = {{1, 3, "ERA"}, {4, 7, "POZO"}};
    ConjuntoParcelas conjunto = conjuntoDe(parcela);
    // Per the expected lines, -12.5 prints as "12 m2" and 1500.6 as "1.501 m2".
    conjunto.superficiesIslas[1] = -12.5;
    conjunto.superficiesIslas[2] = 1500.6;
    // This test prints by hand instead of through imprimir because it needs a set that also holds
    // island areas.
    plataforma_->dialogos.impresoras.push_back(true);
    impresion_->imprimir(conjunto, datosEspana());
    const QStringList paginas = paginasPdf(pdf_, impresion_->impresora());
    QCOMPARE(paginas.size(), 1);
    const QString& pagina = paginas[0];
    for (const char* linea :
         {"LISTADO DE COORDENADAS UTM ETRS89 HUSO 30", "DE LOS PUNTOS PERIMETRALES CONSECUTIVOS",
          "DE LA PARCELA Nº 9872023VH5797S", "PUNTO +COORD. X +COORD. Y",
          "Superficie de la parcela = 1.234 m2", "ISLAS O DISEMINADOS EXISTENTES:",
          "Diseminado nº +1: ERA", "Superficie diseminado o enclave nº 1 = 12 m2",
          "Diseminado nº +2: POZO", "Superficie diseminado o enclave nº 2 = 1.501 m2"})
        QVERIFY2(contiene(pagina, QString::fromUtf8(linea)), linea);
    QVERIFY(!pagina.contains(QStringLiteral("RECINTO")));

    const auto filas = filasDe(pagina);
    // 12 parcel points plus 7 island points make 19 rows, each alone on its line, which is the
    // one-column layout.
    QCOMPARE(filas.size(), 19u);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        QCOMPARE(filas[i].etiqueta, static_cast<int>(i) + 1);
        // Labels of one and two digits end in the same column.
        QCOMPARE(filas[i].finEtiqueta, filas[0].finEtiqueta);
        QCOMPARE(filas[i].inicioX, filas[0].inicioX);
        QCOMPARE(filas[i].inicioY, filas[0].inicioY);
    }
    // Labels end in column 49, X starts in 57 and Y in 75; the title stands in 38, PUNTO in 45.
    QCOMPARE(filas[0].inicioX - filas[0].finEtiqueta, 7);
    QCOMPARE(filas[0].inicioY - filas[0].inicioX, 18);
    // Taken from the first line holding the word on its own, which is the heading.
    const int punto = columnaDe(pagina, QStringLiteral("PUNTO"));
    QCOMPARE(filas[0].finEtiqueta - punto, 5);
    QCOMPARE(punto - columnaDe(pagina, QStringLiteral("LISTADO")), 7);
}

void ImpresionListadoTest::sesentaYUnPuntosEnDosColumnas() {
    // With 61 points, the left column holds 1 to 31 and the right holds 32 to 61. The pairs run
    // 1/32 to 30/61, and the last line holds only 31.
    const QStringList paginas = imprimir(parcelaDe(61));
    QCOMPARE(paginas.size(), 1);
    QVERIFY(contiene(paginas[0], QStringLiteral("LISTADO DE COORDENADAS UTM ETRS89 HUSO 30 DE "
                                                "LOS PUNTOS PERIMETRALES CONSECUTIVOS")));
    QVERIFY(contiene(paginas[0],
                     QStringLiteral("PUNTO +COORD. X +COORD. Y +PUNTO +COORD. X +COORD. Y")));
    // The title stands in column 12, the first PUNTO in 15 and its labels end in 19.
    const int punto = columnaDe(paginas[0], QStringLiteral("PUNTO"));
    QCOMPARE(punto - columnaDe(paginas[0], QStringLiteral("LISTADO")), 3);
    const auto filas = filasDe(paginas[0]);
    QCOMPARE(filas.size(), 61u);
    for (std::size_t i = 0; i < 60; i += 2) {
        const int fila = static_cast<int>(i) / 2 + 1;
        QCOMPARE(filas[i].etiqueta, fila);
        QCOMPARE(filas[i + 1].etiqueta, fila + 31);
        QCOMPARE(filas[i + 1].finEtiqueta, filas[1].finEtiqueta);
        // Right-column labels end 55 columns after the left-column ones.
        QCOMPARE(filas[i + 1].finEtiqueta - filas[i].finEtiqueta, 55);
        QCOMPARE(filas[i].finEtiqueta - punto, 5);
    }
    QCOMPARE(filas[60].etiqueta, 31);
    QVERIFY(contiene(paginas[0], QStringLiteral("Superficie de la parcela = 1.234 m2")));
}

void ImpresionListadoTest::anilloLargoSigueEnOtraPaginaBajoSuCabecera_data() {
    QTest::addColumn<int>("papel");
    // The paper size is stored as an int and cast back to a page size id.
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("carta, más baja que el corte de página") << int(QPageSize::Letter);
    QTest::newRow("A5") << int(QPageSize::A5);
}

// On paper too low for the page breaks the listing's twips shrink, so that rows never spill onto
// a page without the heading.
void ImpresionListadoTest::anilloLargoSigueEnOtraPaginaBajoSuCabecera() {
    QFETCH(int, papel);
    impresion_->impresora().setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(papel)));
    // With 400 points in two columns, the left column runs 1 to 200 and the right 201 to 400 over
    // the pages, so each page's right label is its left label plus 200.
    const QStringList paginas = imprimir(parcelaDe(400));
    QVERIFY(paginas.size() >= 2);
    int siguiente = 1;
    for (const QString& pagina : paginas) {
        // The anchor requires the title at the top of each page's text, so every continuation page
        // repeats the heading.
        QVERIFY(contiene(pagina, QStringLiteral("^\\s*LISTADO DE COORDENADAS UTM ETRS89 HUSO 30 "
                                                "DE LOS PUNTOS PERIMETRALES CONSECUTIVOS")));
        const auto filas = filasDe(pagina);
        QVERIFY(!filas.empty());
        // Each page takes up the left column where the page before left it.
        QCOMPARE(filas.front().etiqueta, siguiente);
        QCOMPARE(filas[1].etiqueta, siguiente + 200);
        // A page of n row pairs moves the next left label on by n. Ending at 201 shows that labels
        // 1 to 200 were all printed with nothing skipped.
        siguiente += static_cast<int>(filas.size()) / 2;
    }
    QCOMPARE(siguiente, 201);
    QVERIFY(contiene(paginas.back(), QStringLiteral("Superficie de la parcela = 1.234 m2")));
}

void ImpresionListadoTest::cadaRecintoEnSuPagina() {
    Parcela parcela = parcelaDe(12);
    parcela.tieneRecintos = trazalia::VERDADERO;
    // The parcel's ring fills page 1, and each recinto gets its own page: labels 101 to 105 on
    // page 2 and 201 to 261 on page 3.
    parcela.recintos = {{anillo(5, 101)}, {anillo(61, 201)}};
    const QStringList paginas = imprimir(parcela);
    QCOMPARE(paginas.size(), 3);
    const int primeras[] = {1, 101, 201};
    for (int p = 0; p < 3; ++p) {
        // The "\s" after the number stops "RECINTO Nº 1" from matching a longer number.
        QVERIFY(contiene(paginas[p], QStringLiteral("RECINTO Nº +%1\\s").arg(p + 1)));
        QCOMPARE(filasDe(paginas[p]).front().etiqueta, primeras[p]);
    }
    // The parcel area appears only after the last recinto.
    QVERIFY(!contiene(paginas[1], QStringLiteral("Superficie de la parcela")));
    QVERIFY(contiene(paginas[2], QStringLiteral("Superficie de la parcela = 1.234 m2")));
}

void ImpresionListadoTest::dosCopiasEnElMismoFichero() {
    // Both copies go into one PDF, so the second half of the pages must equal the first half page
    // for page.
    const QStringList paginas = imprimir(parcelaDe(200), 2);
    QCOMPARE(paginas.size() % 2, 0);
    const int porCopia = static_cast<int>(paginas.size()) / 2;
    for (int p = 0; p < porCopia; ++p)
        QCOMPARE(paginas[p + porCopia], paginas[p]);
    QCOMPARE(filasDe(paginas[porCopia]).front().etiqueta, 1);
    // Printing leaves the copy count as it was set.
    QCOMPARE(impresion_->impresora().copyCount(), 2);
}

void ImpresionListadoTest::ficheroQueNoSePuedeEscribir_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("carpeta que no existe") << "falta/listado.pdf"
                                           << "No existe la carpeta %1/falta";
    QTest::newRow("carpeta con el nombre del fichero")
        << "listado.pdf"
        << "Ya existe una carpeta con el nombre %1/listado.pdf";
}

void ImpresionListadoTest::ficheroQueNoSePuedeEscribir() {
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    if (nombre == QStringLiteral("listado.pdf"))
        QVERIFY(QDir(carpeta_->path()).mkdir(nombre));
    impresion_->impresora().setOutputFileName(carpeta_->filePath(nombre));
    plataforma_->dialogos.impresoras.push_back(true);
    impresion_->imprimir(conjuntoDe(parcelaDe(3)), datosEspana());
    QCOMPARE(plataforma_->dialogos.mensajes.size(), 1u);
    // The expected message holds the temporary folder's path in place of %1.
    QCOMPARE(plataforma_->dialogos.mensajes[0].texto, mensaje.arg(carpeta_->path()));
    QVERIFY(!QFileInfo(carpeta_->filePath(nombre)).isFile());
}

// A printer dialog accepted with neither a printer nor a file; the next printout works.
void ImpresionListadoTest::sinImpresoraLoDice() {
    impresion_->impresora().setOutputFileName(QString());
    impresion_->impresora().setPrinterName(QString());
    plataforma_->dialogos.impresoras.push_back(true);
    impresion_->imprimir(conjuntoDe(parcelaDe(3)), datosEspana());
    QCOMPARE(plataforma_->dialogos.mensajes.size(), 1u);
    QCOMPARE(plataforma_->dialogos.mensajes[0].texto,
             QStringLiteral("No se ha podido imprimir el listado de coordenadas."));
    // The messages are cleared because imprimir fails on any message already there; the printout
    // that follows shows the failure left nothing blocked.
    plataforma_->dialogos.mensajes.clear();
    impresion_->impresora().setOutputFileName(pdf_);
    QCOMPARE(imprimir(parcelaDe(3)).size(), 1);
}

void ImpresionListadoTest::responderVistaPrevia(const char* boton, int& paginasVistas) {
    // Every 10 ms, until the modal widget is the preview, the timer re-arms itself through this
    // same method. paginasVistas is held by reference, which works because the caller's variable
    // lives until vistaPrevia returns after the click.
    QTimer::singleShot(10, this, [this, boton, &paginasVistas] {
        auto* vista = QApplication::activeModalWidget();
        if (!vista || vista->objectName() != QStringLiteral("VistaPreviaListado"))
            return responderVistaPrevia(boton, paginasVistas);
        paginasVistas =
            vista->findChild<QPrintPreviewWidget*>(QStringLiteral("PaginasListado"))->pageCount();
        vista->findChild<QPushButton*>(QString::fromLatin1(boton))->click();
    });
}

void ImpresionListadoTest::vistaPreviaMuestraLasPaginasEImprime() {
    plataforma_->dialogos.textos = {QStringLiteral("vista")};
    plataforma_->dialogos.impresoras.push_back(true);
    int paginasVistas = 0;
    responderVistaPrevia("BotonImprimirVista", paginasVistas);
    // The preview gets no parent widget.
    impresion_->vistaPrevia(conjuntoDe(parcelaDe(400)), datosEspana(), nullptr);
    // The header is asked once, and the printer dialog appears once, after the print button.
    QCOMPARE(plataforma_->dialogos.entradas.size(), 1u);
    QCOMPARE(plataforma_->dialogos.impresorasPedidas, 1);
    const QStringList paginas = paginasPdf(pdf_, impresion_->impresora());
    QVERIFY(paginas.size() >= 2);
    // The preview must show exactly as many pages as end up in the PDF.
    QCOMPARE(paginasVistas, paginas.size());
    QVERIFY(paginas[0].contains(QStringLiteral("VISTA")));
}

void ImpresionListadoTest::vistaPreviaCerradaNoImprime() {
    int paginasVistas = 0;
    responderVistaPrevia("BotonCerrarVista", paginasVistas);
    impresion_->vistaPrevia(conjuntoDe(parcelaDe(3)), datosEspana(), nullptr);
    // Closing still showed the single page, but no printer dialog was asked for and no file was
    // written.
    QCOMPARE(paginasVistas, 1);
    QCOMPARE(plataforma_->dialogos.impresorasPedidas, 0);
    QVERIFY(!QFile::exists(pdf_));
}

// Zoom and pages from the tool bar, as the user clicks them; its print button goes on to the
// printer dialog as the one below the pages does.
void ImpresionListadoTest::vistaPreviaConSuBarra() {
    // An empty header answer; the queued acceptance is used when the toolbar's print action opens
    // the printer dialog.
    plataforma_->dialogos.textos = {QString()};
    plataforma_->dialogos.impresoras.push_back(true);
    QStringList hechos;
    // A failed QCOMPARE inside the timer's lambda would only leave the lambda, so failed checks
    // are collected by name here and compared after vistaPrevia returns; an empty list means all
    // of them passed.
    const auto anotar = [&hechos](const QString& que, bool bien) {
        if (!bien)
            hechos << que;
    };
    QTimer::singleShot(10, this, [&] {
        auto* vista = QApplication::activeModalWidget();
        QVERIFY(vista && vista->objectName() == QStringLiteral("VistaPreviaListado"));
        auto* paginas = vista->findChild<QPrintPreviewWidget*>(QStringLiteral("PaginasListado"));
        auto* pagina = vista->findChild<QLabel*>(QStringLiteral("PaginaVistaPrevia"));
        const auto accion = [vista](const char* nombre) {
            auto* encontrada = vista->findChild<QAction*>(QString::fromLatin1(nombre));
            // A missing action stops the whole run with its name instead of being used as a null
            // pointer.
            if (!encontrada)
                qFatal("Falta la orden %s", nombre);
            return encontrada;
        };
        const int total = paginas->pageCount();
        anotar(QStringLiteral("varias páginas"), total >= 2);
        anotar(QStringLiteral("abre al ancho"),
               paginas->zoomMode() == QPrintPreviewWidget::FitToWidth);
        const qreal ancho = paginas->zoomFactor();
        accion("AccionAmpliar")->trigger();
        anotar(QStringLiteral("ampliar"), paginas->zoomFactor() > ancho);
        const qreal ampliado = paginas->zoomFactor();
        accion("AccionReducir")->trigger();
        anotar(QStringLiteral("reducir"), paginas->zoomFactor() < ampliado);
        accion("AccionPaginaEntera")->trigger();
        anotar(QStringLiteral("página entera"),
               paginas->zoomMode() == QPrintPreviewWidget::FitInView);
        accion("AccionAjustarAncho")->trigger();
        anotar(QStringLiteral("ajustar al ancho"),
               paginas->zoomMode() == QPrintPreviewWidget::FitToWidth);
        accion("AccionUltima")->trigger();
        // Pages count from 1, so the last page is total, and Siguiente on the last page stays
        // there. With total = 5, Anterior moves to page 4 and the label must read "Página 4 de 5".
        anotar(QStringLiteral("última"), paginas->currentPage() == total);
        accion("AccionSiguiente")->trigger();
        anotar(QStringLiteral("no pasa de la última"), paginas->currentPage() == total);
        accion("AccionAnterior")->trigger();
        anotar(QStringLiteral("anterior"), paginas->currentPage() == total - 1);
        anotar(QStringLiteral("rótulo de página"),
               pagina->text() == QStringLiteral("Página %1 de %2").arg(total - 1).arg(total));
        accion("AccionPrimera")->trigger();
        anotar(QStringLiteral("primera"), paginas->currentPage() == 1);
        accion("AccionSiguiente")->trigger();
        anotar(QStringLiteral("siguiente"), paginas->currentPage() == 2);
        // Goes on to the printer dialog, whose queued acceptance writes the PDF checked below.
        accion("AccionImprimir")->trigger();
    });
    impresion_->vistaPrevia(conjuntoDe(parcelaDe(400)), datosEspana(), nullptr);
    QCOMPARE(hechos.join(u','), QString());
    QCOMPARE(plataforma_->dialogos.impresorasPedidas, 1);
    QVERIFY(paginasPdf(pdf_, impresion_->impresora()).size() >= 2);
}

QTEST_MAIN(ImpresionListadoTest)
#include "impresion_listado_test.moc"
