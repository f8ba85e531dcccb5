#pragma once

#include <filesystem>
#include <vector>

// Where the templates are looked up, as the window does: the executable's own folder, then
// ../share/trazalia beside it (the installed layout).
std::vector<std::filesystem::path> carpetasPrograma(const char* programa);
