#include "iconos/iconos.h"

#include <QFile>

#include <algorithm>

// The resources live in a static library, so nothing pulls their registration into the
// executable unless it is called by name.
static void registrarIconos() {
    Q_INIT_RESOURCE(iconos);
}

// Object names are plain words; anything else must not reach other resource folders.
static bool esNombreDeControl(const QString& nombre) {
    return !nombre.isEmpty() && std::all_of(nombre.begin(), nombre.end(),
                                            [](QChar letra) { return letra.isLetterOrNumber(); });
}

QIcon iconoDe(const QString& nombreControl) {
    [[maybe_unused]] static const bool registrados = (registrarIconos(), true);
    if (!esNombreDeControl(nombreControl))
        return {};
    const QString ruta =
        QStringLiteral(":/iconos/") + nombreControl.toLower() + QStringLiteral(".svg");
    return QFile::exists(ruta) ? QIcon(ruta) : QIcon();
}
