/*
 * Places parcels read from a file in the set, starting from the slot aplicarParcelas works out,
 * and makes the last parcel current.
 */
#include "gml/aplicar_parcelas.h"

namespace trazalia {

namespace {

constexpr std::size_t PUNTOS_DE_PARCELA_VALIDA = 3;

} // namespace

bool aplicarParcelas(ConjuntoParcelas& conjunto, std::vector<Parcela>&& leidas, bool modoAgregar) {
    const int ultima = conjunto.numParcelas();
    const bool ocupaHueco = conjunto.parcela(ultima).puntos.size() < PUNTOS_DE_PARCELA_VALIDA;
    // Example: 4 parcels, the fourth with 2 points, appending: writing starts at 4. A new drawing
    // always starts at 1.
    const int primera = !modoAgregar ? 1 : (ocupaHueco ? ultima : ultima + 1);
    if (primera - 1 + static_cast<int>(leidas.size()) > MAX_PARCELAS)
        return false;
    conjunto.colocarParcelas(primera, std::move(leidas));
    conjunto.ponerParcelaActual(conjunto.numParcelas());
    return true;
}

} // namespace trazalia
