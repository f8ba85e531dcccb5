// The help window: the shipped help with its formatting, the missing help, the one window, the
// layout on resize and what the screen shows.
#include "ayuda/form_rich.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>

#include <optional>

namespace {

constexpr int TWIPS_PULGADA = 1440;

QStringList carpetasEntregadas() {
    return {QStringLiteral(TRAZALIA_SHIPPED "/")};
}

QTextBrowser* caja(const FormRich& ventana) {
    auto* encontrada = ventana.findChild<QTextBrowser*>(QStringLiteral("RichTextBox"));
    if (!encontrada)
        qFatal("No existe RichTextBox");
    return encontrada;
}

QPushButton* botonSalir(const FormRich& ventana) {
    auto* encontrado = ventana.findChild<QPushButton*>(QStringLiteral("BotonSalir"));
    if (!encontrado)
        qFatal("No existe BotonSalir");
    return encontrado;
}

// Converts twips to pixels at the window's logical horizontal DPI. At 96 DPI, 12570 twips gives
// 12570 × 96 / 1440 = 838 px, and 8265 twips gives 551 px.
int px(const QWidget& ventana, int twips) {
    return qRound(twips * ventana.logicalDpiX() / double(TWIPS_PULGADA));
}

// The format of the first stretch of the help whose text is exactly texto.
std::optional<QTextCharFormat> formatoDe(const QTextDocument& documento, const QString& texto) {
    // Walks every block and every fragment in document order, so the first exact match wins. A
    // fragment that only contains texto, or that splits it across formats, does not match.
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        for (auto trozo = bloque.begin(); !trozo.atEnd(); ++trozo) {
            if (trozo.fragment().text() == texto)
                return trozo.fragment().charFormat();
        }
    }
    return std::nullopt;
}

// Pixels dark enough to be letters, inside zona of the image.
int pixelesOscuros(const QImage& imagen, const QRect& zona) {
    int oscuros = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x)
            oscuros += qGray(imagen.pixel(x, y)) < 96;
    }
    return oscuros;
}

void escribirFichero(const QString& ruta, const QByteArray& contenido) {
    QFile fichero(ruta);
    // A failed open or a short write aborts the whole run, so no test goes on with a half-written
    // help file.
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(contenido) != contenido.size())
        qFatal("No se pudo escribir %s", qPrintable(ruta));
}

FormRich* abrir(QPointer<FormRich>& ventana, const QStringList& carpetas) {
    // Passing nullptr makes the window parentless. Waiting until it is exposed lets later checks
    // read a real geometry and grab real pixels.
    FormRich* abierta = FormRich::mostrar(ventana, carpetas, nullptr);
    if (!QTest::qWaitForWindowExposed(abierta))
        qFatal("La ventana de ayuda no llegó a mostrarse");
    return abierta;
}

} // namespace

class FormRichTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test. Deleting the window nulls ventana_, so the next test's mostrar builds
    // a new window instead of reusing the old one. Deleting a null pointer does nothing.
    void cleanup() { delete ventana_; }

    void muestraLaAyudaEntregada() {
        FormRich* ayuda = abrir(ventana_, carpetasEntregadas());
        QCOMPARE(ayuda->windowTitle(), QStringLiteral("Informe"));
        QCOMPARE(botonSalir(*ayuda)->text(), QStringLiteral("Salir"));
        const QString texto = caja(*ayuda)->toPlainText();
        QVERIFY(texto.startsWith(QStringLiteral("Ayuda de Trazalia")));
        QVERIFY(texto.contains(QStringLiteral("Generación de ficheros GML")));
        QVERIFY(texto.contains(QStringLiteral("Número de parcelas excesitas")));
        // The plain text must not contain raw RTF control words, which shows the file was parsed
        // rather than shown as text.
        QVERIFY(!texto.contains(QStringLiteral("\\par")));
        QVERIFY(caja(*ayuda)->isReadOnly());
    }

    void muestraElFormato() {
        FormRich* ayuda = abrir(ventana_, carpetasEntregadas());
        const QTextDocument& documento = *caja(*ayuda)->document();
        const auto titulo = formatoDe(documento, QStringLiteral("Ayuda de Trazalia"));
        QVERIFY(titulo);
        QCOMPARE(titulo->fontWeight(), int(QFont::Bold));
        QCOMPARE(titulo->fontPointSize(), 18.0);
        // Only the first block is checked for centring, because the title is the help's first
        // paragraph.
        QCOMPARE(documento.begin().blockFormat().alignment(), Qt::AlignHCenter);
        const auto termino = formatoDe(documento, QStringLiteral("Importar dibujo"));
        QVERIFY(termino);
        QCOMPARE(termino->fontWeight(), int(QFont::Bold));
        QCOMPARE(termino->fontPointSize(), 10.0);
        const auto subtitulo = formatoDe(
            documento,
            QStringLiteral("Generación de ficheros GML de parcelas y edificios para el Catastro"));
        QVERIFY(subtitulo);
        QVERIFY(subtitulo->fontItalic());
        QCOMPARE(subtitulo->fontWeight(), int(QFont::Normal));
    }

    // After a bullet's or a number's tab, and after a table row's first cell, the text starts
    // where the paragraph's wrapped lines do.
    void lasVinetasYLasFilasAlinean() {
        FormRich* ayuda = abrir(ventana_, carpetasEntregadas());
        QTextDocument& documento = *caja(*ayuda)->document();
        documento.documentLayout()->documentSize(); // lays the whole help out
        int vinetas = 0;
        int numeros = 0;
        int filas = 0;
        for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
            const QString texto = bloque.text();
            const qreal sangria = bloque.blockFormat().textIndent();
            // indexOf returns -1 when there is no tab, so tras becomes 0. Otherwise tras is the
            // position just after the first tab.
            const int tras = texto.indexOf(QLatin1Char('\t')) + 1;
            // Only hanging-indent paragraphs are checked, meaning those with a tab and a negative
            // first-line indent.
            if (tras == 0 || sangria >= 0)
                continue;
            // This relies on the layout forced above. Without it the block might not have a first
            // line yet.
            const QTextLine primera = bloque.layout()->lineAt(0);
            // Subtracting the negative indent moves from the first line's start to where the
            // wrapped lines start. With x 10 and indent -20, the text after the tab must sit at
            // 30, within 1 px.
            QVERIFY2(qAbs(primera.cursorToX(tras) - (primera.x() - sangria)) <= 1,
                     qPrintable(texto));
            if (texto.startsWith(QStringLiteral("•")))
                ++vinetas;
            else if (texto.at(0).isDigit())
                ++numeros;
            else
                ++filas;
        }
        QVERIFY(vinetas > 20);
        // The number and row counts are exact for the shipped help. Bullets only have a lower
        // bound.
        QCOMPARE(numeros, 8);
        QCOMPARE(filas, 11);
    }

    void sinAyudaLaCajaQuedaVacia_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("crear");
        // Covers three cases: no file at all, an empty file, and a file whose content is not RTF.
        // Each case must leave the box blank while the window still opens.
        QTest::newRow("no existe") << QByteArray() << false;
        QTest::newRow("vacía") << QByteArray() << true;
        QTest::newRow("no es RTF") << QByteArray("Texto sin formato\r\n") << true;
    }

    void sinAyudaLaCajaQuedaVacia() {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, crear);
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        if (crear)
            escribirFichero(carpeta.filePath(QStringLiteral("AYUDA.rtf")), contenido);
        FormRich* ayuda = abrir(ventana_, {carpeta.path() + QLatin1Char('/')});
        QVERIFY(ayuda->isVisible());
        QVERIFY(caja(*ayuda)->document()->isEmpty());
        // Insetting by 4 px keeps the box's frame out of the count, so any dark pixel left inside
        // would be stray text.
        QCOMPARE(pixelesOscuros(ayuda->grab().toImage(),
                                caja(*ayuda)->geometry().adjusted(4, 4, -4, -4)),
                 0);
    }

    void buscaEnLasCarpetasEnOrden() {
        QTemporaryDir primera, segunda, tercera;
        // The first folder gets no file. The window must skip it, take the second folder's file
        // and never reach the third.
        escribirFichero(segunda.filePath(QStringLiteral("AYUDA.rtf")), "{\\rtf1 segunda}");
        escribirFichero(tercera.filePath(QStringLiteral("AYUDA.rtf")), "{\\rtf1 tercera}");
        FormRich* ayuda =
            abrir(ventana_, {primera.path() + QLatin1Char('/'), segunda.path() + QLatin1Char('/'),
                             tercera.path() + QLatin1Char('/')});
        QCOMPARE(caja(*ayuda)->toPlainText(), QStringLiteral("segunda"));
    }

    void esUnaSolaVentanaQueNoBloquea() {
        QWidget principal;
        principal.show();
        FormRich* primera = FormRich::mostrar(ventana_, carpetasEntregadas(), &principal);
        FormRich* segunda = FormRich::mostrar(ventana_, carpetasEntregadas(), &principal);
        // The second call finds ventana_ still pointing at the open window and returns it, so only
        // one FormRich exists under principal.
        QCOMPARE(segunda, primera);
        QCOMPARE(principal.findChildren<FormRich*>().size(), 1);
        QVERIFY(primera->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(primera));
        // No modal widget and an enabled principal show the help does not block the main window.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(principal.isEnabled());
        primera->close();
        // QTRY_VERIFY keeps polling until the window is destroyed and the QPointer clears itself.
        QTRY_VERIFY(ventana_.isNull());
    }

    void salirYLaCajaDeCierreCierranLaVentana_data() {
        QTest::addColumn<bool>("conBoton");
        QTest::newRow("Salir") << true;
        QTest::newRow("caja de cierre") << false;
    }

    void salirYLaCajaDeCierreCierranLaVentana() {
        QFETCH(bool, conBoton);
        FormRich* ayuda = abrir(ventana_, carpetasEntregadas());
        if (conBoton)
            QTest::mouseClick(botonSalir(*ayuda), Qt::LeftButton);
        else
            ayuda->close();
        QTRY_VERIFY(ventana_.isNull());
        // After closing, opening again must give a new visible window with the help loaded, not a
        // stale or empty one.
        FormRich* otra = abrir(ventana_, carpetasEntregadas());
        QVERIFY(otra->isVisible());
        QVERIFY(!caja(*otra)->document()->isEmpty());
    }

    void alCambiarDeTamanoLaCajaSeEstira_data() {
        QTest::addColumn<int>("anchoTwips");
        QTest::addColumn<int>("altoTwips");
        QTest::newRow("diseño") << 12570 << 8265;
        QTest::newRow("más alta") << 12570 << 12000;
        QTest::newRow("más ancha y baja") << 16000 << 5000;
        // At 96 DPI, 1500 twips is 100 px, which is below the 122 px that 1830 twips gives. The
        // expected box height is therefore clamped to 0 instead of going negative.
        QTest::newRow("más baja que el margen") << 9000 << 1500;
    }

    void alCambiarDeTamanoLaCajaSeEstira() {
        QFETCH(int, anchoTwips);
        QFETCH(int, altoTwips);
        FormRich* ayuda = abrir(ventana_, carpetasEntregadas());
        const QSize tamano(px(*ayuda, anchoTwips), px(*ayuda, altoTwips));
        ayuda->resize(tamano);
        // resize may be applied asynchronously by the window system, so the test polls until the
        // size lands.
        QTRY_COMPARE(ayuda->size(), tamano);
        // Only the box's height follows the window. Its x and width stay fixed: 36 px and 769 px
        // at 96 DPI.
        const QRect esperada(px(*ayuda, 540), 0, px(*ayuda, 11535),
                             std::max(0, tamano.height() - px(*ayuda, 1830)));
        QCOMPARE(caja(*ayuda)->geometry(), esperada);
        const QPushButton* salir = botonSalir(*ayuda);
        QCOMPARE(salir->size(), QSize(px(*ayuda, 1170), px(*ayuda, 720)));
        // The button keeps its fixed size and is centred horizontally by integer division. Its top
        // is a fixed distance above the window's bottom edge.
        QCOMPARE(salir->pos(),
                 QPoint((tamano.width() - salir->width()) / 2, tamano.height() - px(*ayuda, 1580)));
    }

    void abreCentradaEnLaPantalla() {
        FormRich* ayuda = abrir(ventana_, carpetasEntregadas());
        QCOMPARE(ayuda->size(), QSize(px(*ayuda, 12570), px(*ayuda, 8265)));
        const QPoint centro = ayuda->screen()->availableGeometry().center();
        // Up to 4 px of Manhattan distance is allowed between the frame's centre and the centre of
        // the available screen area. The message prints both points when the check fails.
        QVERIFY2((ayuda->frameGeometry().center() - centro).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("centro en %1,%2 de %3,%4")
                                .arg(ayuda->frameGeometry().center().x())
                                .arg(ayuda->frameGeometry().center().y())
                                .arg(centro.x())
                                .arg(centro.y())));
    }

    // What the user sees: letters in the box. TRAZALIA_CAPTURA names a PNG file to keep it.
    void laAyudaSeVe() {
        FormRich* ayuda = abrir(ventana_, carpetasEntregadas());
        const QImage imagen = ayuda->grab().toImage();
        // The capture is saved only when the variable is set, and a failed save fails the test.
        const QString destino = qEnvironmentVariable("TRAZALIA_CAPTURA");
        if (!destino.isEmpty())
            QVERIFY(imagen.save(destino));
        const QRect zona = caja(*ayuda)->geometry().adjusted(4, 4, -4, -4);
        // More than 1% of the inset area must be dark. For a 400 × 300 zone that means more than
        // 1200 pixels.
        QVERIFY(pixelesOscuros(imagen, zona) > zona.width() * zona.height() / 100);
    }

private:
    // The QPointer is shared with FormRich::mostrar, which reads it to reuse an open window. It
    // becomes null once the window is destroyed.
    QPointer<FormRich> ventana_;
};

QTEST_MAIN(FormRichTest)
#include "form_rich_test.moc"
