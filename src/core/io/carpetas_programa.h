#pragma once

#include <filesystem>
#include <vector>

namespace trazalia {

// Where an installed program's shipped files are when its executable was moved elsewhere.
inline const std::filesystem::path CARPETA_SISTEMA{"/usr/share/trazalia"};

// Where the files the program ships with (templates, help, the schema kit) are looked up, in
// order: the executable's own folder (a build folder, or a copy run from anywhere), then
// ../share/trazalia beside it (installed under any prefix), then the system's folder. A folder
// reached twice, as /usr/bin/../share/trazalia is /usr/share/trazalia, is listed once.
std::vector<std::filesystem::path>
carpetasPrograma(const std::filesystem::path& carpetaEjecutable,
                 const std::filesystem::path& carpetaSistema = CARPETA_SISTEMA);

} // namespace trazalia
