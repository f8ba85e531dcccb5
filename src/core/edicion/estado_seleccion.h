#pragma once

#include "model/parcela.h"

#include <cstdint>
#include <vector>

namespace trazalia {

// Where the grid's scroll position goes after the next listing.
enum class PeticionDesplazamiento { Nada, Arriba, UnaLineaAbajo };

// What the next click on the grid completes.
enum class FaseSeleccion {
    Libre,             // nothing: a click only selects
    RangoPendiente,    // the click ends a range to delete
    EligiendoBloque,   // the click ends a block
    BloqueElegido,     // a block is chosen and marked: cut, reverse, or a click cancels it
    BloqueCortado,     // the block was cut: the click leaves block mode to pick the paste place
    InversionPendiente // the click ends a range to reverse
};

// What a cut or a copy left waiting for a paste.
enum class Retenido { Nada, Punto, Bloque };

// What the user has picked in the point grid and what a two-step command waits for. The main
// window holds one for its whole life; positions count points of the main ring from 1.
struct EstadoSeleccion {
    std::int16_t filaSeleccionada = 0; // 1..count a point, count + 1 after the last, 0 none
    std::int16_t filaResaltada = 1;    // position painted as the single selection
    FaseSeleccion fase = FaseSeleccion::Libre;
    std::int16_t inicio = 0;         // the end already chosen of a pending range, block or reversal
    std::vector<Punto> bufferBloque; // the chosen or cut block
    std::int16_t bloqueDesde = 0;
    std::int16_t bloqueHasta = 0;
    Retenido retenido = Retenido::Nada;
    Punto bufferPunto;              // the cut or copied point
    std::int16_t numeroInicial = 0; // of the last renumbering
    PeticionDesplazamiento peticionDesplazamiento = PeticionDesplazamiento::Nada;
    bool vistaIslas = false; // the grid lists islands: clicks and point commands are ignored

    // A block is being chosen, is chosen, or has been cut and no click has followed.
    bool modoBloque() const {
        return fase == FaseSeleccion::EligiendoBloque || fase == FaseSeleccion::BloqueElegido ||
               fase == FaseSeleccion::BloqueCortado;
    }
    int tamanoBloque() const { return static_cast<int>(bufferBloque.size()); }
    // The next click completes a command, so it needs a point row.
    bool esperaExtremo() const {
        return fase == FaseSeleccion::RangoPendiente || fase == FaseSeleccion::EligiendoBloque ||
               fase == FaseSeleccion::InversionPendiente;
    }

    // A new drawing drops any block, range or reversal in progress, but a cut or copied point
    // survives so that it can be pasted into the new drawing.
    void empezarDibujo() {
        fase = FaseSeleccion::Libre;
        inicio = 0;
        vaciarBloque();
    }

    // A cut block lives only in its buffer: emptying it drops the paste that waits for it.
    void vaciarBloque() {
        bufferBloque.clear();
        if (retenido == Retenido::Bloque)
            retenido = Retenido::Nada;
    }
};

} // namespace trazalia
