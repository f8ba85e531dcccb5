#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

// Text templates ship beside the program, so that fixed parts of the files it writes can be
// corrected without a new program.

// "Error. No se ha encontrado el archivo Cabezerae.Txt. Fichero incompleto"
std::string mensajePlantillaAusente(std::string_view nombre);

// A template's lines as every text file of the program is read: items end at a line break or
// a comma, leading blanks are dropped, empty lines give nothing, a leading double quote quotes.
// The bytes are Windows-1252; the lines come back in UTF-8.
std::vector<std::string> lineasPlantilla(std::string_view contenidoAnsi);

// The lines of the template from the first of the folders that holds it; nothing when none
// does or it cannot be read.
std::optional<std::vector<std::string>>
leerPlantilla(std::span<const std::filesystem::path> carpetas, std::string_view nombre);

} // namespace trazalia
