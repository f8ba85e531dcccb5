/*
 * Finds the running executable through /proc/self/exe, or else by making the given program path
 * absolute, and looks templates up beside it.
 */
#include "carpetas.h"

#include "io/carpetas_programa.h"

std::vector<std::filesystem::path> carpetasPrograma(const char* programa) {
    std::error_code error;
    std::filesystem::path ejecutable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        ejecutable = std::filesystem::absolute(programa, error);
    return trazalia::carpetasPrograma(ejecutable.parent_path());
}
