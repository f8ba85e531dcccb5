/*
 * Answers each platform dialog from the queues the test filled, front first, and records every
 * request in its own list before answering, so a test can both script replies and check what was
 * shown. Every method takes its answer through siguiente, which falls back to a fixed default once
 * a queue has run out. mensaje and elegir also check the scripted answer against what the dialog
 * offered, and fail the running test when it could not have been given. The desktop double records
 * each path and returns its preset result.
 */
#include "support/dialogos_guionados.h"

#include <QTest>

namespace {

// Copies the front value before pop_front, because front refers into the deque; an empty queue
// gives sinRespuesta instead.
template <typename T> T siguiente(std::deque<T>& cola, const T& sinRespuesta) {
    if (cola.empty())
        return sinRespuesta;
    const T valor = cola.front();
    cola.pop_front();
    return valor;
}

// What pressing Enter on the box would give.
Respuesta primerBoton(Botones botones) {
    // Only the two sets with an Aceptar button default to Aceptar; every other set,
    // GuardarNoGuardarCancelar included, falls to Si.
    return botones == Botones::AceptarCancelar || botones == Botones::Aceptar ? Respuesta::Aceptar
                                                                              : Respuesta::Si;
}

// The three-button sets accept anything but Aceptar, so Si passes for GuardarNoGuardarCancelar,
// while Cancelar fails for SiNo.
bool esBotonDe(Respuesta respuesta, Botones botones) {
    switch (botones) {
    case Botones::Aceptar:
        return respuesta == Respuesta::Aceptar;
    case Botones::AceptarCancelar:
        return respuesta == Respuesta::Aceptar || respuesta == Respuesta::Cancelar;
    case Botones::SiNo:
        return respuesta == Respuesta::Si || respuesta == Respuesta::No;
    case Botones::SiNoCancelar:
    case Botones::GuardarNoGuardarCancelar:
    case Botones::RecuperarDescartarMasTarde:
        return respuesta != Respuesta::Aceptar;
    }
    return false;
}

} // namespace

Respuesta DialogosGuionados::mensaje(const QString& texto, const QString& titulo, Icono icono,
                                     Botones botones) {
    // The message is recorded before the answer is checked, so it stays in mensajes even when the
    // check fails.
    mensajes.push_back({texto, tituloDialogo(titulo), icono, botones});
    const Respuesta respuesta = siguiente(respuestas, primerBoton(botones));
    // qFail only records the failure; the wrong answer is still returned to the window.
    if (!esBotonDe(respuesta, botones))
        QTest::qFail(
            qPrintable(QStringLiteral("respuesta guionada sin botón en el mensaje: ") + texto),
            __FILE__, __LINE__);
    return respuesta;
}

QString DialogosGuionados::entrada(const QString& texto, const QString& titulo,
                                   const QString& valorInicial) {
    entradas.push_back({texto, tituloDialogo(titulo), valorInicial});
    // With no scripted text the box answers an empty string.
    return siguiente(textos, QString());
}

std::optional<int> DialogosGuionados::elegir(const QString& texto, const QString& titulo,
                                             const QStringList& opciones) {
    eleccionesPedidas.push_back({texto, tituloDialogo(titulo), opciones});
    const std::optional<int> eleccion = siguiente(elecciones, std::optional<int>());
    // An empty optional means cancelled and is not checked; otherwise the index must lie in
    // 0..size-1, so with three options 3 fails.
    if (eleccion && (*eleccion < 0 || *eleccion >= opciones.size()))
        QTest::qFail(qPrintable(QStringLiteral("elección guionada fuera de la lista: ") + texto),
                     __FILE__, __LINE__);
    return eleccion;
}

std::optional<QString> DialogosGuionados::abrirFichero(const PeticionFichero& peticion) {
    peticionesAbrir.push_back(peticion);
    return siguiente(ficherosAbrir, std::optional<QString>());
}

std::optional<QString> DialogosGuionados::guardarFichero(const PeticionFichero& peticion) {
    peticionesGuardar.push_back(peticion);
    return siguiente(ficherosGuardar, std::optional<QString>());
}

bool DialogosGuionados::elegirImpresora(QPrinter&) {
    ++impresorasPedidas;
    // With nothing queued the printer dialog counts as cancelled.
    return siguiente(impresoras, false);
}

bool EscritorioGuionado::abrirConAplicacion(const QString& ruta) {
    abiertos.append(ruta);
    return resultado;
}
