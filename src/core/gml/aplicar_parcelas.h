#pragma once

#include "model/conjunto_parcelas.h"

#include <vector>

namespace trazalia {

// Puts parcels read from a file into the set: from parcel 1 for a new drawing, or after the
// last parcel with modoAgregar, taking its place when it has fewer than 3 points. The last
// one becomes current. False, and nothing changed, when the set would pass MAX_PARCELAS.
bool aplicarParcelas(ConjuntoParcelas& conjunto, std::vector<Parcela>&& leidas, bool modoAgregar);

} // namespace trazalia
