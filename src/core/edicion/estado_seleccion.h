#pragma once

#include "model/parcela.h"

#include <cstdint>
#include <vector>

namespace trazalia {

// Where the grid's scroll position goes after the next listing.
enum class PeticionDesplazamiento { Nada, Arriba, UnaLineaAbajo };

// What the user has picked in the point grid and what a two-step command waits for. The main
// window holds one for its whole life; positions count points of the main ring from 1.
struct EstadoSeleccion {
    std::int16_t filaSeleccionada = 0; // 1..count a point, count + 1 after the last, 0 none
    std::int16_t filaResaltada = 1;    // position painted as the single selection
    bool rangoPendiente = false;       // the next click ends a range to delete
    std::int16_t inicioRango = 0;
    std::int16_t finRango = 0;
    bool modoBloque = false; // a block is being chosen, is chosen, or has been cut
    std::vector<Punto> bufferBloque;
    std::int16_t tamanoBloque = 0; // 0: no block held
    std::int16_t bloqueDesde = 0;
    std::int16_t bloqueHasta = 0;
    Punto bufferPunto; // empty when its number is
    bool corteHecho = false;
    bool copiaHecha = false;
    std::int16_t inicioInversion = 0;
    bool inversionPendiente = false;
    std::int16_t numeroInicial = 0; // of the last renumbering
    PeticionDesplazamiento peticionDesplazamiento = PeticionDesplazamiento::Nada;
    bool vistaIslas = false; // the grid lists islands: clicks and point commands are ignored

    // A new drawing drops any block, range or reversal in progress, but a cut or copied point
    // survives so that it can be pasted into the new drawing.
    void empezarDibujo() {
        modoBloque = false;
        vaciarBloque();
        inicioInversion = 0;
        inicioRango = 0;
        finRango = 0;
        rangoPendiente = false;
    }

    void vaciarBloque() {
        bufferBloque.clear();
        tamanoBloque = 0;
    }
};

} // namespace trazalia
