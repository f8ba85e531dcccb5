#include "plataforma/dialogos_qt.h"
#include "programa/almacen_ajustes.h"
#include "programa/carpetas_programa.h"
#include "ventana/principal.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("trazalia"));
    // The standard buttons of Qt's dialogs speak Spanish, as the rest of the program.
    QTranslator traduccionQt;
    if (traduccionQt.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccionQt);

    const QString programa = rutaPrograma(QCoreApplication::applicationDirPath());
    QDir::setCurrent(programa);
    AlmacenAjustes almacen(programa,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               QStringLiteral("/trazalia"));
    const trazalia::Ajustes ajustes = almacen.leerAlArrancar();

    PlataformaQt plataforma;

    Principal principal(plataforma.plataforma(), almacen, ajustes, carpetasProgramaPara(programa));
    principal.show();
    return QApplication::exec();
}
