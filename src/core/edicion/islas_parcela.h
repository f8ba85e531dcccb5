#pragma once

#include "model/parcela.h"

#include <span>
#include <string>

namespace trazalia {

// The island's stretch of the parcel's island points. Its range comes from a file and is held
// as floating values: one reaching past the points, or no number at all, is cut.
std::span<const Punto> puntosDeIsla(const Parcela& parcela, const Isla& isla);

// An island's area as listed: whole square metres of its absolute value, " 25 m2".
std::string textoSuperficieIsla(double superficie);

// Removes every island of the parcel with its points and its reference.
void eliminarIslas(Parcela& parcela);

} // namespace trazalia
