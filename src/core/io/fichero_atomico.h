#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trazalia {

// Writes the whole content to a temporary file in the same folder and renames it over the
// target only when every byte is on disk, so a failed write leaves the earlier file as it was
// and no partial file behind. Returns false on any failure.
[[nodiscard]] bool escribirFicheroAtomico(const std::filesystem::path& ruta,
                                          std::string_view contenido);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> leerFichero(const std::filesystem::path& ruta);

// The file of that name in the first of the folders that holds it as a readable file (a folder
// of that name counts as missing), or nothing.
std::optional<std::string> leerDePrimeraCarpeta(std::span<const std::filesystem::path> carpetas,
                                                std::string_view nombre);

} // namespace trazalia
