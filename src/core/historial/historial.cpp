/*
 * Records, before each command, a copy of what it may change, and keeps the copies in an undo list
 * and a redo list with a running estimate of the memory they hold. empezarParcela or
 * empezarConjunto must come before the command and terminar after it; terminar drops the step when
 * nothing changed, otherwise appends it and clears the redo list. deshacer and rehacer move a step
 * between the two lists, swapping its copy with the document. Each step carries version numbers,
 * so undoing brings the document's version back to its earlier value.
 */
#include "historial/historial.h"

#include <utility>

namespace trazalia {

namespace {

std::size_t memoriaDe(const std::string& texto) {
    // Capacities up to 15 are taken as held inside the string object itself, adding nothing beyond
    // its sizeof.
    return texto.capacity() > 15 ? texto.capacity() : 0;
}

std::size_t memoriaDe(const std::vector<Punto>& puntos) {
    std::size_t total = puntos.capacity() * sizeof(Punto);
    for (const Punto& punto : puntos)
        total += memoriaDe(punto.numero);
    return total;
}

// A lasting empty string, so that queDeshacer and queRehacer can return a reference when their
// list is empty.
const std::string NADA;

} // namespace

std::size_t memoriaDe(const Parcela& parcela) {
    std::size_t total = sizeof(Parcela) + memoriaDe(parcela.puntos) +
                        memoriaDe(parcela.puntosIslas) + parcela.islas.capacity() * sizeof(Isla);
    for (const Recinto& recinto : parcela.recintos)
        total += sizeof(Recinto) + memoriaDe(recinto.puntos);
    return total;
}

Historial::Paso Historial::tomar(const ConjuntoParcelas& conjunto, std::string descripcion) {
    Paso paso;
    paso.descripcion = std::move(descripcion);
    paso.actualAntes = conjunto.parcelaActual();
    paso.numDecimales = conjunto.NumDecimales;
    paso.peticionario = conjunto.Peticionario;
    return paso;
}

void Historial::empezarParcela(const ConjuntoParcelas& conjunto, int numero,
                               std::string descripcion) {
    enCurso_ = tomar(conjunto, std::move(descripcion));
    enCurso_->numero = numero;
    enCurso_->parcela = conjunto.parcela(numero);
    // Measured at once, on the copy the step now holds.
    enCurso_->memoria = memoriaPaso(*enCurso_);
}

void Historial::empezarConjunto(const ConjuntoParcelas& conjunto, std::string descripcion) {
    enCurso_ = tomar(conjunto, std::move(descripcion));
    enCurso_->conjunto = conjunto;
    enCurso_->memoria = memoriaPaso(*enCurso_);
}

// The current parcel alone does not make a change: choosing a parcel is not an edit.
bool Historial::igual(const Paso& paso, const ConjuntoParcelas& conjunto) {
    if (paso.numDecimales != conjunto.NumDecimales || paso.peticionario != conjunto.Peticionario)
        return false;
    if (paso.conjunto) {
        if (paso.conjunto->numParcelas() != conjunto.numParcelas())
            return false;
        for (int i = 1; i <= conjunto.numParcelas(); ++i)
            if (!(paso.conjunto->parcela(i) == conjunto.parcela(i)))
                return false;
        return true;
    }
    // A parcel step whose number is now beyond the set's count is a change, e.g. parcel 5 kept
    // while the set now has 4.
    return paso.numero <= conjunto.numParcelas() && *paso.parcela == conjunto.parcela(paso.numero);
}

bool Historial::seUneAlUltimo(const Paso& paso) const {
    if (deshacer_.empty() || !rehacer_.empty())
        return false;
    const Paso& ultimo = deshacer_.back();
    // Only when nothing waits to be redone, and only between two parcel steps of the same parcel
    // with the same description; whole-set steps never join.
    return ultimo.descripcion == paso.descripcion && ultimo.numero == paso.numero &&
           ultimo.parcela && paso.parcela;
}

bool Historial::terminar(const ConjuntoParcelas& conjunto, bool agrupar) {
    if (!enCurso_)
        return false;
    Paso paso = std::move(*enCurso_);
    enCurso_.reset();
    if (igual(paso, conjunto))
        return false;
    if (agrupar && seUneAlUltimo(paso)) {
        // The last step keeps its copy from before the first of the joined commands, so one undo
        // goes back past all of them; its memory stays as it was, and it still gets a new version.
        Paso& ultimo = deshacer_.back();
        ultimo.actualDespues = conjunto.parcelaActual();
        ultimo.version = version_ = siguienteVersion_++;
        return true;
    }
    paso.actualDespues = conjunto.parcelaActual();
    // e.g. with version_ 3 and siguienteVersion_ 4, the step gets versionAnterior 3 and version 4,
    // and undoing it brings the document back to 3.
    paso.versionAnterior = version_;
    paso.version = version_ = siguienteVersion_++;
    // A new step makes the redo steps unreachable, so their memory is given back before they go.
    for (const Paso& descartado : rehacer_)
        memoria_ -= descartado.memoria;
    rehacer_.clear();
    memoria_ += paso.memoria;
    deshacer_.push_back(std::move(paso));
    liberarMemoria();
    return true;
}

// Undone, the document shows the parcel current before the command; redone, the one after.
void Historial::intercambiar(Paso& paso, ConjuntoParcelas& conjunto, bool deshaciendo) {
    if (paso.conjunto)
        std::swap(*paso.conjunto, conjunto);
    else
        std::swap(*paso.parcela, conjunto.parcela(paso.numero));
    std::swap(paso.numDecimales, conjunto.NumDecimales);
    std::swap(paso.peticionario, conjunto.Peticionario);
    // actualAntes and actualDespues are not swapped: they stay fixed so that undo and redo can
    // each pick their own.
    conjunto.ponerParcelaActual(deshaciendo ? paso.actualAntes : paso.actualDespues);
}

std::size_t Historial::memoriaPaso(const Paso& paso) {
    if (paso.parcela)
        return memoriaDe(*paso.parcela);
    std::size_t total = 0;
    for (int i = 1; i <= paso.conjunto->numParcelas(); ++i)
        total += memoriaDe(paso.conjunto->parcela(i));
    return total;
}

// The step at the back of one list changes places with the document and moves to the other.
void Historial::pasar(std::deque<Paso>& desde, std::deque<Paso>& hacia, ConjuntoParcelas& conjunto,
                      bool deshaciendo) {
    if (desde.empty())
        return;
    Paso paso = std::move(desde.back());
    desde.pop_back();
    memoria_ -= paso.memoria;
    intercambiar(paso, conjunto, deshaciendo);
    // The step now holds the other version of the data, whose size may differ, so its memory is
    // measured again.
    paso.memoria = memoriaPaso(paso);
    memoria_ += paso.memoria;
    // Undoing gives the version before the step and redoing the one after it, so a document
    // brought back to its saved state shows the saved version again.
    version_ = deshaciendo ? paso.versionAnterior : paso.version;
    hacia.push_back(std::move(paso));
    liberarMemoria();
}

void Historial::deshacer(ConjuntoParcelas& conjunto) {
    pasar(deshacer_, rehacer_, conjunto, true);
}

void Historial::rehacer(ConjuntoParcelas& conjunto) {
    pasar(rehacer_, deshacer_, conjunto, false);
}

const std::string& Historial::queDeshacer() const {
    return deshacer_.empty() ? NADA : deshacer_.back().descripcion;
}

const std::string& Historial::queRehacer() const {
    return rehacer_.empty() ? NADA : rehacer_.back().descripcion;
}

void Historial::vaciar() {
    enCurso_.reset();
    deshacer_.clear();
    rehacer_.clear();
    // version_ and siguienteVersion_ are left as they are, so version numbers are not reused after
    // emptying.
    memoria_ = 0;
}

// The oldest undo steps go first; then the redo steps furthest from the document.
void Historial::liberarMemoria() {
    while (memoria_ > memoriaMaxima_ && !deshacer_.empty()) {
        memoria_ -= deshacer_.front().memoria;
        deshacer_.pop_front();
    }
    while (memoria_ > memoriaMaxima_ && !rehacer_.empty()) {
        memoria_ -= rehacer_.front().memoria;
        rehacer_.pop_front();
    }
}

} // namespace trazalia
