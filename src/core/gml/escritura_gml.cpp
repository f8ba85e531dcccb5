#include "gml/escritura_gml.h"

#include "io/fichero_atomico.h"

namespace trazalia {

namespace {

// The atomic write reports only that it failed, so the cause is read from what is on disk:
// the usual ones are a folder that is gone or a name taken by a folder; what remains is a
// folder that does not let us write, or a full disk.
std::string causaFallo(const std::filesystem::path& ruta) {
    std::error_code error;
    const std::filesystem::path carpeta = ruta.has_parent_path() ? ruta.parent_path() : ".";
    if (!std::filesystem::is_directory(carpeta, error)) {
        return "No existe la carpeta " + carpeta.string();
    }
    if (std::filesystem::is_directory(ruta, error)) {
        return "Ya existe una carpeta con el nombre " + ruta.string();
    }
    return "No se ha podido escribir el fichero " + ruta.string() +
           ". Compruebe que la carpeta admite escritura y que queda espacio en el disco";
}

} // namespace

Resultado escribirGml(const std::filesystem::path& rutaFichero, std::string_view texto,
                      std::string_view mensajeExito) {
    std::filesystem::path ruta = rutaFichero;
    ruta += ".Gml";
    if (escribirFicheroAtomico(ruta, texto)) {
        return {true, {avisoDe(std::string(mensajeExito))}};
    }
    return {false, {avisoDe("Error. " + causaFallo(ruta))}};
}

} // namespace trazalia
