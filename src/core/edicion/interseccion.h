#pragma once

#include "model/parcela.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

// Appends the crossing of line P1-P2 with line P3-P4, the four points named by the numbers
// typed, as a new point after the last: numbered one above the largest number of the ring,
// its coordinates rounded to 2 decimals. The lines are unbounded. Returns why it refused, and
// then nothing is appended: a number empty, 0 or matching no point, lines that do not cross in
// one point, or a full ring. When line 1 is vertical, Y is taken on line 2.
std::optional<std::string>
anadirPuntoInterseccion(std::vector<Punto>& puntos,
                        const std::array<std::string_view, 4>& numerosTecleados);

} // namespace trazalia
