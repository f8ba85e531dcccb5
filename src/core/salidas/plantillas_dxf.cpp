/*
 * Reads the three DXF templates (start, heading and end), looking for each in the given folders in
 * order, and splits each into lines. A template found in no folder gives an empty line list and
 * adds one warning naming it. The other templates are still read, so the caller gets a
 * PlantillasDxf even when every template is absent.
 */
#include "salidas/plantillas_dxf.h"

#include "gml/plantillas_edificio.h"
#include "io/fichero_atomico.h"

#include <optional>
#include <string_view>

namespace trazalia {

namespace {

// A folder of the template's name opens as an empty stream; it must count as missing.
std::optional<std::string> contenidoPlantilla(std::span<const std::filesystem::path> carpetas,
                                              std::string_view nombre) {
    for (const std::filesystem::path& carpeta : carpetas) {
        const std::filesystem::path ruta = carpeta / nombre;
        std::error_code error;
        // The first folder holding a readable regular file of that name wins; a directory, or a
        // file that fails to read, moves the search on to the next folder.
        if (std::filesystem::is_regular_file(ruta, error)) {
            if (auto contenido = leerFichero(ruta)) {
                return contenido;
            }
        }
    }
    return std::nullopt;
}

// The messages name the templates as the program always has, with a capital T.
std::vector<std::string> leerPlantillaDxf(std::span<const std::filesystem::path> carpetas,
                                          std::string_view nombre, std::string_view nombreEnMensaje,
                                          std::vector<Aviso>& avisos) {
    const std::optional<std::string> contenido = contenidoPlantilla(carpetas, nombre);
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
    // Each call appends its own warning, so the list gains up to three, in the order start,
    // heading, end.
    plantillas.lineasPrin1 =
        leerPlantillaDxf(carpetas, PLANTILLA_DXF_PRINCIPIO, "Prin1dxf.Txt", avisos);
    plantillas.lineasPrin2 =
        leerPlantillaDxf(carpetas, PLANTILLA_DXF_CABECERA, "Prin2dxf.Txt", avisos);
    plantillas.lineasFin = leerPlantillaDxf(carpetas, PLANTILLA_DXF_FIN, "findxf.Txt", avisos);
    return plantillas;
}

} // namespace trazalia
