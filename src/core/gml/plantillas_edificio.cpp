/*
 * Loads the building templates, each through leerPlantilla, and adds a mensajePlantillaAusente to
 * avisos for every one not found. A pool needs only the header.
 */
#include "gml/plantillas_edificio.h"

#include "io/fichero_atomico.h"

#include <optional>
#include <utility>

namespace trazalia {

namespace {

// A missing template is told and leaves its lines empty.
std::vector<std::string> lineasDe(std::span<const std::filesystem::path> carpetas,
                                  std::string_view nombre, std::vector<std::string>& avisos) {
    // Returning empty lines lets every missing template be reported in a single call instead of
    // stopping at the first.
    std::optional<std::vector<std::string>> lineas = leerPlantilla(carpetas, nombre);
    if (!lineas) {
        avisos.push_back(mensajePlantillaAusente(nombre));
        return {};
    }
    return std::move(*lineas);
}

} // namespace

PlantillasEdificio leerPlantillasEdificio(std::span<const std::filesystem::path> carpetas,
                                          bool esPiscina, std::vector<std::string>& avisos) {
    PlantillasEdificio plantillas;
    plantillas.cabecera = lineasDe(carpetas, PLANTILLA_CABECERA, avisos);
    if (!esPiscina) {
        plantillas.cuerpoArriba = lineasDe(carpetas, PLANTILLA_CUERPO_ARRIBA, avisos);
        plantillas.cuerpoAbajo = lineasDe(carpetas, PLANTILLA_CUERPO_ABAJO, avisos);
        // Pie.Txt is only checked for presence; none of its content is kept in the result.
        if (!leerDePrimeraCarpeta(carpetas, PLANTILLA_PIE)) {
            avisos.push_back(mensajePlantillaAusente(PLANTILLA_PIE));
        }
    }
    return plantillas;
}

} // namespace trazalia
