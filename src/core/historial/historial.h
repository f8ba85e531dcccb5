#pragma once

#include "model/conjunto_parcelas.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace trazalia {

// Undo and redo of the commands that change the document. A step keeps only what its command
// could change: one parcel with the document's own fields, or, for the commands that add,
// merge or remove parcels, the whole set. A step holds one version at a time: the one before
// while it waits to be undone, the one after once undone; undoing or redoing swaps it with the
// document.
class Historial {
public:
    static constexpr std::size_t MEMORIA_MAXIMA = 64u << 20;

    explicit Historial(std::size_t memoriaMaxima = MEMORIA_MAXIMA)
        : memoriaMaxima_(memoriaMaxima) {}

    // Before a command: what it may change. A step begun and not ended is replaced.
    void empezarParcela(const ConjuntoParcelas& conjunto, int numero, std::string descripcion);
    void empezarConjunto(const ConjuntoParcelas& conjunto, std::string descripcion);
    // After it: the step is kept when the document changed, and the redo steps go. Returns
    // whether it was kept. With agrupar, a step like the last one (typing a name, key after
    // key) joins it, so that one undo takes the whole name back.
    bool terminar(const ConjuntoParcelas& conjunto, bool agrupar = false);

    bool puedeDeshacer() const { return !deshacer_.empty(); }
    bool puedeRehacer() const { return !rehacer_.empty(); }
    // What undo or redo would do, e.g. "eliminar los puntos 12 a 18".
    const std::string& queDeshacer() const;
    const std::string& queRehacer() const;
    void deshacer(ConjuntoParcelas& conjunto);
    void rehacer(ConjuntoParcelas& conjunto);

    // A project opened or a new drawing: nothing before it can be undone.
    void vaciar();

    // Counts the steps kept, so that the document can be told apart from the one last saved:
    // the same version while no step was kept, undone or redone since.
    std::uint64_t version() const { return version_; }
    std::size_t memoria() const { return memoria_; }
    std::size_t pasos() const { return deshacer_.size() + rehacer_.size(); }

private:
    struct Paso {
        std::string descripcion;
        std::uint64_t version = 0; // the document's version once the step was done
        std::uint64_t versionAnterior = 0;
        int actualAntes = 1;   // the current parcel before the command
        int actualDespues = 1; // and after it
        std::int16_t numDecimales = 0;
        std::string peticionario;
        int numero = 0;                           // the parcel kept, 0 for the whole set
        std::optional<Parcela> parcela;           // the parcel, when one
        std::optional<ConjuntoParcelas> conjunto; // the set, when the whole of it
        std::size_t memoria = 0;
    };

    static Paso tomar(const ConjuntoParcelas& conjunto, std::string descripcion);
    static bool igual(const Paso& paso, const ConjuntoParcelas& conjunto);
    static void intercambiar(Paso& paso, ConjuntoParcelas& conjunto, bool deshaciendo);
    static std::size_t memoriaPaso(const Paso& paso);
    void pasar(std::deque<Paso>& desde, std::deque<Paso>& hacia, ConjuntoParcelas& conjunto,
               bool deshaciendo);
    void liberarMemoria();
    bool seUneAlUltimo(const Paso& paso) const;

    std::size_t memoriaMaxima_;
    std::size_t memoria_ = 0;
    std::uint64_t version_ = 0;
    std::uint64_t siguienteVersion_ = 1;
    std::optional<Paso> enCurso_;
    std::deque<Paso> deshacer_; // oldest first
    std::deque<Paso> rehacer_;  // the next to redo last
};

// The memory a parcel's copy takes, near enough for the history's budget.
std::size_t memoriaDe(const Parcela& parcela);

} // namespace trazalia
