/*
 * Loads the three DXF templates through leerPlantilla, which searches the given folders in order,
 * and turns each one that is not found into a message while leaving its lines empty. The three
 * reads are independent, so one missing template does not stop the others, and the messages come
 * out in the order of the reads.
 */
#include "salidas/dxf/plantillas_dxf.h"

#include "io/plantilla.h"

#include <optional>
#include <string_view>
#include <utility>

namespace trazalia {

namespace {

// The messages name the templates as the program always has, with a capital T.
std::vector<std::string> leerPlantillaDxf(std::span<const std::filesystem::path> carpetas,
                                          std::string_view nombre, std::string_view nombreEnMensaje,
                                          std::vector<Aviso>& avisos) {
    std::optional<std::vector<std::string>> lineas = leerPlantilla(carpetas, nombre);
    if (!lineas) {
        // The message uses nombreEnMensaje, not the name searched for, so a missing "Prin1dxf.txt"
        // is reported as "Prin1dxf.Txt".
        avisos.push_back({mensajePlantillaAusente(nombreEnMensaje), "", Aviso::Tipo::Normal});
        return {};
    }
    // Moving out of the optional hands over the vector's storage rather than copying the lines.
    return std::move(*lineas);
}

} // namespace

PlantillasDxf leerPlantillasDxf(std::span<const std::filesystem::path> carpetas,
                                std::vector<Aviso>& avisos) {
    PlantillasDxf plantillas;
    // The order of these three calls fixes the order of the messages.
    plantillas.lineasPrin1 =
        leerPlantillaDxf(carpetas, PLANTILLA_DXF_PRINCIPIO, "Prin1dxf.Txt", avisos);
    plantillas.lineasPrin2 =
        leerPlantillaDxf(carpetas, PLANTILLA_DXF_CABECERA, "Prin2dxf.Txt", avisos);
    plantillas.lineasFin = leerPlantillaDxf(carpetas, PLANTILLA_DXF_FIN, "findxf.Txt", avisos);
    return plantillas;
}

} // namespace trazalia
