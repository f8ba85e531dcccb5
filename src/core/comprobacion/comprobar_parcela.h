#pragma once

#include "comprobacion/geos.h"
#include "comprobacion/hallazgo.h"
#include "model/parcela.h"

#include <optional>
#include <vector>

namespace trazalia {

// What the check of a parcel leaves for the checks between parcels: its outer ring with its
// islands, and its recintos, as polygons (those whose rings are valid).
struct FormaParcela {
    int numero = 0;
    std::vector<Geos::Geometria> poligonos;
};

// Every check of one parcel as the GML will carry it at those decimals: each ring on its own
// (comprobarAnillo), its islands against its outer ring and each other, its recintos against
// the outer ring and each other, its coordinates against its reference system, its local
// identifier and its declared area.
FormaParcela comprobarParcela(Geos& geos, const Parcela& parcela, int numero, int decimales,
                              std::vector<Hallazgo>& hallazgos);

} // namespace trazalia
