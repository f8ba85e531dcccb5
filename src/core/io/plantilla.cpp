/*
 * Loads template files from the program's folders and splits them into UTF-8 lines, using the same
 * item reader the program uses for its text files.
 */
#include "io/plantilla.h"

#include "import/flujo_elementos.h"
#include "io/fichero_atomico.h"
#include "model/texto_ansi.h"

namespace trazalia {

std::string mensajePlantillaAusente(std::string_view nombre) {
    return "Error. No se ha encontrado el archivo " + std::string(nombre) + ". Fichero incompleto";
}

std::vector<std::string> lineasPlantilla(std::string_view contenidoAnsi) {
    std::vector<std::string> lineas;
    FlujoElementos flujo(contenidoAnsi);
    while (const auto elemento = flujo.siguiente()) {
        lineas.push_back(ansiAUtf8(*elemento));
    }
    return lineas;
}

std::optional<std::vector<std::string>>
leerPlantilla(std::span<const std::filesystem::path> carpetas, std::string_view nombre) {
    // A template that is found but yields no items gives an empty list, not nothing.
    const std::optional<std::string> contenido = leerDePrimeraCarpeta(carpetas, nombre);
    if (!contenido) {
        return std::nullopt;
    }
    return lineasPlantilla(*contenido);
}

} // namespace trazalia
