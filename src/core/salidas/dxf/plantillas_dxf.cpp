#include "salidas/dxf/plantillas_dxf.h"

#include "gml/plantillas_edificio.h"
#include "io/fichero_atomico.h"

#include <optional>
#include <string_view>

namespace trazalia {

namespace {

// The messages name the templates as the program always has, with a capital T.
std::vector<std::string> leerPlantillaDxf(std::span<const std::filesystem::path> carpetas,
                                          std::string_view nombre, std::string_view nombreEnMensaje,
                                          std::vector<Aviso>& avisos) {
    const std::optional<std::string> contenido = leerDePrimeraCarpeta(carpetas, nombre);
    if (!contenido) {
        avisos.push_back({mensajePlantillaAusente(nombreEnMensaje), "", Aviso::Tipo::Normal});
        return {};
    }
    return lineasPlantilla(*contenido);
}

} // namespace

PlantillasDxf leerPlantillasDxf(std::span<const std::filesystem::path> carpetas,
                                std::vector<Aviso>& avisos) {
    PlantillasDxf plantillas;
    plantillas.lineasPrin1 =
        leerPlantillaDxf(carpetas, PLANTILLA_DXF_PRINCIPIO, "Prin1dxf.Txt", avisos);
    plantillas.lineasPrin2 =
        leerPlantillaDxf(carpetas, PLANTILLA_DXF_CABECERA, "Prin2dxf.Txt", avisos);
    plantillas.lineasFin = leerPlantillaDxf(carpetas, PLANTILLA_DXF_FIN, "findxf.Txt", avisos);
    return plantillas;
}

} // namespace trazalia
