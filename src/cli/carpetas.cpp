#include "carpetas.h"

std::vector<std::filesystem::path> carpetasPrograma(const char* programa) {
    std::error_code error;
    std::filesystem::path ejecutable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        ejecutable = std::filesystem::absolute(programa, error);
    const std::filesystem::path carpeta = ejecutable.parent_path();
    return {carpeta, (carpeta / ".." / "share" / "trazalia").lexically_normal()};
}
