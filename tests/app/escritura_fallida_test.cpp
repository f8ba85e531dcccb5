// Every command of the main window that writes a file, on a disk that fails under it: the
// user is told why, the earlier file of that name is intact byte for byte, no partial file is
// left, and the document in memory is unchanged.
#include "support/ventana_prueba.h"

#include "../core/support/disco_fallido.h"
#include "io/ajustes_version.h"
#include "proyecto/proyecto_rga.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using trazalia::prueba::DiscoFallido;
using trazalia::prueba::Fallo;

namespace {

// Passed to disco.activar just before each command's button is clicked; the points file in PUNTOS
// is chosen so that each command's output is longer than this.
constexpr std::size_t PAGINA = 4096;
// The earlier file put at the target path before the failure; it is compared byte for byte
// afterwards, CRLF included, so any rewrite or line-ending change would show.
const QByteArray ANTERIOR = "lo que el usuario ya tenía\r\n";
const QString PUNTOS = QStringLiteral("nxy_1999.txt"); // every output of it passes a page

// The cause the program is expected to give. A removed folder is named by the file's folder, so
// for /t/obra/casa.Gml it is /t/obra; every other failure names the file and adds the advice.
QString causaEsperada(Fallo fallo, const QString& ruta) {
    if (fallo == Fallo::CarpetaBorrada)
        return QStringLiteral("No existe la carpeta ") + QFileInfo(ruta).path();
    return QStringLiteral("No se ha podido escribir el fichero ") + ruta +
           QStringLiteral(". Compruebe que la carpeta admite escritura y que queda espacio en "
                          "el disco");
}

// A command that writes a file: how the window is got ready for it in the folder, which file
// it writes there, and what the user is to read when the write fails.
struct Orden {
    const char* nombre;
    // The name the program actually writes, which can differ from the dialog answer: "obra.txt" is
    // expected as obra.Rga and "casa" as casa.Gml.
    QString fichero;
    // Queues the scripted dialog answers in the order the command asks for them, and sets any
    // control the command depends on.
    void (*preparar)(VentanaPrueba& prueba, const QString& carpeta);
    const char* boton;
    // Builds the expected message from the cause and from whether an earlier file of that name is
    // still there.
    QString (*mensaje)(const QString& causa, bool quedaAnterior);
    Icono icono;
};

// The three GML commands call this before saving, so the cadastral reference box is enabled and
// filled.
void nombrar(VentanaPrueba& prueba) {
    auto* caja = prueba.control<QLineEdit>("TextRefCatastral");
    caja->setEnabled(true);
    caja->setText(QStringLiteral("9872023VH5797S"));
}

// The second argument is ignored, so these commands give the same message whether or not the
// earlier file survives.
QString errorYCausa(const QString& causa, bool) {
    return QStringLiteral("Error. ") + causa;
}

const Orden ORDENES[] = {
    {"GML individual", "9872023VH5797S.Gml",
     [](VentanaPrueba& prueba, const QString& carpeta) {
         nombrar(prueba);
         // The answer has no extension, yet the expected file is 9872023VH5797S.Gml.
         prueba.plataforma().dialogos.ficherosGuardar.push_back(carpeta + "/9872023VH5797S");
     },
     "GuardarI", errorYCausa, Icono::Ninguno},
    {"GML general", "todas.Gml",
     [](VentanaPrueba& prueba, const QString& carpeta) {
         nombrar(prueba);
         // The answer ends in lower-case .gml, while the file expected is todas.Gml.
         prueba.plataforma().dialogos.ficherosGuardar.push_back(carpeta + "/todas.gml");
     },
     "Guardar", errorYCausa, Icono::Ninguno},
    {"GML de edificio", "casa.Gml",
     [](VentanaPrueba& prueba, const QString& carpeta) {
         nombrar(prueba);
         // With the building option chosen, the same Guardar button writes the building GML.
         QTest::mouseClick(prueba.control<QRadioButton>("OptionEdificio"), Qt::LeftButton);
         prueba.plataforma().dialogos.ficherosGuardar.push_back(carpeta + "/casa");
     },
     "Guardar", errorYCausa, Icono::Ninguno},
    {"proyecto RGA", "obra.Rga",
     [](VentanaPrueba& prueba, const QString& carpeta) {
         prueba.plataforma().dialogos.ficherosGuardar.push_back(carpeta + "/obra.txt");
     },
     "BotonGrabarRGA",
     [](const QString& causa, bool) {
         return QStringLiteral("No se ha grabado el fichero RGA. ") + causa +
                QStringLiteral(". Si ya había un fichero con ese nombre, sigue como estaba.");
     },
     Icono::Error},
    {"DXF de todas las parcelas", "nxy_1999_N.Dxf",
     [](VentanaPrueba& prueba, const QString&) {
         // The DXF commands are given no save path; their expected files are named from the
         // imported points file in the same folder.
         QTest::mouseClick(prueba.control<QCheckBox>("Check"), Qt::LeftButton);
     },
     "BotonDxf", errorYCausa, Icono::Error},
    {"DXF de la parcela", "nxy_1999_ 1.Dxf",
     [](VentanaPrueba& prueba, const QString&) {
         // Answers the parcel prompt with 1; the expected name keeps the space, "nxy_1999_ 1.Dxf".
         prueba.plataforma().dialogos.textos.push_back(QStringLiteral("1"));
     },
     "BotonDxf", errorYCausa, Icono::Error},
    {"fichero de puntos", "copia.txt",
     [](VentanaPrueba& prueba, const QString& carpeta) {
         prueba.plataforma().dialogos.ficherosGuardar.push_back(carpeta + "/copia.txt");
     },
     "BotonGuardar",
     [](const QString& causa, bool quedaAnterior) {
         return QStringLiteral("Error. ") + causa +
                (quedaAnterior
                     ? QStringLiteral(". El fichero de puntos que ya existía no se ha modificado")
                     : QString());
     },
     Icono::Ninguno},
};

// Each of the seven commands is run against each of these four failures, giving 28 rows.
constexpr Fallo FALLOS[] = {Fallo::DiscoLleno, Fallo::TmpfsLleno, Fallo::SoloLectura,
                            Fallo::CarpetaBorrada};

// A file that cannot be opened reads as empty, so a missing file fails the comparison instead of
// stopping the run.
QByteArray leer(const QString& ruta) {
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

// Setup failures stop the whole run, since the checks after the click would be meaningless without
// the earlier file.
void escribir(const QString& ruta, const QByteArray& contenido) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(contenido) != contenido.size())
        qFatal("No se pudo preparar %s", qPrintable(ruta));
}

