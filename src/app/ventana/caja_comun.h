#pragma once

#include "plataforma/dialogos.h"

#include <functional>
#include <optional>

// The file chosen in a dialog, as the commands use it.
struct FicheroElegido {
    QString ruta;    // full path
    QString titulo;  // file name without folder
    QString carpeta; // folder with its trailing '/'
};

// The one file dialog of the main window. It remembers the folder of its last use.
class CajaComun {
public:
    explicit CajaComun(Dialogos& dialogos)
        : dialogos_(dialogos) {}

    // Open dialog for an existing file; nothing when cancelled.
    std::optional<FicheroElegido> abrir(const QString& titulo, const QString& filtro,
                                        const QString& extensionDefecto);
    // Save dialog offering its own extension. The command names the file it will write from
    // what the user chose (rutaFinal); when that file exists the user is asked before it is
    // replaced, and No chooses nothing.
    std::optional<FicheroElegido> guardar(const QString& titulo, const QString& filtro,
                                          const QString& extension,
                                          const std::function<QString(const QString&)>& rutaFinal,
                                          const QString& nombreInicial = {});

    // The next open returns this file without showing the dialog, as when the file was given
    // on the command line or dropped on the window. olvidarFicheroDado drops it when the
    // command ended before it asked for a file.
    void darFichero(const QString& ruta) { dado_ = ruta; }
    void olvidarFicheroDado() { dado_.reset(); }

private:
    Dialogos& dialogos_;
    QString carpeta_;
    std::optional<QString> dado_;
};

// "Archivos (*.Txt)": a filter that finds the extension in any case, as Windows would.
QString filtroArchivos(const QString& descripcion, const QString& extension);
