#pragma once

#include "model/numeros.h"

#include <vector>

namespace trazalia {

// Two points that the drawing's 3 decimals show as one.
template <class P> bool mismoPuntoA3Decimales(const P& a, const P& b) {
    return redondear(a.x, 3) == redondear(b.x, 3) && redondear(a.y, 3) == redondear(b.y, 3);
}

// Drops every copy of the first point at the ring's end: rings are closed implicitly, and
// drawings and point files often repeat the first point once, sometimes twice.
template <class P> void quitarCierresRepetidos(std::vector<P>& puntos) {
    while (puntos.size() > 1 && mismoPuntoA3Decimales(puntos.back(), puntos.front()))
        puntos.pop_back();
}

// Whether the ring holds at least 3 points that are not the same at 3 decimals.
template <class P> bool tieneTresDistintos(const std::vector<P>& puntos) {
    const P* segundo = nullptr;
    for (const P& punto : puntos) {
        if (mismoPuntoA3Decimales(punto, puntos.front()))
            continue;
        if (!segundo)
            segundo = &punto;
        else if (!mismoPuntoA3Decimales(punto, *segundo))
            return true;
    }
    return false;
}

} // namespace trazalia
