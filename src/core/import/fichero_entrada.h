#pragma once

#include "io/fichero_mapeado.h"
#include "model/aviso.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trazalia {

// The file a reader is about to read, its bytes as they are. When the file is missing or cannot
// be read (a folder, no permission), returns nothing and adds the message the user is to see,
// with an error icon.
std::optional<FicheroMapeado> leerFicheroEntrada(const std::filesystem::path& ruta,
                                                 std::vector<Aviso>& avisos);

// A file that another program cut short while it was read: nothing read from it is taken.
inline constexpr const char* AVISO_FICHERO_CORTADO =
    "El fichero ha cambiado mientras se leía y no se ha tomado nada de él. Vuelva a leerlo "
    "cuando el programa que lo escribe haya terminado.";

// The message, with an error icon, when the file was cut short while it was read.
std::optional<Aviso> avisoSiCortado(const FicheroMapeado* fichero);

// The same checks, for a reader that reads the file itself: false, with the message added,
// when the file is missing, a folder or cannot be opened.
bool comprobarFicheroEntrada(const std::filesystem::path& ruta, std::vector<Aviso>& avisos);

} // namespace trazalia
