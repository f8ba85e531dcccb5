#pragma once

#include "plataforma/dialogos.h"

#include <optional>

// The file chosen in a dialog, as the commands use it.
struct FicheroElegido {
    QString ruta;    // full path
    QString titulo;  // file name without folder
    QString carpeta; // folder with its trailing '/'
};

// The one file dialog of the main window. It remembers what the last use set: a save dialog
// adds to a name typed without extension the extension of the last open dialog, and a save
// that sets no filter shows the one left by the previous use.
class CajaComun {
public:
    explicit CajaComun(Dialogos& dialogos)
        : dialogos_(dialogos) {}

    // Open dialog for an existing file; nothing when cancelled.
    std::optional<FicheroElegido> abrir(const QString& titulo, const QString& filtro,
                                        const QString& extensionDefecto);
    // Save dialog, asking before replacing a file; a null filtro keeps the previous one.
    std::optional<FicheroElegido> guardar(const QString& titulo, const QString& filtro,
                                          const QString& nombreInicial = {});

private:
    Dialogos& dialogos_;
    QString filtro_;
    QString extensionDefecto_;
    QString carpeta_;
};

// "Archivos (*.Txt)": a filter that finds the extension in any case, as Windows would.
QString filtroArchivos(const QString& descripcion, const QString& extension);
