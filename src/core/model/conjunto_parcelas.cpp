/*
 * Holds the parcels in a vector addressed from 1, together with a current number. Every method
 * that changes how many parcels there are either resets to one parcel with current 1 or ends in
 * ajustarActual. That keeps at least one parcel and the current number within range.
 */
#include "model/conjunto_parcelas.h"

#include <algorithm>
#include <iterator>

namespace trazalia {

ConjuntoParcelas::ConjuntoParcelas() {
    vaciarConjunto();
    parcela(1).esRefCatastral = true;
}

void ConjuntoParcelas::vaciarConjunto() {
    parcelas_.assign(1, Parcela{});
    actual_ = 1;
    superficiesIslas.fill(0);
    modoMezcla = false;
}

void ConjuntoParcelas::colocarParcelas(int desde, std::vector<Parcela> nuevas) {
    // With 5 parcels and desde 3, parcels 1 and 2 stay and the new ones follow them. A desde of 1
    // or less replaces all parcels, and a desde past the end appends.
    parcelas_.resize(static_cast<std::size_t>(std::clamp(desde - 1, 0, numParcelas())));
    parcelas_.insert(parcelas_.end(), std::make_move_iterator(nuevas.begin()),
                     std::make_move_iterator(nuevas.end()));
    ajustarActual();
}

void ConjuntoParcelas::ajustarActual() {
    // clamp needs at least one parcel, so that its bounds 1 and numParcelas() never cross.
    if (parcelas_.empty())
        parcelas_.emplace_back();
    ponerParcelaActual(actual_);
}

void ConjuntoParcelas::ponerParcelaActual(int numero) {
    actual_ = std::clamp(numero, 1, numParcelas());
}

std::string ConjuntoParcelas::etiquetaParcela(int numero) const {
    const Parcela& p = parcela(numero);
    // A parcel named by reference but having none falls back to its number: parcel 4 with an empty
    // reference shows "4".
    if (p.esRefCatastral && !p.refCatastral.empty())
        return p.refCatastral;
    if (!p.esRefCatastral && !p.identificativo.empty())
        return p.identificativo;
    return std::to_string(numero);
}

std::vector<std::string> ConjuntoParcelas::rellenarListaParcelas() const {
    std::vector<std::string> lista;
    lista.reserve(parcelas_.size());
    for (int i = 1; i <= numParcelas(); ++i)
        lista.push_back(etiquetaParcela(i));
    return lista;
}

void ConjuntoParcelas::seleccionarParcela(int posicionLista, const std::string& sistemaMostrado) {
    ponerParcelaActual(posicionLista + 1);
    Parcela& p = actual();
    p.sistemaReferencia = sistemaMostrado;
    p.superficieFijada = 0;
}

void ConjuntoParcelas::intercambiarParcelas(int a, int b) {
    std::swap(parcela(a), parcela(b));
}

void ConjuntoParcelas::quitarParcela(int numero) {
    parcelas_.erase(parcelas_.begin() + (numero - 1));
    ajustarActual();
}

bool ConjuntoParcelas::eliminarParcela() {
    if (numParcelas() <= 1)
        return false;
    Parcela& p = actual();
    p.puntos.clear();
    p.islas.clear();
    p.puntosIslas.clear();
    p.refCatastral = PARCELA_ELIMINADA;
    p.identificativo = PARCELA_ELIMINADA;
    p.superficie = 0;
    p.superficieFijada = 0;
    // Fields not reset here keep their values, and the blanked parcel keeps its place in the list.
    p.inicioCargados = 0;
    p.edificio = DatosEdificio{};
    p.esEdificio = false;
    return true;
}

} // namespace trazalia
