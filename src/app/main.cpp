/*
 * Starts the program. It sets up Qt, makes the program's folder the working folder, and reads the
 * settings. It builds the main window with the real desktop platform, offers recovery, and opens a
 * file named on the command line before running the event loop.
 */
#include "plataforma/dialogos_qt.h"
#include "programa/almacen_ajustes.h"
#include "programa/captura_arranque.h"
#include "programa/carpetas_programa.h"
#include "programa/traduccion_qt.h"
#include "ventana/principal.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("trazalia"));
    instalarTraduccionQt(aplicacion);

    const QString programa = rutaPrograma(QCoreApplication::applicationDirPath());
    // Set before the settings are read, so any relative path used afterwards resolves against the
    // program's folder.
    QDir::setCurrent(programa);
    AlmacenAjustes almacen(programa,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               QStringLiteral("/trazalia"));
    const trazalia::Ajustes ajustes = almacen.leerAlArrancar();

    PlataformaQt plataforma;

    Principal principal(plataforma.plataforma(), almacen, ajustes, carpetasProgramaPara(programa));
    principal.show();
    principal.ofrecerRecuperacion();
    // "trazalia finca.Rga": the file opens as its command would open it.
    if (const QStringList ficheros = QCoreApplication::arguments().mid(1); !ficheros.isEmpty())
        principal.abrirFichero(ficheros.first());
    capturarYSalirSiSePide(principal);
    return QApplication::exec();
}
