/*
 * Loads Qt's own Spanish (Spain) translation of qtbase from the system's translation folder and
 * installs it, with the application as its parent.
 */
#include "programa/traduccion_qt.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool instalarTraduccionQt(QCoreApplication& aplicacion) {
    auto* traduccion = new QTranslator(&aplicacion);
    if (!traduccion->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is freed at once instead of staying alive until the
        // application ends.
        delete traduccion;
        return false;
    }
    return QCoreApplication::installTranslator(traduccion);
}
