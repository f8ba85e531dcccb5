#pragma once

#include "model/parcela.h"

#include <cstddef>
#include <vector>

namespace trazalia {

// A ring is closed implicitly, so a last point that repeats the first only adds a side of no
// length; drawings and point files often carry one, sometimes two. Drops every trailing point
// from position `desde` (0-based) on whose coordinates are those of `primero`.
void quitarCierresRepetidos(std::vector<Punto>& puntos, std::size_t desde, const Punto& primero);

} // namespace trazalia
