// Where the settings file lives and how a save treats the file already there.
#include "programa/almacen_ajustes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

QByteArray leer(const QString& ruta) {
    QFile fichero(ruta);
    // A missing or unreadable file reads as empty, so a comparison fails instead of the test
    // stopping.
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

} // namespace

class AlmacenAjustesTest : public QObject {
    Q_OBJECT

private slots:
    void rutaDelProgramaTerminaEnUnaSolaBarra_data() {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("ruta");
        // The root keeps its single slash; any other folder ends in exactly one slash, whether or
        // not it had one.
        QTest::newRow("raiz") << "/"
                              << "/";
        QTest::newRow("sin barra") << "/opt/trazalia"
                                   << "/opt/trazalia/";
        QTest::newRow("con barra") << "/opt/trazalia/"
                                   << "/opt/trazalia/";
    }

    void rutaDelProgramaTerminaEnUnaSolaBarra() {
        QFETCH(QString, carpeta);
        QFETCH(QString, ruta);
        QCOMPARE(rutaPrograma(carpeta), ruta);
    }

    void carpetaEscribibleGuardaJuntoAlPrograma() {
        QTemporaryDir programa;
        // The second argument is the configuration folder; the tests below show that it takes the
        // file only when the program's folder cannot.
        const AlmacenAjustes almacen(rutaPrograma(programa.path()), programa.filePath("config"));
        QCOMPARE(almacen.ruta(), programa.filePath("Version.ver"));
        QVERIFY(!almacen.existe());
        QCOMPARE(almacen.leerAlArrancar(), trazalia::Ajustes{});
        // A first start-up read on a fresh folder gives the default settings and leaves a six-byte
        // file of zeros.
        QCOMPARE(leer(almacen.ruta()), QByteArray(6, '\0'));
    }

    void carpetaQueNoSePuedeEscribirLlevaLosAjustesALaConfiguracion() {
        QTemporaryDir raiz;
        const QString programa = raiz.filePath("programa");
        QVERIFY(QDir().mkpath(programa));
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::ExeOwner);
        // Permissions do not bind the superuser, so this case cannot be exercised then.
        if (QFileInfo(programa).isWritable())
            QSKIP("running as root: every folder can be written");
        const QString config = raiz.filePath("config/trazalia");
        const AlmacenAjustes almacen(rutaPrograma(programa), config);
        QCOMPARE(almacen.ruta(), config + "/Version.ver");
        const trazalia::Ajustes ajustes{"DXF", "X,Y", "ETRS89 HUSO 31"};
        QVERIFY(almacen.guardar(ajustes));
        // A second store built from the same folders finds the saved file, so the choice of
        // location repeats.
        QCOMPARE(AlmacenAjustes(rutaPrograma(programa), config).leer(), ajustes);
        // Write permission is given back so that the temporary folder can be removed.
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void programaSinCarpetaPropiaTambienUsaLaConfiguracion() {
        QTemporaryDir raiz;
        const QString config = raiz.filePath("config/trazalia");
        // A program folder that does not exist cannot take the file either.
        const AlmacenAjustes almacen(rutaPrograma(raiz.filePath("no-existe")), config);
        QCOMPARE(almacen.ruta(), config + "/Version.ver");
        QVERIFY(almacen.guardar({"TXT", "", ""}));
        QCOMPARE(almacen.leer().TipoFichero, std::string("TXT"));
    }

    void guardarConservaLaColaDeUnFicheroMasLargo() {
        QTemporaryDir programa;
        const AlmacenAjustes almacen(rutaPrograma(programa.path()), programa.filePath("config"));
        QVERIFY(almacen.guardar({"TXT", "N,X,Y,Z,C", "REGCAN95 HUSO 28"}));
        const QByteArray largo = leer(almacen.ruta());
        QVERIFY(almacen.guardar({"DXF", "", ""}));
        const QByteArray corto = leer(almacen.ruta());
        // A shorter save overwrites only the start of the file, so the size stays that of the
        // longer save.
        QCOMPARE(corto.size(), largo.size());
        QCOMPARE(corto.left(10), QByteArray("\x03\0D\0X\0F\0\0\0", 10));
        // From byte 12 on, the bytes are still those of the longer save.
        QCOMPARE(corto.mid(12), largo.mid(12));
        // The leftover tail does not show in what is read back.
        QCOMPARE(almacen.leer(), (trazalia::Ajustes{"DXF", "", ""}));
        // The save leaves no temporary or backup file beside the settings file.
        QCOMPARE(QDir(programa.path()).entryList(QDir::Files), QStringList{"Version.ver"});
    }
};

QTEST_MAIN(AlmacenAjustesTest)
#include "almacen_ajustes_test.moc"
