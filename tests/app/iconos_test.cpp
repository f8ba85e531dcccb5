/*
 * Checks iconoDe, which turns a control's object name into the icon its button shows. Each listed
 * button must give a non-null icon that draws at 24×24 with some, but not all, of its pixels
 * visible, and no two buttons may draw the same pixels. A name in another case must draw as the
 * exact name does. Unknown names, controls without a picture, the empty name, and names with an
 * extension, a path or blanks must give a null icon. The helpers turn icons into images of one
 * fixed size and format so that drawings can be compared pixel for pixel or byte for byte.
 */
#include "iconos/iconos.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QtTest>

namespace {

// Every button of the main window that shows a picture, spelled as its object name.
const QStringList botonesConIcono = {
    "BotonSubir",      "BotonBajar",     "BotonInsertar", "BotonEditar",     "BotonEliminar",
    "BotonSeleccion",  "BotonBloque",    "BotonCortar",   "BotonCopiar",     "BotonPegar",
    "BotonInvertir",   "BotonRenumerar", "Interseccion",  "BotonCargar",     "BotonImprimir",
    "Exportar",        "BotonDxf",       "BotonGuardar",  "BotonSuperficie", "Copy",
    "EliminarIslas",   "VerIslas",       "BotonAyuda",    "Abrir",           "AbrirIsla",
    "CargarRga",       "BotonGrabarRGA", "Guardar",       "GuardarI",        "BotonSalir",
    "EliminarParcela", "BotonFusionar",  "BotonAgregar",  "BotonEdificio",   "BotonDeshacer",
    "BotonRehacer"};

QImage dibujo(const QIcon& icono) {
    // Rendering at a fixed size and converting to ARGB32 gives every image here the same size and
    // byte layout, so two equal drawings also have equal bytes whatever format the pixmap came in.
    return icono.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

int pixelesVisibles(const QImage& imagen) {
    // Any alpha above zero counts as visible: a fully transparent icon gives 0 and a fully opaque
    // one gives 24 × 24 = 576.
    int visibles = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            visibles += qAlpha(imagen.pixel(x, y)) > 0 ? 1 : 0;
    return visibles;
}

} // namespace

class IconosTest : public QObject {
    Q_OBJECT

private slots:
    void iconoDe_dibujaCadaBoton_data();
    void iconoDe_dibujaCadaBoton();
    void iconoDe_botonesDistintosTienenDibujosDistintos();
    void iconoDe_ignoraMayusculas_data();
    void iconoDe_ignoraMayusculas();
    void iconoDe_sinDibujoDaIconoNulo_data();
    void iconoDe_sinDibujoDaIconoNulo();
};

void IconosTest::iconoDe_dibujaCadaBoton_data() {
    QTest::addColumn<QString>("control");
    // One row per button, named after the control so that a failure names it.
    for (const QString& control : botonesConIcono)
        QTest::newRow(qPrintable(control)) << control;
}

void IconosTest::iconoDe_dibujaCadaBoton() {
    QFETCH(QString, control);
    const QIcon icono = iconoDe(control);
    QVERIFY(!icono.isNull());
    const QImage imagen = dibujo(icono);
    QCOMPARE(imagen.size(), QSize(24, 24));
    // A picture must neither vanish nor fill its whole square.
    const int visibles = pixelesVisibles(imagen);
    // At least 25 of the 576 pixels, which is more than a single row's worth, and fewer than all
    // of them, so an empty drawing and a filled square both fail.
    QVERIFY2(visibles > 24, qPrintable(QString::number(visibles)));
    QVERIFY2(visibles < 24 * 24, qPrintable(QString::number(visibles)));
}

void IconosTest::iconoDe_botonesDistintosTienenDibujosDistintos() {
    QSet<QByteArray> vistos;
    for (const QString& control : botonesConIcono) {
        const QImage imagen = dibujo(iconoDe(control));
        // Because dibujo fixes the size and the format, equal byte arrays mean equal drawings; a
        // repeat fails naming the later control of the pair.
        const QByteArray pixeles(reinterpret_cast<const char*>(imagen.constBits()),
                                 imagen.sizeInBytes());
        QVERIFY2(!vistos.contains(pixeles), qPrintable(control));
        vistos.insert(pixeles);
    }
}

void IconosTest::iconoDe_ignoraMayusculas_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("mismoDibujoQue");

    // Each row pairs a name in another case with the exact name from the button list.
    QTest::newRow("minúsculas") << "botonsubir"
                                << "BotonSubir";
    QTest::newRow("mayúsculas") << "BOTONGRABARRGA"
                                << "BotonGrabarRGA";
    QTest::newRow("mezcla") << "gUARDARi"
                            << "GuardarI";
}

void IconosTest::iconoDe_ignoraMayusculas() {
    QFETCH(QString, control);
    QFETCH(QString, mismoDibujoQue);
    const QIcon icono = iconoDe(control);
    QVERIFY(!icono.isNull());
    // Comparing rendered images instead of QIcon objects lets two separately built icons of one
    // drawing pass.
    QCOMPARE(dibujo(icono), dibujo(iconoDe(mismoDibujoQue)));
}

void IconosTest::iconoDe_sinDibujoDaIconoNulo_data() {
    QTest::addColumn<QString>("control");

    // Besides case, nothing else is forgiven: blanks are not trimmed, and an extension or a path
    // does not match the plain name.
    QTest::newRow("botón desconocido") << "BotonInexistente";
    QTest::newRow("control sin dibujo") << "ComboParcelas";
    QTest::newRow("vacío") << "";
    QTest::newRow("con extensión") << "Abrir.svg";
    QTest::newRow("ruta relativa") << "../iconos/abrir";
    QTest::newRow("con blancos") << " Abrir ";
}

void IconosTest::iconoDe_sinDibujoDaIconoNulo() {
    QFETCH(QString, control);
    QVERIFY(iconoDe(control).isNull());
}

QTEST_MAIN(IconosTest)
#include "iconos_test.moc"
