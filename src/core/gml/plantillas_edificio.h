#pragma once

#include "io/plantilla.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

// The building file is assembled from text templates, which hold the fixed XML of the
// cadastre's building model.
inline constexpr const char* PLANTILLA_CABECERA = "Cabezerae.Txt";
inline constexpr const char* PLANTILLA_CUERPO_ARRIBA = "CuerpoUpe.Txt";
inline constexpr const char* PLANTILLA_CUERPO_ABAJO = "CuerpoDowne.Txt";
inline constexpr const char* PLANTILLA_PIE = "Pie.Txt";

// The lines of each template, numbered from 1 in the writer's tables (line k is element k-1).
struct PlantillasEdificio {
    std::vector<std::string> cabecera;     // LineasCabecera: declaration up to the collection tag
    std::vector<std::string> cuerpoArriba; // LineasCuerpoArriba: the building up to its ring
    std::vector<std::string> cuerpoAbajo;  // LineasCuerpoAbajo: from the ring to the member's end
};

// Reads the templates a file needs, each from the first of the folders that holds it: the
// header for every file; for a building (not a pool) also both body templates and "Pie.Txt",
// which must be present although nothing of it is written. Every template that is missing or
// cannot be read adds its mensajePlantillaAusente to avisos, in the order header, CuerpoUpe,
// CuerpoDowne, Pie; its lines stay empty.
PlantillasEdificio leerPlantillasEdificio(std::span<const std::filesystem::path> carpetas,
                                          bool esPiscina, std::vector<std::string>& avisos);

} // namespace trazalia
