#pragma once

#include "codigos_salida.h"
#include "opciones.h"

#include <filesystem>
#include <span>

// Converts every input of the call in turn, each on its own: one that fails says why and the
// others are still converted. Returns the code of the first failure, or Bien.
CodigoSalida convertir(const Opciones& opciones,
                       std::span<const std::filesystem::path> carpetasPlantillas);
