#include "gml/plantillas_edificio.h"

#include "import/flujo_elementos.h"
#include "io/fichero_atomico.h"
#include "model/texto_ansi.h"

#include <optional>

namespace trazalia {

namespace {

// A folder of that name opens as an empty stream here; it must count as missing.
std::optional<std::string> leerDeCarpetas(std::span<const std::filesystem::path> carpetas,
                                          std::string_view nombre) {
    for (const std::filesystem::path& carpeta : carpetas) {
        const std::filesystem::path ruta = carpeta / nombre;
        std::error_code error;
        if (std::filesystem::is_regular_file(ruta, error)) {
            if (auto contenido = leerFichero(ruta)) {
                return contenido;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> leerPlantilla(std::span<const std::filesystem::path> carpetas,
                                       std::string_view nombre, std::vector<std::string>& avisos) {
    const std::optional<std::string> contenido = leerDeCarpetas(carpetas, nombre);
    if (!contenido) {
        avisos.push_back(mensajePlantillaAusente(nombre));
        return {};
    }
    return lineasPlantilla(*contenido);
}

} // namespace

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

PlantillasEdificio leerPlantillasEdificio(std::span<const std::filesystem::path> carpetas,
                                          bool esPiscina, std::vector<std::string>& avisos) {
    PlantillasEdificio plantillas;
    plantillas.cabecera = leerPlantilla(carpetas, PLANTILLA_CABECERA, avisos);
    if (!esPiscina) {
        plantillas.cuerpoArriba = leerPlantilla(carpetas, PLANTILLA_CUERPO_ARRIBA, avisos);
        plantillas.cuerpoAbajo = leerPlantilla(carpetas, PLANTILLA_CUERPO_ABAJO, avisos);
        if (!leerDeCarpetas(carpetas, PLANTILLA_PIE)) {
            avisos.push_back(mensajePlantillaAusente(PLANTILLA_PIE));
        }
    }
    return plantillas;
}

} // namespace trazalia
