#include "gml/plantillas_edificio.h"

#include "import/flujo_elementos.h"
#include "io/fichero_atomico.h"
#include "model/texto_ansi.h"

#include <optional>

namespace trazalia {

namespace {

std::vector<std::string> leerPlantilla(std::span<const std::filesystem::path> carpetas,
                                       std::string_view nombre, std::vector<std::string>& avisos) {
    const std::optional<std::string> contenido = leerDePrimeraCarpeta(carpetas, nombre);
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
        if (!leerDePrimeraCarpeta(carpetas, PLANTILLA_PIE)) {
            avisos.push_back(mensajePlantillaAusente(PLANTILLA_PIE));
        }
    }
    return plantillas;
}

} // namespace trazalia
