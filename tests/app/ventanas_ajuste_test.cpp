// Every window as a person sees it at the screen density and lettering the run is given: each
// text whole in its control, no control over another. TRAZALIA_CAPTURAS names a folder to keep
// the pictures in.
#include "support/acciones_ventana.h"
#include "support/ajuste_textos.h"

#include "ayuda/form_rich.h"
#include "comprobacion/ventana_hallazgos.h"
#include "edicion/form_fusionar.h"
#include "edicion/form_interseccion.h"
#include "edicion/form_ref_islas.h"
#include "edificio/form_edificio.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A window shown and waited for, whatever it is.
std::unique_ptr<QWidget> mostrada(std::unique_ptr<QWidget> ventana) {
    // Blocks until the window is exposed so the geometry checks see laid-out controls; a window
    // that never appears ends the run.
    ventana->show();
    if (!QTest::qWaitForWindowExposed(ventana.get()))
        qFatal("La ventana %s no llegó a mostrarse", qPrintable(ventana->objectName()));
    return ventana;
}

// A document of three parcels from a drawing, the current one with an island, as the modal
// windows find it.
trazalia::ConjuntoParcelas& documentoConIslas(VentanaPrueba& prueba) {
    importar(prueba, QStringLiteral("DXF"), {},
             fixture(QStringLiteral("dxf/r12_parcelas_islas_ISLA.dxf")));
    trazalia::ConjuntoParcelas& conjunto = prueba.ventana().conjunto();
    trazalia::Parcela& parcela = conjunto.actual();
    // When the current parcel came without islands, its first three points are copied in as an
    // island, so the modal windows always have one to show.
    if (parcela.islas.empty()) {
        // at throws when the parcel has fewer than three points.
        parcela.puntosIslas = {parcela.puntos.at(0), parcela.puntos.at(1), parcela.puntos.at(2)};
        parcela.islas = {{1, 3, "ISLA1"}};
    }
    return conjunto;
}

// Every grid shows its column titles, and its columns whole without a horizontal bar.
void comprobarRejillas(const QWidget& ventana, const QString& nombre) {
    // Hidden grids are skipped; each visible one must fit all its columns without a horizontal bar
    // and must show its header.
    for (const QTableView* rejilla : ventana.findChildren<QTableView*>()) {
        if (!rejilla->isVisible())
            continue;
        const QString cual = nombre + u'/' + rejilla->objectName();
        QVERIFY2(!rejilla->horizontalScrollBar()->isVisible(), qPrintable(cual));
        QVERIFY2(rejilla->horizontalHeader()->isVisible(), qPrintable(cual));
        for (int c = 0; c < rejilla->model()->columnCount(); ++c) {
            const QString titulo = rejilla->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(!titulo.trimmed().isEmpty(), qPrintable(cual));
            const QHeaderView* titulos = rejilla->horizontalHeader();
            // A title needs its text width plus the header margin on both sides; e.g. a 60 px
            // title with a 4 px margin needs a column of at least 68 px.
            const int necesita =
                titulos->fontMetrics().horizontalAdvance(titulo) +
                2 * titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos);
            QVERIFY2(rejilla->columnWidth(c) >= necesita,
                     qPrintable(cual + QStringLiteral(": ") + titulo));
        }
    }
}

void comprobarVentana(QWidget& ventana, const QString& nombre) {
    // The picture is saved first, so it is kept even when a check below fails.
    guardarCaptura(ventana, nombre);
    const QStringList recortados = textosRecortados(ventana);
    // QVERIFY2 returns only from this helper, so a failure here skips the later checks, and the
    // failure is still reported for the calling test.
    QVERIFY2(recortados.isEmpty(),
             qPrintable(nombre + QStringLiteral(": ") + recortados.join(QStringLiteral("; "))));
    const QStringList solapados = controlesSolapados(ventana);
    QVERIFY2(solapados.isEmpty(),
             qPrintable(nombre + QStringLiteral(": ") + solapados.join(QStringLiteral("; "))));
    comprobarRejillas(ventana, nombre);
}

using Abridor = std::function<std::unique_ptr<QWidget>(VentanaPrueba&)>;

} // namespace

Q_DECLARE_METATYPE(Abridor)

