#include "gml/aplicar_parcelas.h"

namespace trazalia {

namespace {

constexpr std::size_t PUNTOS_DE_PARCELA_VALIDA = 3;

} // namespace

bool aplicarParcelas(ConjuntoParcelas& conjunto, std::vector<Parcela>&& leidas, bool modoAgregar) {
    const bool ocupaHueco =
        conjunto.parcela(conjunto.NumParcelas).puntos.size() < PUNTOS_DE_PARCELA_VALIDA;
    const int primera =
        !modoAgregar ? 1 : (ocupaHueco ? conjunto.NumParcelas : conjunto.NumParcelas + 1);
    const int total = primera - 1 + static_cast<int>(leidas.size());
    if (total > MAX_PARCELAS)
        return false;
    conjunto.NumParcelas = static_cast<std::int16_t>(total);
    conjunto.ampliarConjunto();
    for (std::size_t i = 0; i < leidas.size(); ++i)
        conjunto.parcela(primera + static_cast<int>(i)) = std::move(leidas[i]);
    conjunto.ParcelaActual = conjunto.NumParcelas;
    return true;
}

} // namespace trazalia
