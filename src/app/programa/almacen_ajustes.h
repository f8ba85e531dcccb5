#pragma once

#include "io/ajustes_version.h"

#include <QString>

// Where "Version.ver" lives and how it is read and saved. It stays in the program's folder as
// long as that folder can be written; an installed program keeps it in the user's
// configuration folder instead.
class AlmacenAjustes {
public:
    // carpetaConfiguracion is where settings go when the program folder cannot be written
    // ($XDG_CONFIG_HOME/trazalia/ on a desktop).
    AlmacenAjustes(const QString& rutaPrograma, const QString& carpetaConfiguracion);

    QString ruta() const { return ruta_; }
    bool existe() const;
    trazalia::Ajustes leer() const;
    // Start-up: the settings as saved, the file created empty when there is none yet.
    trazalia::Ajustes leerAlArrancar() const;
    // False when the file could not be written; the settings are then simply not kept.
    bool guardar(const trazalia::Ajustes& ajustes) const;

private:
    QString ruta_;
};

// The executable's folder ending in exactly one '/'.
QString rutaPrograma(const QString& carpetaEjecutable);
