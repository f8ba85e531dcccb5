// What the package gives the desktop: the project file type as the desktop's MIME database
// reads it, icons that draw, and a menu entry, file type, icons and software-centre entry that
// name one another.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString TIPO_PROYECTO = QStringLiteral("application/x-trazalia-rga");

QString empaquetado(const QString& nombre) {
    return QStringLiteral(TRAZALIA_PACKAGING "/") + nombre;
}

QByteArray contenido(const QString& ruta) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        qFatal("No se puede leer %s", qPrintable(ruta));
    return fichero.readAll();
}

// The value of a key of the .desktop file's main group, as a list when it has semicolons.
QStringList valorEscritorio(const QString& clave) {
    for (const QByteArray& linea :
         contenido(empaquetado(QStringLiteral("trazalia.desktop"))).split('\n'))
        if (linea.startsWith(clave.toUtf8() + '='))
            return QString::fromUtf8(linea.mid(clave.size() + 1))
                .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return {};
}

// The text of every element of that name in the software-centre entry.
QStringList textosMetainfo(const QString& elemento) {
    QXmlStreamReader xml(
        contenido(empaquetado(QStringLiteral("es.trazalia.Trazalia.metainfo.xml"))));
    QStringList textos;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == elemento)
            textos.append(xml.readElementText());
    return textos;
}

} // namespace

class EscritorioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tipoDeFichero_porLaExtensionEnCualquierCaso_data();
    void tipoDeFichero_porLaExtensionEnCualquierCaso();
    void iconos_seDibujan_data();
    void iconos_seDibujan();
    void ficheros_seNombranEntreSi();

private:
    QTemporaryDir datos_;
};

// The MIME database is built from the package's file by the desktop's own tool, in a data
// folder of the test's, before Qt first reads one.
void EscritorioTest::initTestCase() {
    const QString paquetes = datos_.filePath(QStringLiteral("mime/packages"));
    QVERIFY(QDir().mkpath(paquetes));
    QVERIFY(QFile::copy(empaquetado(QStringLiteral("trazalia.xml")),
                        paquetes + QStringLiteral("/trazalia.xml")));
    QProcess herramienta;
    herramienta.start(QStringLiteral("update-mime-database"),
                      {datos_.filePath(QStringLiteral("mime"))});
    QVERIFY2(herramienta.waitForFinished(-1), "falta update-mime-database (shared-mime-info)");
    QCOMPARE(herramienta.exitCode(), 0);
    QVERIFY(QFile::exists(datos_.filePath(QStringLiteral("mime/mime.cache"))));
    qputenv("XDG_DATA_HOME", datos_.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", datos_.path().toLocal8Bit());
}

void EscritorioTest::tipoDeFichero_porLaExtensionEnCualquierCaso_data() {
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<bool>("esProyecto");

    QTest::newRow("como lo graba el programa") << "finca.Rga" << true;
    QTest::newRow("minúsculas") << "finca.rga" << true;
    QTest::newRow("mayúsculas") << "OBRA 2.RGA" << true;
    QTest::newRow("otra extensión") << "finca.rga.txt" << false;
    QTest::newRow("sin punto") << "fincarga" << false;
}

void EscritorioTest::tipoDeFichero_porLaExtensionEnCualquierCaso() {
    QFETCH(QString, fichero);
    QFETCH(bool, esProyecto);
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(fichero, QMimeDatabase::MatchExtension);
    QCOMPARE(tipo.name() == TIPO_PROYECTO, esProyecto);
}

void EscritorioTest::iconos_seDibujan_data() {
    QTest::addColumn<QString>("icono");
    QTest::newRow("programa") << "trazalia.svg";
    QTest::newRow("proyecto") << "application-x-trazalia-rga.svg";
}

void EscritorioTest::iconos_seDibujan() {
    QFETCH(QString, icono);
    const QSvgRenderer dibujo(empaquetado(QStringLiteral("iconos/") + icono));
    QVERIFY(dibujo.isValid());
    QVERIFY(!dibujo.viewBoxF().isEmpty());
    QCOMPARE(dibujo.viewBoxF().width(), dibujo.viewBoxF().height());
}

void EscritorioTest::ficheros_seNombranEntreSi() {
    const QMimeType tipo = QMimeDatabase().mimeTypeForName(TIPO_PROYECTO);
    QVERIFY(tipo.isValid());
    QVERIFY(QFile::exists(
        empaquetado(QStringLiteral("iconos/") + tipo.iconName() + QStringLiteral(".svg"))));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QCOMPARE(tipo.comment(), QStringLiteral("Proyecto de Trazalia"));

    QCOMPARE(valorEscritorio(QStringLiteral("Icon")), QStringList{QStringLiteral("trazalia")});
    QVERIFY(QFile::exists(empaquetado(QStringLiteral("iconos/trazalia.svg"))));
    QVERIFY(valorEscritorio(QStringLiteral("MimeType")).contains(TIPO_PROYECTO));
    QCOMPARE(textosMetainfo(QStringLiteral("launchable")),
             QStringList{QStringLiteral("trazalia.desktop")});
    QCOMPARE(textosMetainfo(QStringLiteral("mediatype")), QStringList{TIPO_PROYECTO});
}

QTEST_MAIN(EscritorioTest)
#include "escritorio_test.moc"
