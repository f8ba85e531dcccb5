#pragma once

#include "model/parcela.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trazalia {

// Appends one coordinate as the cadastre's files carry it: the value
// rounded to the decimals (2 or 3, halves to even) and written in its shortest form, without
// the blank a number that is not negative gets elsewhere ("360123.46", "-5.5", ".5").
void anadirCoordenadaGml(std::string& destino, double coordenada, int decimales);

// Appends the positions of a ring for a posList: for every point a blank, X, a blank and Y,
// then the first point again, so the ring is closed in the file. The text starts with a blank.
// Nothing is appended for a ring without points.
void anadirPosicionesGml(std::string& destino, std::span<const Punto> anillo, int decimales);

// The stretch of puntosIslas that an island names (inicio..fin, 1-based), or nothing when its
// range cannot name one (not whole numbers, empty, or beyond the stored points).
std::optional<std::span<const Punto>> puntosIsla(const Parcela& parcela, const Isla& isla);

} // namespace trazalia
