// The picture of the window that the program takes and ends with when TRAZALIA_CAPTURA asks.
#include "programa/captura_arranque.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class CapturaArranqueTest : public QObject {
    Q_OBJECT

private slots:
    void capturaLaVentanaYTermina_data();
    void capturaLaVentanaYTermina();
};

void CapturaArranqueTest::capturaLaVentanaYTermina_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("guardada");

    QTest::newRow("guardada") << QStringLiteral("captura.png") << 0 << true;
    // A destination in a missing folder cannot be saved: the program ends with code 1 and no image
    // is left.
    QTest::newRow("carpeta que no existe") << QStringLiteral("no/existe/captura.png") << 1 << false;
}

void CapturaArranqueTest::capturaLaVentanaYTermina() {
    QFETCH(QString, nombre);
    QFETCH(int, codigo);
    QFETCH(bool, guardada);
    QTemporaryDir carpeta;
    const QString destino = carpeta.filePath(nombre);
    // The variable is set before the call, since it is what asks for the capture and names the
    // destination.
    qputenv("TRAZALIA_CAPTURA", destino.toLocal8Bit());

    QWidget ventana;
    ventana.resize(320, 200);
    QPalette colores = ventana.palette();
    // A solid, known colour lets one pixel check that the saved picture is the window.
    colores.setColor(QPalette::Window, Qt::darkCyan);
    ventana.setPalette(colores);
    ventana.setAutoFillBackground(true);
    ventana.show();
    capturarYSalirSiSePide(ventana);

    // The event loop returns the code that the capture ended the program with.
    QCOMPARE(QApplication::exec(), codigo);
    const QImage captura(destino);
    QCOMPARE(!captura.isNull(), guardada);
    if (guardada) {
        // The image is in device pixels, so its size is the window size times the pixel ratio.
        QCOMPARE(captura.size(), ventana.size() * ventana.devicePixelRatio());
        QCOMPARE(captura.pixelColor(10, 10), QColor(Qt::darkCyan));
    }
}

QTEST_MAIN(CapturaArranqueTest)
#include "captura_arranque_test.moc"
