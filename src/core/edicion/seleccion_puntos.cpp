#include "edicion/seleccion_puntos.h"

#include "edicion/lista_puntos.h"
#include "edicion/mensajes_edicion.h"
#include "model/numeros.h"

#include <algorithm>

namespace trazalia {

SeleccionPuntos::SeleccionPuntos(ConjuntoParcelas& conjunto, EstadoSeleccion& estado,
                                 PantallaPuntos& pantalla)
    : conjunto_(conjunto)
    , estado_(estado)
    , pantalla_(pantalla) {}

int SeleccionPuntos::posicion() const {
    return std::min<int>(estado_.filaSeleccionada, cuenta() + 1);
}

void SeleccionPuntos::habilitarFila(bool habilitado) {
    for (BotonPunto boton : BOTONES_FILA)
        pantalla_.habilitar(boton, habilitado);
}

void SeleccionPuntos::resaltar(int p) {
    pantalla_.marcarFila(estado_.filaResaltada, false);
    pantalla_.marcarFila(p, true);
    pantalla_.ponerFilaActual(p);
    estado_.filaResaltada = static_cast<std::int16_t>(p);
}

void SeleccionPuntos::terminarComando(int p) {
    pantalla_.refrescoCompleto(p);
    estado_.filaSeleccionada = 0;
    habilitarFila(false);
    pantalla_.habilitar(BotonPunto::Bloque, false);
}

// Every removal and insertion leaves one empty row after the last point.
void SeleccionPuntos::quitarPuntos(int extremo1, int extremo2) {
    eliminarPuntos(puntos(), extremo1, extremo2);
    pantalla_.ponerFilas(cuenta() + 2);
}

bool SeleccionPuntos::anadirPuntos(int p, std::span<const Punto> nuevos) {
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
    else if (mensajeBloque && estado_.modoBloque)
        mensaje = mensajeBloque;
    else if (p > cuenta())
        mensaje = MENSAJE_FILA_SIN_PUNTO;
    if (mensaje)
        pantalla_.mensaje(mensaje);
    return mensaje != nullptr;
}

void SeleccionPuntos::clic(int p) {
    if (estado_.vistaIslas)
        return;
    // A title row holds no point, so it cannot end a range, a reversal or a block.
    const bool esperaExtremo = estado_.rangoPendiente || estado_.inicioInversion > 0 ||
                               (estado_.modoBloque && estado_.tamanoBloque == 0);
    if (p <= 0 && esperaExtremo)
        return;
    p = std::clamp(p, 0, cuenta() + 1);
    if (!estado_.modoBloque)
        pantalla_.habilitar(BotonPunto::Bloque, true);
    if (p > 0)
        habilitarFila(true);
    if (estado_.modoBloque && estado_.tamanoBloque > 0) {
        // A click on a chosen block cancels it; on a cut block it picks where to paste.
        if (!estado_.corteHecho)
            estado_.vaciarBloque();
        estado_.modoBloque = false;
        estado_.inicioRango = 0;
        estado_.finRango = 0;
        pantalla_.rellenarRejilla(p);
        pantalla_.habilitar(BotonPunto::Bloque, true);
    }
    if (estado_.modoBloque) {
        habilitarFila(false);
        pantalla_.habilitar(BotonPunto::Cortar, true);
        pantalla_.habilitar(BotonPunto::Invertir, true);
    }
    if (estado_.corteHecho || estado_.copiaHecha) {
        habilitarFila(false);
        pantalla_.habilitar(BotonPunto::Pegar, true);
        pantalla_.habilitar(BotonPunto::Bloque, false);
    }
    if (estado_.inversionPendiente) {
        habilitarFila(false);
        pantalla_.habilitar(BotonPunto::Bloque, false);
        estado_.inversionPendiente = false;
    }
    terminarClic(p);
}

void SeleccionPuntos::terminarClic(int p) {
    estado_.filaSeleccionada = static_cast<std::int16_t>(p);
    if (p > 0)
        resaltar(p);
    if (estado_.rangoPendiente) {
        estado_.finRango = static_cast<std::int16_t>(p);
        quitarPuntos(estado_.inicioRango, estado_.finRango);
        estado_.finRango = 0;
        estado_.rangoPendiente = false;
        terminarComando(p);
    }
    if (estado_.inicioInversion > 0) {
        invertirPuntos(puntos(), estado_.inicioInversion, p);
        pantalla_.refrescoCompleto(p);
        estado_.filaSeleccionada = 0;
        estado_.inicioInversion = 0;
    }
    if (estado_.modoBloque)
        elegirBloque(p);
}

void SeleccionPuntos::elegirBloque(int p) {
    estado_.finRango = static_cast<std::int16_t>(p);
    estado_.bloqueDesde = std::min(estado_.inicioRango, estado_.finRango);
    estado_.bloqueHasta = static_cast<std::int16_t>(
        std::min<int>(std::max(estado_.inicioRango, estado_.finRango), cuenta()));
    estado_.bufferBloque = copiarPuntos(puntos(), estado_.bloqueDesde, estado_.bloqueHasta);
    estado_.tamanoBloque = static_cast<std::int16_t>(estado_.bufferBloque.size());
    for (int fila = estado_.bloqueDesde; fila <= estado_.bloqueHasta; ++fila)
        pantalla_.marcarFila(fila, true);
}

void SeleccionPuntos::subir() {
    const int p = posicion();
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
    if (p == 0 || estado_.modoBloque) {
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
    const Punto& anterior = p == 1 ? lista.back() : lista[static_cast<std::size_t>(p - 2)];
    const Punto nuevo = puntoMedio(anterior, lista[static_cast<std::size_t>(p - 1)],
                                   textoNumero(static_cast<double>(cuenta() + 1)));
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
    if (estado_.vistaIslas || rechazar(p, MENSAJE_BLOQUE_ELEGIDO_ELIMINAR))
        return;
    quitarPuntos(p, p);
    terminarComando(p);
}

void SeleccionPuntos::seleccion() {
    const int p = posicion();
    if (estado_.vistaIslas || rechazar(p, nullptr))
        return;
    estado_.inicioRango = static_cast<std::int16_t>(p);
    pantalla_.habilitar(BotonPunto::Seleccion, false);
    estado_.rangoPendiente = true;
}

// A block replaces a deletion range still waiting for its end.
void SeleccionPuntos::bloque() {
    const int p = posicion();
    if (estado_.vistaIslas || rechazar(p, nullptr))
        return;
    habilitarFila(false);
    pantalla_.habilitar(BotonPunto::Bloque, false);
    estado_.inicioRango = static_cast<std::int16_t>(p);
    estado_.rangoPendiente = false;
    estado_.modoBloque = true;
    estado_.vaciarBloque();
}

void SeleccionPuntos::cortar() {
    const int p = posicion();
    if (estado_.vistaIslas)
        return;
    if (estado_.modoBloque && estado_.tamanoBloque > 0 && p > 0) {
        // The block's points stay in its buffer until they are pasted.
        estado_.corteHecho = true;
        estado_.finRango = static_cast<std::int16_t>(p);
        quitarPuntos(estado_.bloqueDesde, estado_.bloqueHasta);
        terminarComando(0);
        return;
    }
    if (rechazar(p, nullptr))
        return;
    estado_.corteHecho = true;
    estado_.bufferPunto = puntos()[static_cast<std::size_t>(p - 1)];
    quitarPuntos(p, p);
    terminarComando(p);
}

void SeleccionPuntos::copiar() {
    const int p = posicion();
    if (estado_.vistaIslas || rechazar(p, MENSAJE_SIN_COPIA_BLOQUE))
        return;
    estado_.copiaHecha = true;
    estado_.bufferPunto = puntos()[static_cast<std::size_t>(p - 1)];
    terminarComando(p);
}

void SeleccionPuntos::pegar() {
    const int p = posicion();
    if (estado_.vistaIslas)
        return;
    if (p == 0) {
        pantalla_.mensaje(MENSAJE_SIN_FILA);
        return;
    }
    if (estado_.tamanoBloque == 0) {
        const Punto& punto = estado_.bufferPunto;
        if (punto.numero.empty()) {
            pantalla_.mensaje(MENSAJE_SIN_CORTE);
            pantalla_.habilitar(BotonPunto::Pegar, false);
            return;
        }
        if (!anadirPuntos(p, std::span(&punto, 1)))
            return;
        estado_.bufferPunto = {};
        estado_.copiaHecha = false;
    } else {
        if (!estado_.corteHecho) {
            pantalla_.mensaje(MENSAJE_SIN_CORTE_BLOQUE);
            return;
        }
        if (!anadirPuntos(p, estado_.bufferBloque))
            return;
        estado_.vaciarBloque();
        estado_.modoBloque = false;
        estado_.finRango = 0;
    }
    estado_.corteHecho = false;
    estado_.filaSeleccionada = 0;
    pantalla_.refrescoCompleto(0);
    pantalla_.habilitar(BotonPunto::Pegar, false);
}

void SeleccionPuntos::invertir() {
    const int p = posicion();
    if (estado_.vistaIslas)
        return;
    if (p > 0 && estado_.modoBloque && estado_.tamanoBloque > 0) {
        // A chosen block is reversed at once; no click is left to wait for.
        invertirPuntos(puntos(), estado_.bloqueDesde, estado_.bloqueHasta);
        estado_.inicioInversion = 0;
        estado_.modoBloque = false;
        estado_.vaciarBloque();
        terminarComando(0);
        return;
    }
    if (rechazar(p, nullptr))
        return;
    estado_.inversionPendiente = true;
    habilitarFila(false);
    pantalla_.habilitar(BotonPunto::Bloque, false);
    estado_.inicioInversion = static_cast<std::int16_t>(p);
}

void SeleccionPuntos::renumerar() {
    if (estado_.vistaIslas || cuenta() <= 1)
        return;
    if (estado_.modoBloque) {
        pantalla_.mensaje(MENSAJE_BLOQUE_ELEGIDO);
        return;
    }
    const std::string respuesta = pantalla_.preguntar("Introduce el número inicial",
                                                      "Número de punto", puntos().front().numero);
    // Cancel renumbers again from the last start number.
    const std::optional<int> inicial =
        respuesta.empty() ? std::optional<int>(estado_.numeroInicial) : numeroTecleado(respuesta);
    if (!inicial || !renumerarPuntos(puntos(), *inicial)) {
        pantalla_.mensaje(MENSAJE_NUMERO_EXCESIVO);
        return;
    }
    estado_.numeroInicial = static_cast<std::int16_t>(*inicial);
    pantalla_.refrescoCompleto(0);
    if (estado_.filaSeleccionada > 0)
        pantalla_.marcarFila(estado_.filaResaltada, true);
}

} // namespace trazalia
