#pragma once

#include "model/conjunto_parcelas.h"

#include <string>

namespace trazalia {

struct ResultadoFusion {
    bool cambiada = false;  // the set changed: parcels exchanged, merged, or both
    bool fusionada = false; // parcel 1 took in a recinto
    std::string mensaje;    // why nothing was done, when refused
};

// Makes parcel p1 the first of the set and adds the main ring of parcel p2 to it as one more
// recinto; p2 then leaves the set, the later parcels moving down. With p2 at 0 (a box left
// empty) the two parcels only exchange places. Refuses, changing nothing, a p1 that is not a
// parcel of the set, a p2 that is not another parcel than 1 and p1, and a recinto that does not
// fit.
ResultadoFusion fusionarParcelas(ConjuntoParcelas& conjunto, double p1, double p2);

} // namespace trazalia
