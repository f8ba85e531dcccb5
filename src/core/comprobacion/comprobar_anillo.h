#pragma once

#include "comprobacion/anillo_comprobado.h"
#include "comprobacion/geos.h"
#include "comprobacion/hallazgo.h"

#include <optional>
#include <vector>

namespace trazalia {

// The checks of one ring on its own, at the file's decimals: at least 3 distinct points, no
// side crossing another (said to come from the rounding when the values as read do not cross),
// and the warnings of consecutive points that become one, spikes under 1 degree and, with 3
// decimals, sides under 1 cm. Returns the ring's polygon for the checks between rings when it
// has 3 distinct points.
std::optional<Geos::Geometria> comprobarAnillo(Geos& geos, const AnilloComprobado& anillo,
                                               int parcela, int decimales,
                                               std::vector<Hallazgo>& hallazgos);

} // namespace trazalia
