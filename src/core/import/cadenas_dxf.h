#pragma once

#include "import/geometria_dxf.h"

#include <vector>

namespace trazalia {

// Ends closer than this, in metres, are taken as the same point when lines are joined.
inline constexpr double TOLERANCIA_UNION = 0.001;

// Two points taken as one when lines are joined.
bool juntos(Coordenada a, Coordenada b);

// An open outline waiting to be joined: a LINE, an ARC, or a polyline whose ends do not meet.
struct Pieza {
    std::vector<Coordenada> puntos;
    bool esPolilinea = false;
    int arcos = 0;
    int ladosDeArcos = 0;
};

// Pieces joined end to end, in the order the first of them came.
struct Cadena {
    std::vector<Coordenada> puntos; // closed chains without the repeated first point
    bool cerrada = false;
    int piezas = 0;
    bool esPolilinea = false; // a single polyline that met no other piece
    int arcos = 0;
    int ladosDeArcos = 0;
};

// Joins pieces whose ends meet within TOLERANCIA_UNION, as an exploded polyline is put back
// together: each chain grows at its end, then at its start, taking a piece (reversed when
// needed) while one touches it. Where more than two ends meet, the first piece in file order
// is taken.
std::vector<Cadena> encadenar(std::vector<Pieza> piezas);

} // namespace trazalia
