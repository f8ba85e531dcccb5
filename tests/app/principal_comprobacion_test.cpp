// The geometry check in the window: the button, the export that stops on errors, and a finding
// that leads to its spot.
#include "support/acciones_ventana.h"

#include "comprobacion/ventana_hallazgos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Sides 1-2 and 4-5 cross at (438010, 4462000).
constexpr const char* LAZO = "1 438000 4462000\n2 438020 4462000\n3 438020 4462020\n"
                             "4 438010 4462020\n5 438010 4461990\n6 438000 4461990\n";

// Looks the findings window up by object name among the main window's children. findChild returns
// null until that window exists.
VentanaHallazgos* ventanaHallazgos(VentanaPrueba& prueba) {
    return prueba.ventana().findChild<VentanaHallazgos*>(QStringLiteral("VentanaHallazgos"));
}

// Only meaningful once the findings window has been created, because the lookup goes through it.
QTableWidget* tabla(VentanaPrueba& prueba) {
    return ventanaHallazgos(prueba)->findChild<QTableWidget*>(QStringLiteral("TablaHallazgos"));
}

} // namespace

class PrincipalComprobacion : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;

private slots:
    // The Spanish locale makes numbers and messages use comma decimals and the wording the
    // assertions expect.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    // An error stops the export before its save dialog, with the findings in view.
    void unErrorDetieneElGml() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", "N X Y ..", escribirFichero(carpeta_, "lazo.txt", LAZO));
        prueba.control<QLineEdit>("TextRefCatastral")->setText(QStringLiteral("9872023VH5797S"));
        // The individual GML export runs the check first. With one error, no save dialog is
        // requested and a single error message is shown instead.
        pulsar(prueba, "GuardarI");
        const auto& dialogos = prueba.plataforma().dialogos;
        QVERIFY(dialogos.peticionesGuardar.empty());
        QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
        QVERIFY(dialogos.mensajes[0].texto.startsWith(
            QStringLiteral("La comprobación ha encontrado 1 error que el Catastro rechazaría")));
        QCOMPARE(dialogos.mensajes[0].icono, Icono::Error);
        QVERIFY(ventanaHallazgos(prueba)->isVisible());
        QCOMPARE(tabla(prueba)->rowCount(), 1);
        QCOMPARE(tabla(prueba)->item(0, 0)->text(), QStringLiteral("Error"));
        // Column 2 lists the four ends of the two crossing sides, and column 3 explains the
        // crossing.
        QCOMPARE(tabla(prueba)->item(0, 2)->text(), QStringLiteral("1, 2, 4, 5"));
        QCOMPARE(tabla(prueba)->item(0, 3)->text(),
                 QStringLiteral("El lado 1-2 del contorno cruza el lado 4-5."));
    }

    // Double-clicking a finding marks the rows of its points in the grid.
    void dobleClicMarcaLasFilasDeSusPuntos() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", "N X Y ..", escribirFichero(carpeta_, "lazo.txt", LAZO));
        pulsar(prueba, "Comprobar");
        // The window must be on screen before visualItemRect and the clicks can hit real cell
        // positions.
        QVERIFY(QTest::qWaitForWindowExposed(ventanaHallazgos(prueba)));
        QTableWidget* filas = tabla(prueba);
        QCOMPARE(filas->rowCount(), 1);
        QVERIFY(filasMarcadas(prueba).isEmpty());
        const QRect celda = filas->visualItemRect(filas->item(0, 3));
        // A plain click comes before the double-click, following the sequence of events a user
        // produces.
        QTest::mouseClick(filas->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(filas->viewport(), Qt::LeftButton, {}, celda.center());
        // The marked rows are the grid rows of points 1, 2, 4 and 5, the ones named in the
        // finding.
        QCOMPARE(filasMarcadas(prueba), (QList<int>{1, 2, 4, 5}));
        capturarSiSePide(prueba.ventana(), "TRAZALIA_CAPTURA_COMPROBACION");
        capturarSiSePide(*ventanaHallazgos(prueba), "TRAZALIA_CAPTURA_HALLAZGOS");
    }
};

QTEST_MAIN(PrincipalComprobacion)
#include "principal_comprobacion_test.moc"
