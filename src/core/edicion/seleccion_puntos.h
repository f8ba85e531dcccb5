#pragma once

#include "edicion/estado_seleccion.h"
#include "edicion/pantalla_puntos.h"
#include "model/conjunto_parcelas.h"

#include <span>

namespace trazalia {

// The grid's click-and-select machine and the point commands that act on what it selected,
// over the main ring of the current parcel. Each call is one user action: a click on a grid
// position or a press of one point button. All of it is ignored while the grid lists islands.
class SeleccionPuntos {
public:
    SeleccionPuntos(ConjuntoParcelas& conjunto, EstadoSeleccion& estado, PantallaPuntos& pantalla);

    // A click on the grid at that position (the row less the recinto title row).
    void clic(int posicion);

    void subir();
    void bajar();
    void insertar();
    void editar();
    void eliminar();
    void seleccion();
    void bloque();
    void cortar();
    void copiar();
    void pegar();
    void invertir();
    void renumerar();

private:
    std::vector<Punto>& puntos() { return conjunto_.actual().puntos; }
    int cuenta() const { return static_cast<int>(conjunto_.actual().puntos.size()); }
    // The selected position; one chosen in a longer parcel counts as the row after the list.
    int posicion() const;
    // Refuses, with its message, a command that needs a selected point.
    bool rechazar(int p, const char* mensajeBloque);

    void habilitarFila(bool habilitado);
    void resaltar(int p);
    void terminarComando(int p);
    void quitarPuntos(int extremo1, int extremo2);
    bool anadirPuntos(int p, std::span<const Punto> nuevos);

    void dejarBloque(int p);
    void habilitarPendientes();
    void completar(int p);
    void elegirBloque(int p);

    ConjuntoParcelas& conjunto_;
    EstadoSeleccion& estado_;
    PantallaPuntos& pantalla_;
};

} // namespace trazalia
