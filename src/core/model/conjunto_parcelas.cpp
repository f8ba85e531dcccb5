#include "model/conjunto_parcelas.h"

#include <algorithm>

namespace trazalia {

ConjuntoParcelas::ConjuntoParcelas() {
    vaciarConjunto();
    parcela(1).esRefCatastral = true;
}

void ConjuntoParcelas::vaciarConjunto() {
    parcelas_.assign(1, Parcela{});
    NumParcelas = 1;
    ParcelaActual = 1;
    superficiesIslas.fill(0);
    modoMezcla = false;
}

void ConjuntoParcelas::ampliarConjunto() {
    parcelas_.resize(static_cast<std::size_t>(std::clamp<int>(NumParcelas, 1, MAX_PARCELAS)));
}

std::string ConjuntoParcelas::etiquetaParcela(int numero) const {
    const Parcela& p = parcela(numero);
    if (p.esRefCatastral && !p.refCatastral.empty())
        return p.refCatastral;
    if (!p.esRefCatastral && !p.identificativo.empty())
        return p.identificativo;
    return std::to_string(numero);
}

std::vector<std::string> ConjuntoParcelas::rellenarListaParcelas() const {
    std::vector<std::string> lista;
    lista.reserve(static_cast<std::size_t>(NumParcelas));
    for (int i = 1; i <= NumParcelas; ++i)
        lista.push_back(etiquetaParcela(i));
    return lista;
}

void ConjuntoParcelas::seleccionarParcela(int posicionLista, const std::string& sistemaMostrado) {
    ParcelaActual = static_cast<std::int16_t>(std::clamp(posicionLista + 1, 1, int{NumParcelas}));
    Parcela& p = actual();
    p.sistemaReferencia = sistemaMostrado;
    p.superficieFijada = 0;
}

void ConjuntoParcelas::intercambiarParcelas(int a, int b) {
    std::swap(parcela(a), parcela(b));
}

void ConjuntoParcelas::quitarParcela(int numero) {
    parcelas_.erase(parcelas_.begin() + (numero - 1));
    NumParcelas = static_cast<std::int16_t>(parcelas_.size());
    ParcelaActual = std::min(ParcelaActual, NumParcelas);
}

bool ConjuntoParcelas::eliminarParcela() {
    if (NumParcelas <= 1)
        return false;
    Parcela& p = actual();
    p.puntos.clear();
    p.islas.clear();
    p.puntosIslas.clear();
    p.refCatastral = PARCELA_ELIMINADA;
    p.identificativo = PARCELA_ELIMINADA;
    p.superficie = 0;
    p.superficieFijada = 0;
    p.inicioCargados = 0;
    p.edificio = DatosEdificio{};
    p.esEdificio = false;
    return true;
}

} // namespace trazalia
