#pragma once

namespace trazalia {

// The warning for a declared area outside the tolerance.
inline constexpr const char* MENSAJE_SUPERFICIE_DIFERENTE =
    "SUPERFICIE DE PARCELA DIFERENTE A LA REALIDAD";

// How far a declared area may lie from the computed one: 1 m² at 10 m², and 1 m² more for every
// further 19 998 m².
double toleranciaSuperficie(double superficie);

// Whether the declared area lies strictly within the tolerance of the computed one, the bounds
// taken in single precision as the declared area is kept.
bool superficieDeclaradaAceptada(float declarada, double superficie);

// The declared area as kept: whole square metres when rounding is on, else 2 decimals, halves
// to the even neighbour as the digits were typed.
float redondearSuperficieDeclarada(float valor, bool redondeo);

} // namespace trazalia
