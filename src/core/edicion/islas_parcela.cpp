/*
 * Works on a parcel's islands: slicing one island's points from the shared island-point list,
 * formatting an island's area, and dropping every island.
 */
#include "edicion/islas_parcela.h"

#include "model/numeros.h"

#include <algorithm>
#include <cmath>

namespace trazalia {

std::span<const Punto> puntosDeIsla(const Parcela& parcela, const Isla& isla) {
    const auto total = static_cast<double>(parcela.puntosIslas.size());
    const auto acotar = [total](double indice) {
        return static_cast<std::size_t>(std::isnan(indice) ? 0.0 : std::clamp(indice, 0.0, total));
    };
    // inicio is 1-based and fin inclusive. Both are clamped to [0, total], NaN to 0, and hasta
    // never falls below desde, so inicio 3 with fin 1 gives an empty span.
    const std::size_t desde = acotar(isla.inicio - 1.0);
    const std::size_t hasta = std::max(desde, acotar(isla.fin));
    return std::span<const Punto>(parcela.puntosIslas).subspan(desde, hasta - desde);
}

std::string textoSuperficieIsla(double superficie) {
    return textoNumero(redondear(std::fabs(superficie), 0)) + " m2";
}

void eliminarIslas(Parcela& parcela) {
    parcela.islas.clear();
    parcela.puntosIslas.clear();
}

} // namespace trazalia