// All the document holds, as the project file keeps it, and the parcel shown.
std::string instantanea(const trazalia::ConjuntoParcelas& conjunto) {
    // The parcel index is appended so that a change of the shown parcel also counts as a change to
    // the document.
    return trazalia::codificarProyecto(conjunto).bytes + std::to_string(conjunto.parcelaActual());
}

void importar(VentanaPrueba& prueba, const QString& ruta) {
    auto* separadores = prueba.control<QComboBox>("ComboSeparadores");
    separadores->setCurrentText(QStringLiteral("N X Y .."));
    // setCurrentText alone does not emit activated, so the signal is sent by hand for the window
    // to take the separator.
    emit separadores->activated(separadores->currentIndex());
    prueba.plataforma().dialogos.ficherosAbrir.push_back(ruta);
    QTest::mouseClick(prueba.control<QPushButton>("Abrir"), Qt::LeftButton);
}

} // namespace

// Needed for Fallo to be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(Fallo)

class EscrituraFallida : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> temporal_;
    QString carpeta_;

    // The folder the failing disk is made on: empty, so that a tmpfs can be mounted on it.
    void nuevaCarpeta() {
        // Replacing the pointer deletes the previous row's temporary folder before a new one is
        // made.
        temporal_ = std::make_unique<QTemporaryDir>();
        carpeta_ = temporal_->filePath(QStringLiteral("obra"));
        QVERIFY(QDir().mkpath(carpeta_));
    }

