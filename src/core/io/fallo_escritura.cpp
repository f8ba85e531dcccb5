/*
 * Tells why a write failed by checking, in turn, whether the target's folder exists and whether a
 * folder stands at the target's own path. Any other case gets the general message about write
 * access and disk space.
 */
#include "io/fallo_escritura.h"

namespace trazalia {

std::string causaFalloEscritura(const std::filesystem::path& ruta) {
    std::error_code error;
    const std::filesystem::path carpeta = ruta.has_parent_path() ? ruta.parent_path() : ".";
    if (!std::filesystem::is_directory(carpeta, error))
        return "No existe la carpeta " + carpeta.string();
    if (std::filesystem::is_directory(ruta, error))
        return "Ya existe una carpeta con el nombre " + ruta.string();
    return "No se ha podido escribir el fichero " + ruta.string() +
           ". Compruebe que la carpeta admite escritura y que queda espacio en el disco";
}

} // namespace trazalia
