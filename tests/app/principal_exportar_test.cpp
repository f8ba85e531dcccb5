// From an imported parcel to the GML files handed to the cadastre.
#include "support/acciones_ventana.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Types the name the export uses into the reference box, enabling the box first;
// individualConLaReferenciaPropuesta shows the window then offers this text as the initial file
// name.
void nombrar(VentanaPrueba& prueba, const QString& nombre) {
    auto* caja = prueba.control<QLineEdit>("TextRefCatastral");
    caja->setEnabled(true);
    caja->setText(nombre);
}

// What the official schemas say of a file: "OK <file>" or the reasons it is not valid.
QString validar(const QString& ruta) {
    // Runs the external checker with the two options and the file as its last argument, and
    // returns only what it printed on standard output.
    QProcess validador;
    validador.start(QStringLiteral(TRAZALIA_VALIDACION "/tools/validar-gml"),
                    {QStringLiteral("--rules"), QStringLiteral("--sede"), ruta});
    validador.waitForFinished(60000);
    return QString::fromUtf8(validador.readAllStandardOutput()).trimmed();
}

// nxy_cr.txt lies in the Canaries, and the export starts in zone 30: the check warns of it, and
// the user goes on.
const QString AVISO_DE_HUSO = QStringLiteral(
    "La comprobación ha encontrado 1 aviso (en la ventana de la comprobación). ¿Generar el GML "
    "igualmente?");

// Gathers every message the platform's dialogs have shown, in the order shown, so a test can
// compare the whole sequence at once.
QStringList textosMostrados(VentanaPrueba& prueba) {
    QStringList textos;
    for (const MensajeMostrado& m : prueba.plataforma().dialogos.mensajes)
        textos << m.texto;
    return textos;
}

} // namespace

class PrincipalExportar : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> carpeta_;

    // Every path a test hands to the save dialog lies in the folder made for that test.
    QString salida(const QString& nombre) const { return carpeta_->filePath(nombre); }