private slots:
    void cadaOrden_data() {
        QTest::addColumn<int>("orden");
        QTest::addColumn<Fallo>("fallo");
        for (int i = 0; i < int(std::size(ORDENES)); ++i)
            for (const Fallo fallo : FALLOS)
                QTest::addRow("%s, %s", ORDENES[i].nombre, trazalia::prueba::nombreFallo(fallo))
                    << i << fallo;
    }

    void cadaOrden() {
        QFETCH(int, orden);
        QFETCH(Fallo, fallo);
        const Orden& o = ORDENES[orden];
        nuevaCarpeta();
        DiscoFallido disco(fallo, carpeta_.toStdString());
        // A non-empty omission means this failure cannot be set up on this machine, and the row is
        // skipped rather than failed.
        if (!disco.omision().empty())
            QSKIP(disco.omision().c_str());
        const QString ruta = carpeta_ + '/' + o.fichero;
        escribir(carpeta_ + '/' + PUNTOS,
                 leer(QStringLiteral(TRAZALIA_FIXTURES "/puntos/") + PUNTOS));
        escribir(ruta, ANTERIOR);

        VentanaPrueba prueba;
        importar(prueba, carpeta_ + '/' + PUNTOS);
        // Checks the import worked before any failure is provoked.
        QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), std::size_t{1999});
        o.preparar(prueba, carpeta_);
        const std::string documento = instantanea(prueba.ventana().conjunto());
        const auto ficheros = disco.ficheros();
        auto& mensajes = prueba.plataforma().dialogos.mensajes;
        // Cleared so that only messages from the click are counted.
        mensajes.clear();

        // The failure is active only around the click, so the import and preparation above write
        // normally.
        disco.activar(PAGINA);
        QTest::mouseClick(prueba.control<QPushButton>(o.boton), Qt::LeftButton);
        disco.desactivar();

        // The saves with a dialog first ask about replacing the earlier file the test put there,
        // and go on with Sí.
        std::erase_if(mensajes, [](const MensajeMostrado& m) {
            return m.texto.endsWith(QStringLiteral("ya existe. ¿Reemplazarlo?"));
        });
        const bool borrada = fallo == Fallo::CarpetaBorrada;
        QCOMPARE(mensajes.size(), std::size_t{1});
        // quedaAnterior is false only for a removed folder, where no earlier file can remain.
        QCOMPARE(mensajes[0].texto, o.mensaje(causaEsperada(fallo, ruta), !borrada));
        QCOMPARE(mensajes[0].icono, o.icono);
        // An unchanged file list means no partial or temporary file was left; a removed folder
        // must leave none at all.
        QCOMPARE(disco.ficheros(), borrada ? decltype(ficheros){} : ficheros);
        if (!borrada)
            QCOMPARE(leer(ruta), ANTERIOR);
        QVERIFY(instantanea(prueba.ventana().conjunto()) == documento);
    }

    void ajustes_data() {
        QTest::addColumn<Fallo>("fallo");
        for (const Fallo fallo : FALLOS)
            QTest::addRow("%s", trazalia::prueba::nombreFallo(fallo)) << fallo;
    }

    // A choice that cannot be saved still holds until the program ends; the status line says
    // so, as the spreadsheet export does, rather than a box at every choice.
    void ajustes() {
        QFETCH(Fallo, fallo);
        nuevaCarpeta();
        DiscoFallido disco(fallo, carpeta_.toStdString());
        if (!disco.omision().empty())
            QSKIP(disco.omision().c_str());
        // The settings that must survive, written as Version.ver before the window reads them at
        // start.
        const std::string anterior =
            trazalia::codificarAjustes({"TXT", "N X Y ..", "ETRS89 HUSO 30"}, {});
        escribir(carpeta_ + QStringLiteral("/Version.ver"), QByteArray::fromStdString(anterior));
        PlataformaGuionada plataforma;
        AlmacenAjustes almacen(rutaPrograma(carpeta_),
                               temporal_->filePath(QStringLiteral("config")));
        Principal ventana(plataforma.plataforma(), almacen, almacen.leerAlArrancar(),
                          {QStringLiteral(TRAZALIA_SHIPPED "/")});
        // Confirms the settings store sits in the failing folder, so the choice below writes
        // there.
        QCOMPARE(almacen.ruta(), carpeta_ + QStringLiteral("/Version.ver"));
        const std::string documento = instantanea(ventana.conjunto());
        const auto ficheros = disco.ficheros();

        disco.activar(16);
        auto* tipo = ventana.findChild<QComboBox*>(QStringLiteral("ComboFichero"));
        tipo->setCurrentText(QStringLiteral("DXF"));
        // Emitted by hand, as in importar; this choice is what makes the window save the settings.
        emit tipo->activated(tipo->currentIndex());
        disco.desactivar();

        // The choice holds in memory though it could not be saved.
        QCOMPARE(ventana.ajustes().TipoFichero, std::string("DXF"));
        QCOMPARE(ventana.findChild<QLabel*>(QStringLiteral("Label6"))->text(),
                 QStringLiteral("No se han podido guardar los ajustes en ") + almacen.ruta() +
                     QStringLiteral(": valen hasta cerrar el programa"));
        // The failure is reported only in the status line, with no message box.
        QVERIFY(plataforma.dialogos.mensajes.empty());
        const bool borrada = fallo == Fallo::CarpetaBorrada;
        QCOMPARE(disco.ficheros(), borrada ? decltype(ficheros){} : ficheros);
        if (!borrada)
            QCOMPARE(leer(almacen.ruta()), QByteArray::fromStdString(anterior));
        QVERIFY(instantanea(ventana.conjunto()) == documento);
    }
};

QTEST_MAIN(EscrituraFallida)
#include "escritura_fallida_test.moc"
