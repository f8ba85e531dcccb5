#pragma once

#include "model/capacidades.h"
#include "model/parcela.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace trazalia {

inline constexpr const char* PARCELA_ELIMINADA = "ELIMINADA";

// The one document: every parcel the user imported, merged or loaded, addressed by its
// 1-based number as the user sees it in the parcel list.
class ConjuntoParcelas {
public:
    ConjuntoParcelas(); // initial state: one empty parcel, named by cadastral reference

    // Empties every parcel and leaves one empty parcel, named by identifier until the window's
    // naming option says otherwise.
    void vaciarConjunto();

    // The parcels from that number on give way to the new ones; the earlier ones stay. The
    // set keeps at least one parcel and the current parcel stays within it. How many parcels
    // a set may hold is for the readers and commands to refuse: the window and the writers
    // check MAX_PARCELAS.
    void colocarParcelas(int desde, std::vector<Parcela> nuevas);

    int numParcelas() const { return static_cast<int>(parcelas_.size()); }
    int parcelaActual() const { return actual_; }
    // Makes the parcel current, clamped to the set.
    void ponerParcelaActual(int numero);

    Parcela& parcela(int numero) { return parcelas_.at(static_cast<std::size_t>(numero - 1)); }
    const Parcela& parcela(int numero) const {
        return parcelas_.at(static_cast<std::size_t>(numero - 1));
    }
    Parcela& actual() { return parcela(actual_); }
    const Parcela& actual() const { return parcela(actual_); }

    // The parcel's name in the parcel list: its reference or identifier as chosen, else its
    // number.
    std::string etiquetaParcela(int numero) const;

    // The parcel list's entries, parcel 1 first, and the text it shows.
    std::vector<std::string> rellenarListaParcelas() const;

    // Makes the parcel at list position (0-based, -1 for none) current, clamped to the set,
    // stamps it with the reference system shown and drops its declared area.
    void seleccionarParcela(int posicionLista, const std::string& sistemaMostrado);

    // The two parcels exchange their places, each with all its data.
    void intercambiarParcelas(int a, int b);
    // The parcel leaves the set and the later ones move down a place; the current parcel stays
    // within the set, and a set left empty gets one empty parcel.
    void quitarParcela(int numero);

    // Blanks the current parcel in place and names it ELIMINADA; the set keeps its size.
    // Nothing happens with a single parcel. Returns whether the parcel was blanked.
    bool eliminarParcela();

    std::int16_t NumDecimales = 0; // 0 until the user picks 2 or 3
    std::string Peticionario;
    std::array<double, MAX_ISLAS + 1> superficiesIslas{}; // of the current parcel, slot 0 unused
    bool modoMezcla = false;
    bool editandoEdificio = false;

private:
    // Never an empty set, and the current parcel one of its own.
    void ajustarActual();

    std::vector<Parcela> parcelas_;
    int actual_ = 1;
};

} // namespace trazalia
