#include "io/carpetas_programa.h"

#include <algorithm>

namespace trazalia {

namespace {

// The folder without "." and ".." steps and without a trailing separator, so that two
// spellings of one folder compare equal.
std::filesystem::path sinPasosNiBarra(const std::filesystem::path& carpeta) {
    std::filesystem::path limpia = carpeta.lexically_normal();
    if (!limpia.has_filename() && limpia.has_relative_path())
        limpia = limpia.parent_path();
    return limpia;
}

} // namespace

std::vector<std::filesystem::path> carpetasPrograma(const std::filesystem::path& carpetaEjecutable,
                                                    const std::filesystem::path& carpetaSistema) {
    const std::filesystem::path propia = sinPasosNiBarra(carpetaEjecutable);
    std::vector<std::filesystem::path> carpetas;
    for (const std::filesystem::path& carpeta :
         {propia, sinPasosNiBarra(propia / ".." / "share" / "trazalia"),
          sinPasosNiBarra(carpetaSistema)}) {
        if (std::find(carpetas.begin(), carpetas.end(), carpeta) == carpetas.end())
            carpetas.push_back(carpeta);
    }
    return carpetas;
}

} // namespace trazalia