private slots:
    void init() {
        // init runs before each test, so each one starts with a new, empty folder;
        // cancelarNoEscribeNiAvisa depends on that when it expects no files at all.
        carpeta_ = std::make_unique<QTemporaryDir>();
        QVERIFY(carpeta_->isValid());
    }

    void individualConLaReferenciaPropuesta() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", {}, fixture("puntos/nxy_cr.txt"));
        nombrar(prueba, QStringLiteral("9872023VH5797S"));
        auto& dialogos = prueba.plataforma().dialogos;
        // The queued path is the answer the next save dialog gets; the name is given without an
        // extension.
        dialogos.ficherosGuardar.push_back(salida("9872023VH5797S"));
        QTest::mouseClick(prueba.control<QPushButton>("GuardarI"), Qt::LeftButton);

        QCOMPARE(dialogos.peticionesGuardar.size(), std::size_t{1});
        const PeticionFichero& peticion = dialogos.peticionesGuardar[0];
        QCOMPARE(peticion.titulo,
                 QStringLiteral("Introduce un nombre para salvar archivo GML sin extensión"));
        QCOMPARE(peticion.nombreInicial, QStringLiteral("9872023VH5797S"));
        // The zone warning comes before the success message because the check runs before the file
        // is written.
        QCOMPARE(textosMostrados(prueba), (QStringList{AVISO_DE_HUSO, "GML de parcela creado"}));
        // The window adds ".Gml" to the chosen name: "9872023VH5797S" becomes
        // "9872023VH5797S.Gml".
        const QString escrito = salida("9872023VH5797S.Gml");
        QVERIFY(QFile::exists(escrito));
        QCOMPARE(validar(escrito), QStringLiteral("OK ") + escrito);
        QFile fichero(escrito);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        const QByteArray contenido = fichero.readAll();
        QVERIFY(contenido.contains("ES.SDGC.CP.9872023VH5797S"));
        // The window writes the delivery form, the one the cadastre's Sede takes.
        QVERIFY(contenido.contains("\r\n<gml:FeatureCollection gml:id=\"ES.SDGC.CP\" "));
        QVERIFY(contenido.contains("\r\n   <gml:featureMember>\r\n"));
        QVERIFY(!contenido.contains("timeStamp"));
        // EPSG 25830 is ETRS89 UTM zone 30, the zone the export starts in, although the points lie
        // in the Canaries.
        QVERIFY(contenido.contains("srsName=\"urn:ogc:def:crs:EPSG::25830\""));
    }

    void generalDeVariasParcelas() {
        VentanaPrueba prueba;
        importar(prueba, "DXF", {}, fixture("dxf/r2000_3parcelas.dxf"));
        auto& conjunto = prueba.ventana().conjunto();
        for (int i = 1; i <= 3; ++i) {
            // Each parcel is named by an identifier rather than a reference; "FINCA1" to "FINCA3"
            // contain no blank, so the name check lets them through.
            conjunto.parcela(i).esRefCatastral = false;
            conjunto.parcela(i).identificativo = "FINCA" + std::to_string(i);
        }
        prueba.plataforma().dialogos.ficherosGuardar.push_back(salida("linde.gml"));
        QTest::mouseClick(prueba.control<QPushButton>("Guardar"), Qt::LeftButton);
        QCOMPARE(textosMostrados(prueba), QStringList{"GML de parcelas creado"});
        QCOMPARE(prueba.control<QPushButton>("Guardar")->toolTip(),
                 QStringLiteral("Generar un único Gml de todas las parcelas"));
        // The name chosen was "linde.gml", and the file is written as "linde.Gml".
        const QString escrito = salida("linde.Gml");
        QCOMPARE(validar(escrito), QStringLiteral("OK ") + escrito);
        // On a file system that ignores case, both names are the same file, which is why the
        // canonical paths are compared; elsewhere no lowercase file may exist.
        QVERIFY(!QFile::exists(salida("linde.gml")) ||
                QFileInfo(salida("linde.gml")).canonicalFilePath() ==
                    QFileInfo(escrito).canonicalFilePath());
    }

    // Each row breaks parcel 2 in one way: a 13-character reference, no name at all, or an
    // identifier containing a blank.
    void comprobacionesAntesDeEscribir_data() {
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<bool>("identificativo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("referencia de 13") << "9872023VH5797" << false
                                          << "Referencia catastral con menor o mayor número de "
                                             "caracteres de los indicados";
        QTest::newRow("sin nombre") << "" << true
                                    << "Introduzca una referencia catastral o identificativo de "
                                       "parcela";
        QTest::newRow("identificativo con blanco")
            << "Finca 2" << true
            << "La parcela 2 tiene en su nombre un carácter que el GML no admite: \" \"";
    }

    void comprobacionesAntesDeEscribir() {
        QFETCH(QString, referencia);
        QFETCH(bool, identificativo);
        QFETCH(QString, mensaje);
        VentanaPrueba prueba;
        importar(prueba, "DXF", {}, fixture("dxf/r2000_3parcelas.dxf"));
        auto& conjunto = prueba.ventana().conjunto();
        for (int i = 1; i <= 3; ++i) {
            // All three parcels first get valid 14-character references, "9872021VH5797S" to
            // "9872023VH5797S", so that only parcel 2 fails.
            conjunto.parcela(i).esRefCatastral = true;
            conjunto.parcela(i).refCatastral = "987202" + std::to_string(i) + "VH5797S";
        }
        auto& segunda = conjunto.parcela(2);
        segunda.esRefCatastral = !identificativo;
        (identificativo ? segunda.identificativo : segunda.refCatastral) = referencia.toStdString();
        // In the "sin nombre" row the reference is cleared as well, leaving parcel 2 with neither
        // a reference nor an identifier.
        if (identificativo && referencia.isEmpty())
            segunda.refCatastral.clear();
        QTest::mouseClick(prueba.control<QPushButton>("Guardar"), Qt::LeftButton);
        QCOMPARE(textosMostrados(prueba), QStringList{mensaje});
        // Each failure is reported before any save dialog is requested.
        QVERIFY(prueba.plataforma().dialogos.peticionesGuardar.empty());
    }

    void sinPuntosNoHayGml() {
        VentanaPrueba prueba;
        nombrar(prueba, QStringLiteral("9872023VH5797S"));
        for (const char* boton : {"Guardar", "GuardarI"}) {
            auto* pulsado = prueba.control<QPushButton>(boton);
            // With nothing imported, the buttons are enabled by hand so the clicks reach their
            // handlers; each click shows the same message, hence two copies.
            pulsado->setEnabled(true);
            QTest::mouseClick(pulsado, Qt::LeftButton);
        }
        QCOMPARE(textosMostrados(prueba),
                 (QStringList{"Es necesario cargar un fichero de Puntos o Dxf",
                              "Es necesario cargar un fichero de Puntos o Dxf"}));
    }

    void cancelarNoEscribeNiAvisa() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", {}, fixture("puntos/nxy_cr.txt"));
        nombrar(prueba, QStringLiteral("9872023VH5797S"));
        // An empty answer acts like cancelling the save dialog. The zone warning has already been
        // shown, but nothing is written and no success message follows.
        prueba.plataforma().dialogos.ficherosGuardar.push_back(std::nullopt);
        QTest::mouseClick(prueba.control<QPushButton>("GuardarI"), Qt::LeftButton);
        QCOMPARE(textosMostrados(prueba), QStringList{AVISO_DE_HUSO});
        QVERIFY(QDir(carpeta_->path()).entryList(QDir::Files).isEmpty());
    }

    void carpetaQueNoExisteDaUnError() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", {}, fixture("puntos/nxy_cr.txt"));
        nombrar(prueba, QStringLiteral("9872023VH5797S"));
        // The folder "no-existe" is never created, so writing fails.
        prueba.plataforma().dialogos.ficherosGuardar.push_back(salida("no-existe/linde.gml"));
        QTest::mouseClick(prueba.control<QPushButton>("GuardarI"), Qt::LeftButton);
        const QStringList textos = textosMostrados(prueba);
        QCOMPARE(textos.size(), 2);
        // The first message is the zone warning; the second must begin with "Error. ".
        QVERIFY2(textos[1].startsWith(QStringLiteral("Error. ")), qPrintable(textos[1]));
    }

    void edificioDeLaParcelaActual() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", {}, fixture("puntos/nxy_cr.txt"));
        nombrar(prueba, QStringLiteral("9872023VH5797S"));
        // In building mode the individual button is disabled, and the general one is relabelled
        // and used for the building.
        QTest::mouseClick(prueba.control<QRadioButton>("OptionEdificio"), Qt::LeftButton);
        QVERIFY(!prueba.control<QPushButton>("GuardarI")->isEnabled());
        auto* general = prueba.control<QPushButton>("Guardar");
        QCOMPARE(general->text(), QStringLiteral("GML edificio"));
        prueba.plataforma().dialogos.ficherosGuardar.push_back(salida("casa"));
        QTest::mouseClick(general, Qt::LeftButton);
        QCOMPARE(textosMostrados(prueba), (QStringList{AVISO_DE_HUSO, "GML edificio creado"}));
        QCOMPARE(general->toolTip(), QStringLiteral("Generar Gml de edificio"));
        const QString escrito = salida("casa.Gml");
        QCOMPARE(validar(escrito), QStringLiteral("OK ") + escrito);
    }

    void datosDeEdificioSoloEnModoEdificio() {
        VentanaPrueba prueba;
        // BotonEdificio without building mode only shows the message.
        QTest::mouseClick(prueba.control<QPushButton>("BotonEdificio"), Qt::LeftButton);
        QCOMPARE(textosMostrados(prueba),
                 QStringList{"Debe seleccionar primero la opción de edificio arriba"});
    }
};

QTEST_MAIN(PrincipalExportar)
#include "principal_exportar_test.moc"
