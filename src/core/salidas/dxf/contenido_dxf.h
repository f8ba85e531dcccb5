#pragma once

#include "model/conjunto_parcelas.h"
#include "salidas/dxf/plantillas_dxf.h"

#include <string>

namespace trazalia {

// The size value both drawings derive from the document: A is the sum over all parcels of the
// absolute area of the outer ring, and s = (0.8 A - 80) / 30000 rounded to a whole number,
// halves to even, or 1 where that gives 0. It sets the point size of the drawing and is the
// height the number labels are offered with.
double tamanoDxf(const ConjuntoParcelas& conjunto);

// The value written after the first template, the drawing's point size: a quarter of v
// rounded to 1 decimal, halves to even, in textoNumero form (v = 1 gives " .2", 27 gives
// " 6.8").
std::string lineaTamanoDxf(double v);

// The whole drawing with every parcel, as the bytes of the file (Windows-1252, CR LF): the
// first template, the size line from tamanoDxf, the second template; then for each parcel a
// POINT at each point and a closed LWPOLYLINE "PARCELA" of its ring, followed by its recintos'
// POINTs and one "PARCELA" polyline each; then, parcel by parcel, the POINTs of its islands and
// one "ISLA" polyline each; last the closing template. Coordinates go with 3 decimals; handles run
// from 50 in the order of writing. Rings without points, and islands whose range does not name
// points of the parcel, are left out.
std::string textoDxfTodas(const ConjuntoParcelas& conjunto, const PlantillasDxf& plantillas);

// The drawing of the current parcel, labelled: its "PARCELA" polyline, a POINT and a TEXT with
// the point's position (1..n) at each point; then the same for each recinto (all the polylines,
// then all the POINTs, then all the TEXTs, positions counted within each recinto) and for the
// islands on "ISLA" (the TEXTs showing positions in puntosIslas). Texts are altura high; the size
// line comes from altura too.
std::string textoDxfParcela(const ConjuntoParcelas& conjunto, double altura,
                            const PlantillasDxf& plantillas);

} // namespace trazalia
