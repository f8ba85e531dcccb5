#pragma once

#include "model/numeros.h"

#include <vector>

namespace trazalia {

// Two points that the drawing's 3 decimals show as one.
template <class P> bool mismoPuntoA3Decimales(const P& a, const P& b) {
    return redondear(a.x, 3) == redondear(b.x, 3) && redondear(a.y, 3) == redondear(b.y, 3);
}

// A ring is closed implicitly, so a last point that repeats the first only adds a side of no
// length; drawings and point files often carry one, sometimes two. Drops every trailing point
// from position desde (0-based) on that repeats primero.
template <class P>
void quitarCierresRepetidos(std::vector<P>& puntos, std::size_t desde, const P& primero) {
    while (puntos.size() > desde && mismoPuntoA3Decimales(puntos.back(), primero))
        puntos.pop_back();
}

// The same for a whole ring, whose first point is its own.
template <class P> void quitarCierresRepetidos(std::vector<P>& puntos) {
    if (!puntos.empty())
        quitarCierresRepetidos(puntos, 1, P(puntos.front()));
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
