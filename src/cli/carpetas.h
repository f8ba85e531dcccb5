#pragma once

#include <filesystem>
#include <vector>

// Where the templates are looked up, as the window does, from the running executable's folder.
std::vector<std::filesystem::path> carpetasPrograma(const char* programa);
