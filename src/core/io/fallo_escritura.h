#pragma once

#include <filesystem>
#include <string>

namespace trazalia {

// Why a file could not be written at that path, in words for the user. The atomic write only
// says that it failed, so the cause is read from what stands on disk: a folder that is gone, a
// folder taking the file's name, or else a folder closed to writing or a full disk.
std::string causaFalloEscritura(const std::filesystem::path& ruta);

} // namespace trazalia