class VentanasAjuste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Every window created afterward formats numbers and dates for Spanish (Spain).
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        // Logs this run's density and font family; each VentanaPrueba here is a temporary with its
        // own folder and window.
        qInfo("Densidad %d ppp, letra %s", VentanaPrueba().ventana().logicalDpiX(),
              qPrintable(QFontInfo(VentanaPrueba().ventana().font()).family()));
    }

    // The main window in each of its looks: empty, with a drawing, in building mode.
    void ventanaPrincipal_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("dibujo");
        QTest::addColumn<bool>("edificio");
        // An empty dibujo skips the import; the data tag also names the picture, e.g.
        // Principal-edificio.
        QTest::newRow("vacia") << QString() << QString() << false;
        QTest::newRow("con-dibujo") << "DXF"
                                    << "dxf/r12_parcelas_islas_ISLA.dxf" << false;
        QTest::newRow("edificio") << "DXF"
                                  << "dxf/r12_1parcela.dxf" << true;
    }

    void ventanaPrincipal() {
        QFETCH(QString, tipo);
        QFETCH(QString, dibujo);
        QFETCH(bool, edificio);
        VentanaPrueba prueba;
        if (!dibujo.isEmpty())
            importar(prueba, tipo, {}, fixture(dibujo));
        if (edificio)
            QTest::mouseClick(prueba.control<QRadioButton>("OptionEdificio"), Qt::LeftButton);
        comprobarVentana(prueba.ventana(), QStringLiteral("Principal-") +
                                               QString::fromLatin1(QTest::currentDataTag()));
    }

    void ventanasDelPrograma_data() {
        QTest::addColumn<Abridor>("abrir");
        QTest::newRow("FormEdificio") << Abridor([](VentanaPrueba& prueba) {
            auto& conjunto = documentoConIslas(prueba);
            // The document is marked as in building editing before FormEdificio is built over it.
            conjunto.editandoEdificio = true;
            return mostrada(std::make_unique<FormEdificio>(
                prueba.plataforma().plataforma(), conjunto, QStringLiteral("9872023VH5797S"),
                QStringLiteral("ETRS89 HUSO 30")));
        });
        QTest::newRow("FormFusionar") << Abridor([](VentanaPrueba& prueba) {
            return mostrada(std::make_unique<FormFusionar>(prueba.plataforma().plataforma(),
                                                           documentoConIslas(prueba)));
        });
        QTest::newRow("FormInterseccion") << Abridor([](VentanaPrueba& prueba) {
            return mostrada(std::make_unique<FormInterseccion>(prueba.plataforma().plataforma(),
                                                               documentoConIslas(prueba)));
        });
        QTest::newRow("FormRefIslas") << Abridor([](VentanaPrueba& prueba) {
            return mostrada(std::make_unique<FormRefIslas>(prueba.plataforma().plataforma(),
                                                           documentoConIslas(prueba), 2));
        });
        QTest::newRow("FormRich") << Abridor([](VentanaPrueba&) {
            return mostrada(
                std::make_unique<FormRich>(QStringList{QStringLiteral(TRAZALIA_SHIPPED "/")}));
        });
        QTest::newRow("VentanaHallazgos") << Abridor([](VentanaPrueba&) {
            auto ventana = std::make_unique<VentanaHallazgos>();
            // A single error finding gives the grid a row to lay out.
            ventana->mostrar(
                {trazalia::hallazgoDe(trazalia::Gravedad::Error, 1, {"3", "4"}, {440000, 4470000},
                                      "Dos lados de la parcela se cruzan")});
            return mostrada(std::move(ventana));
        });
    }

    void ventanasDelPrograma() {
        QFETCH(Abridor, abrir);
        VentanaPrueba prueba;
        // ventana is declared after prueba, so it is destroyed first, before the document it was
        // handed goes away with prueba.
        std::unique_ptr<QWidget> ventana = abrir(prueba);
        comprobarVentana(*ventana, QString::fromLatin1(QTest::currentDataTag()));
    }

    // The listing's preview, opened from the print button's menu as the user does.
    void vistaPreviaDelListado() {
        VentanaPrueba prueba;
        documentoConIslas(prueba);
        // With the queue empty the double would give the same empty text, so this only makes the
        // input box's answer explicit.
        prueba.plataforma().dialogos.textos.push_back(QString());
        bool vista = false;
        // The callback receives the modal window when it opens; vista records whether it was the
        // preview.
        alAbrirseModal([&](QWidget& ventana) {
            vista = ventana.objectName() == QStringLiteral("VistaPreviaListado");
            // Every command of its bar shows, none folded away behind the bar's arrow.
            auto* barra = ventana.findChild<QToolBar*>(QStringLiteral("BarraVistaPrevia"));
            // A failing QVERIFY2 here returns only from the lambda, so the test's own
            // QVERIFY(vista) still runs.
            for (QAction* accion : barra->actions()) {
                if (!accion->isSeparator())
                    QVERIFY2(barra->widgetForAction(accion)->isVisible(),
                             qPrintable(accion->text()));
            }
            comprobarVentana(ventana, QStringLiteral("VistaPreviaListado"));
        });
        auto* imprimir = prueba.control<QWidget>("BotonImprimir");
        // The preview is reached by triggering the action named VistaPreviaListado among the print
        // button's children.
        imprimir->findChild<QAction*>(QStringLiteral("VistaPreviaListado"))->trigger();
        // Fails when the callback never ran or was handed some other window.
        QVERIFY(vista);
    }
};

QTEST_MAIN(VentanasAjuste)
#include "ventanas_ajuste_test.moc"
