#pragma once

#include "model/resultado.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace trazalia {

// Writes a GML file at rutaFichero followed by ".Gml" (the path chosen in the save dialog
// without its extension; a capital G, as the cadastre's tools name them). The file is written
// atomically: on failure no partial file is left and an earlier file of that name is kept.
// Tells mensajeExito when written, else "Error. " and the cause; both without an icon.
Resultado escribirGml(const std::filesystem::path& rutaFichero, std::string_view texto,
                      std::string_view mensajeExito);

} // namespace trazalia
