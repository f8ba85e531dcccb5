#pragma once

#include "model/aviso.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace trazalia {

// The drawing's header and closing sections are not generated: they ship beside the program as
// three templates, so that the layers, their colours and the point style can be changed
// without a new program. Between the first two goes the point size line; between the second
// and the third, the entities.
inline constexpr const char* PLANTILLA_DXF_PRINCIPIO = "Prin1dxf.txt";
inline constexpr const char* PLANTILLA_DXF_CABECERA = "Prin2dxf.txt";
inline constexpr const char* PLANTILLA_DXF_FIN = "findxf.txt";

struct PlantillasDxf {
    std::vector<std::string> lineasPrin1; // up to the group code of the point size variable
    std::vector<std::string> lineasPrin2; // the rest, up to the opening of the ENTITIES section
    std::vector<std::string> lineasFin;   // from the end of ENTITIES to the end of the file
};

// Reads the three templates, each from the first folder that holds it (the program folder,
// then the installed share folder), item by item as every text file of the program is read:
// a template line of two blanks and a 0 comes back as "0". A template that is missing or cannot
// be read adds its message ("Error. No se ha encontrado el archivo Prin1dxf.Txt. Fichero
// incompleto"), in the order Prin1, Prin2, fin, and leaves its lines empty: the drawing is
// still written without them.
PlantillasDxf leerPlantillasDxf(std::span<const std::filesystem::path> carpetas,
                                std::vector<Aviso>& avisos);

} // namespace trazalia
