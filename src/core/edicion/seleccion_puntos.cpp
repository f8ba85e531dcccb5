/*
 * Turns clicks on the point grid and presses of the point buttons into edits of the current
 * parcel's point list. All progress is kept in the shared EstadoSeleccion, so a command begun by a
 * button can wait for a later click. Positions are 1-based point rows: 0 means nothing selected
 * and cuenta()+1 is the empty row after the last point. Range deletion, reversal and block choice
 * keep their first end in inicio and set a pending phase, and the next clic hands its position to
 * completar to finish them. Most point commands pass rechazar first and end in terminarComando.
 */
#include "edicion/seleccion_puntos.h"

#include "edicion/lista_puntos.h"
#include "edicion/mensajes_edicion.h"
#include "model/numeros.h"

#include <algorithm>

namespace trazalia {

// The three objects are held by reference, so each must outlive this one.
SeleccionPuntos::SeleccionPuntos(ConjuntoParcelas& conjunto, EstadoSeleccion& estado,
                                 PantallaPuntos& pantalla)
    : conjunto_(conjunto)
    , estado_(estado)
    , pantalla_(pantalla) {}

int SeleccionPuntos::posicion() const {
    // A row chosen in a longer parcel cannot index past this list. With 5 points, a stored row 8
    // reads as 6, the empty row, which rechazar refuses as holding no point.
    return std::min<int>(estado_.filaSeleccionada, cuenta() + 1);
}

void SeleccionPuntos::habilitarFila(bool habilitado) {
    for (BotonPunto boton : BOTONES_FILA)
        pantalla_.habilitar(boton, habilitado);
}

void SeleccionPuntos::resaltar(int p) {
    // The old highlight is cleared before the new one is set, so clicking the same row again
    // leaves it marked.
    pantalla_.marcarFila(estado_.filaResaltada, false);
    pantalla_.marcarFila(p, true);
    pantalla_.ponerFilaActual(p);
    estado_.filaResaltada = static_cast<std::int16_t>(p);
}

void SeleccionPuntos::terminarComando(int p) {
    // This is the shared ending of a finished command. The selection goes back to 0 and the row
    // and block buttons go off, so no button acts on a row the edit may have moved.
    pantalla_.refrescoCompleto(p);
    estado_.filaSeleccionada = 0;
    habilitarFila(false);
    pantalla_.habilitar(BotonPunto::Bloque, false);
}

// Every removal and insertion leaves one empty row after the last point.
void SeleccionPuntos::quitarPuntos(int extremo1, int extremo2) {
    eliminarPuntos(puntos(), extremo1, extremo2);
    // The cuenta()+2 rows are the title row, one row per point and the empty row after them.
    pantalla_.ponerFilas(cuenta() + 2);
}

bool SeleccionPuntos::anadirPuntos(int p, std::span<const Punto> nuevos) {
    // On refusal the grid is left as it was, and the false result makes insertar and pegar stop
    // there.
    if (!insertarPuntos(puntos(), p, nuevos)) {
        pantalla_.mensaje(MENSAJE_MAXIMO_PUNTOS);
        return false;
    }
    pantalla_.ponerFilas(cuenta() + 2);
    return true;
}

// The checks of a command that acts on the selected point: something selected, no block under
// way when the command has a message for that, and a point in the selected row.
bool SeleccionPuntos::rechazar(int p, const char* mensajeBloque) {
    const char* mensaje = nullptr;
    if (p == 0)
        mensaje = MENSAJE_SIN_FILA;
    else if (mensajeBloque && estado_.modoBloque())
        mensaje = mensajeBloque;
    else if (p > cuenta())
        mensaje = MENSAJE_FILA_SIN_PUNTO;
    if (mensaje)
        pantalla_.mensaje(mensaje);
    // True means the command was refused and already reported. A p of 1 or more that passes is at
    // most cuenta(), so callers may index puntos()[p - 1].
    return mensaje != nullptr;
}

void SeleccionPuntos::clic(int p) {
    // A title row holds no point, so it cannot end a range, a reversal or a block.
    if (estado_.vistaIslas || (p <= 0 && estado_.esperaExtremo()))
        return;
    // A click below the list selects the empty row cuenta()+1, where pegar may still insert.
    p = std::clamp(p, 0, cuenta() + 1);
    if (!estado_.modoBloque())
        pantalla_.habilitar(BotonPunto::Bloque, true);
    // The row buttons are switched on here, and habilitarPendientes, which runs after, turns off
    // those a waiting command does not allow. Swapping the two would re-enable them.
    if (p > 0)
        habilitarFila(true);
    if (estado_.fase == FaseSeleccion::BloqueElegido ||
        estado_.fase == FaseSeleccion::BloqueCortado)
        dejarBloque(p);
    habilitarPendientes();
    // This is stored before completar, which resets it to 0 when the click ends a range or a
    // reversal.
    estado_.filaSeleccionada = static_cast<std::int16_t>(p);
    if (p > 0)
        resaltar(p);
    completar(p);
}

// A click on a chosen block cancels it; on a cut block it picks where to paste.
void SeleccionPuntos::dejarBloque(int p) {
    // Only a chosen block loses its buffer. A cut block keeps its points in bufferBloque with
    // retenido still Bloque, so pegar can insert them at the clicked row.
    if (estado_.fase == FaseSeleccion::BloqueElegido)
        estado_.vaciarBloque();
    estado_.fase = FaseSeleccion::Libre;
    estado_.inicio = 0;
    pantalla_.rellenarRejilla(p);
    pantalla_.habilitar(BotonPunto::Bloque, true);
}

// While something waits, a click leaves only the buttons that can finish it.
void SeleccionPuntos::habilitarPendientes() {
    // The click that closes a block choice runs this while the phase is still EligiendoBloque. It
    // leaves Cortar and Invertir on for the block that completar is about to choose.
    if (estado_.fase == FaseSeleccion::EligiendoBloque) {
        habilitarFila(false);
        pantalla_.habilitar(BotonPunto::Cortar, true);
        pantalla_.habilitar(BotonPunto::Invertir, true);
    }
    // While a point or block is held, Pegar stays on and Bloque is off, so no new block can be
    // begun.
    if (estado_.retenido != Retenido::Nada) {
        habilitarFila(false);
        pantalla_.habilitar(BotonPunto::Pegar, true);
        pantalla_.habilitar(BotonPunto::Bloque, false);
    }
    if (estado_.fase == FaseSeleccion::InversionPendiente) {
        habilitarFila(false);
        pantalla_.habilitar(BotonPunto::Bloque, false);
    }
}

// The click as the other end of the command that waits for it.
void SeleccionPuntos::completar(int p) {
    switch (estado_.fase) {
    case FaseSeleccion::RangoPendiente:
        estado_.fase = FaseSeleccion::Libre;
        // inicio and p come in click order, so either one may be the larger.
        quitarPuntos(estado_.inicio, p);
        terminarComando(p);
        break;
    case FaseSeleccion::InversionPendiente:
        estado_.fase = FaseSeleccion::Libre;
        invertirPuntos(puntos(), estado_.inicio, p);
        pantalla_.refrescoCompleto(p);
        // Unlike terminarComando, this leaves the buttons as habilitarPendientes set them for this
        // click.
        estado_.filaSeleccionada = 0;
        break;
    case FaseSeleccion::EligiendoBloque:
        elegirBloque(p);
        break;
    case FaseSeleccion::Libre:
    case FaseSeleccion::BloqueElegido:
    case FaseSeleccion::BloqueCortado:
        break;
    }
}

void SeleccionPuntos::elegirBloque(int p) {
    // The block runs from the lower end to the higher one, cut back to the last point. With 5
    // points and inicio 3, a click on row 1 gives rows 1 to 3, and a click on row 6 gives rows 3
    // to 5.
    estado_.bloqueDesde = static_cast<std::int16_t>(std::min<int>(estado_.inicio, p));
    estado_.bloqueHasta =
        static_cast<std::int16_t>(std::min(std::max<int>(estado_.inicio, p), cuenta()));
    // The copy is taken now, so a later cortar removes rows whose points are already held.
    estado_.bufferBloque = copiarPuntos(puntos(), estado_.bloqueDesde, estado_.bloqueHasta);
    estado_.fase = FaseSeleccion::BloqueElegido;
    for (int fila = estado_.bloqueDesde; fila <= estado_.bloqueHasta; ++fila)
        pantalla_.marcarFila(fila, true);
}

void SeleccionPuntos::subir() {
    const int p = posicion();
    // rechazar runs first, so p == 1 passes it and then leaves silently: the first point has
    // nothing above it.
    if (estado_.vistaIslas || rechazar(p, MENSAJE_BLOQUE_ELEGIDO) || p < 2)
        return;
    intercambiarPuntos(puntos(), p - 1, p);
    pantalla_.refrescoCompleto(p);
    estado_.filaSeleccionada = static_cast<std::int16_t>(p - 1);
    resaltar(p - 1);
}

// Moving down is allowed from the row after the list: there is nothing to move, so it does
// nothing, as on the last point.
void SeleccionPuntos::bajar() {
    const int p = posicion();
    if (estado_.vistaIslas)
        return;
    if (p == 0 || estado_.modoBloque()) {
        pantalla_.mensaje(p == 0 ? MENSAJE_SIN_FILA : MENSAJE_BLOQUE_ELEGIDO);
        return;
    }
    if (p + 1 > cuenta())
        return;
    intercambiarPuntos(puntos(), p, p + 1);
    pantalla_.refrescoBajada(p);
    estado_.filaSeleccionada = static_cast<std::int16_t>(p + 1);
    resaltar(p + 1);
}

// The point before the first is the last: the ring closes there.
void SeleccionPuntos::insertar() {
    const int p = posicion();
    if (estado_.vistaIslas || rechazar(p, MENSAJE_BLOQUE_ELEGIDO))
        return;
    const auto& lista = puntos();
    // For the first point the previous one is the last. For p = 4 it is lista[2], point 3.
    const Punto& anterior = p == 1 ? lista.back() : lista[static_cast<std::size_t>(p - 2)];
    // With 7 points, the new point is numbered textoNumero(8).
    const Punto nuevo = puntoMedio(anterior, lista[static_cast<std::size_t>(p - 1)],
                                   textoNumero(static_cast<double>(cuenta() + 1)));
    // nuevo is a local, so the span given to the insertion does not refer into the vector being
    // grown.
    if (anadirPuntos(p, std::span(&nuevo, 1)))
        terminarComando(p);
}

void SeleccionPuntos::editar() {
    const int p = posicion();
    if (estado_.vistaIslas || rechazar(p, MENSAJE_BLOQUE_ELEGIDO))
        return;
    Punto& punto = puntos()[static_cast<std::size_t>(p - 1)];
    const std::string numero =
        pantalla_.preguntar("Introduce el número de punto", "Número de punto", punto.numero);
    // An empty answer to any of the three questions keeps that value unchanged.
    if (!numero.empty())
        punto.numero = digitosTecleados(numero);
    const auto pedirCoordenada = [this](double& valor, const char* texto, const char* titulo) {
        const std::string respuesta = pantalla_.preguntar(texto, titulo, textoExacto(valor));
        if (!respuesta.empty())
            valor = valorNumerico(coordenadaTecleada(respuesta));
    };
    pedirCoordenada(punto.x, "Introduce la coordenada X", "Coordenada X");
    pedirCoordenada(punto.y, "Introduce la coordenada Y", "Coordenada Y");
    terminarComando(p);
}

void SeleccionPuntos::eliminar() {
    const int p = posicion();
    // Deleting in block mode gets its own message, unlike the other point commands.
    if (estado_.vistaIslas || rechazar(p, MENSAJE_BLOQUE_ELEGIDO_ELIMINAR))
        return;
    quitarPuntos(p, p);
    terminarComando(p);
}

void SeleccionPuntos::seleccion() {
    const int p = posicion();
    if (estado_.vistaIslas || rechazar(p, nullptr))
        return;
    estado_.inicio = static_cast<std::int16_t>(p);
    pantalla_.habilitar(BotonPunto::Seleccion, false);
    estado_.fase = FaseSeleccion::RangoPendiente;
}

// A block replaces a deletion range still waiting for its end, as a reversal does.
void SeleccionPuntos::bloque() {
    const int p = posicion();
    if (estado_.vistaIslas || rechazar(p, nullptr))
        return;
    habilitarFila(false);
    pantalla_.habilitar(BotonPunto::Bloque, false);
    estado_.inicio = static_cast<std::int16_t>(p);
    estado_.fase = FaseSeleccion::EligiendoBloque;
    // Any block chosen before is dropped, so it no longer stands for cortar, invertir or pegar.
    estado_.vaciarBloque();
}

void SeleccionPuntos::cortar() {
    const int p = posicion();
    if (estado_.vistaIslas)
        return;
    // With p == 0 this falls through to rechazar, which reports the missing selection.
    if (estado_.fase == FaseSeleccion::BloqueElegido && p > 0) {
        // The block's points stay in its buffer until they are pasted.
        estado_.fase = FaseSeleccion::BloqueCortado;
        estado_.retenido = Retenido::Bloque;
        quitarPuntos(estado_.bloqueDesde, estado_.bloqueHasta);
        terminarComando(0);
        return;
    }
    if (rechazar(p, nullptr))
        return;
    estado_.retenido = Retenido::Punto;
    // The point is copied before quitarPuntos removes it from the list.
    estado_.bufferPunto = puntos()[static_cast<std::size_t>(p - 1)];
    quitarPuntos(p, p);
    terminarComando(p);
}

void SeleccionPuntos::copiar() {
    const int p = posicion();
    if (estado_.vistaIslas || rechazar(p, MENSAJE_SIN_COPIA_BLOQUE))
        return;
    estado_.retenido = Retenido::Punto;
    estado_.bufferPunto = puntos()[static_cast<std::size_t>(p - 1)];
    terminarComando(p);
}

void SeleccionPuntos::pegar() {
    const int p = posicion();
    if (estado_.vistaIslas)
        return;
    // Pasting needs no point in the row, so the empty row cuenta()+1 is accepted.
    if (p == 0) {
        pantalla_.mensaje(MENSAJE_SIN_FILA);
        return;
    }
    if (!estado_.bufferBloque.empty()) {
        // A block that was chosen but not cut still fills bufferBloque, so pasting it is refused.
        if (estado_.retenido != Retenido::Bloque) {
            pantalla_.mensaje(MENSAJE_SIN_CORTE_BLOQUE);
            return;
        }
        // A refused insertion keeps the buffer and retenido, so the paste can be tried again.
        if (!anadirPuntos(p, estado_.bufferBloque))
            return;
        estado_.vaciarBloque();
    } else {
        const Punto& punto = estado_.bufferPunto;
        // A held point with no number counts as nothing held. The reset after a paste below
        // returns it to that state.
        if (punto.numero.empty()) {
            pantalla_.mensaje(MENSAJE_SIN_CORTE);
            pantalla_.habilitar(BotonPunto::Pegar, false);
            return;
        }
        if (!anadirPuntos(p, std::span(&punto, 1)))
            return;
        estado_.bufferPunto = {};
    }
    estado_.retenido = Retenido::Nada;
    estado_.filaSeleccionada = 0;
    pantalla_.refrescoCompleto(0);
    pantalla_.habilitar(BotonPunto::Pegar, false);
}

void SeleccionPuntos::invertir() {
    const int p = posicion();
    if (estado_.vistaIslas)
        return;
    if (p > 0 && estado_.fase == FaseSeleccion::BloqueElegido) {
        // A chosen block is reversed at once; no click is left to wait for.
        invertirPuntos(puntos(), estado_.bloqueDesde, estado_.bloqueHasta);
        estado_.fase = FaseSeleccion::Libre;
        estado_.vaciarBloque();
        terminarComando(0);
        return;
    }
    if (rechazar(p, nullptr))
        return;
    // Otherwise this row becomes the first end, and the next click reverses up to it through
    // completar.
    estado_.fase = FaseSeleccion::InversionPendiente;
    habilitarFila(false);
    pantalla_.habilitar(BotonPunto::Bloque, false);
    estado_.inicio = static_cast<std::int16_t>(p);
}

void SeleccionPuntos::renumerar() {
    if (estado_.vistaIslas || cuenta() <= 1)
        return;
    if (estado_.modoBloque()) {
        pantalla_.mensaje(MENSAJE_BLOQUE_ELEGIDO);
        return;
    }
    const std::string respuesta = pantalla_.preguntar("Introduce el número inicial",
                                                      "Número de punto", puntos().front().numero);
    // Cancel renumbers again from the last start number.
    const std::optional<int> inicial =
        respuesta.empty() ? std::optional<int>(estado_.numeroInicial) : numeroTecleado(respuesta);
    // Text that numeroTecleado cannot read and a start that renumerarPuntos refuses both show this
    // message and keep numeroInicial.
    if (!inicial || !renumerarPuntos(puntos(), *inicial)) {
        pantalla_.mensaje(MENSAJE_NUMERO_EXCESIVO);
        return;
    }
    // The start is stored only on success, so a later cancel repeats the last accepted start.
    estado_.numeroInicial = static_cast<std::int16_t>(*inicial);
    pantalla_.refrescoCompleto(0);
    if (estado_.filaSeleccionada > 0)
        pantalla_.marcarFila(estado_.filaResaltada, true);
}

} // namespace trazalia
