/*
 * Asks the user how to read a point file that the chosen layout does not fit. With one reading
 * that works, the user confirms or cancels it. With several, the user picks one by its
 * description. Cancelling either dialog returns nothing.
 */
#include "ventana/pregunta_formato.h"

namespace {

QString texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

std::optional<trazalia::FormaLectura>
preguntarFormaLectura(Dialogos& dialogos, const trazalia::PropuestaLectura& propuesta) {
    const auto& formas = propuesta.formas;
    const QString hallado = texto(propuesta.hallado) + QStringLiteral("\n\n");
    if (formas.size() == 1) {
        const Respuesta respuesta =
            dialogos.mensaje(hallado + QStringLiteral("Se lee bien con el formato ") +
                                 texto(trazalia::describirForma(formas.front())) +
                                 QStringLiteral(".\n\n¿Lo importa con ese formato?"),
                             TITULO_FORMATO_PUNTOS, Icono::Pregunta, Botones::AceptarCancelar);
        // Any answer but Aceptar, including closing the dialog, counts as a cancel.
        if (respuesta != Respuesta::Aceptar)
            return std::nullopt;
        return formas.front().forma;
    }
    QStringList opciones;
    for (const trazalia::FormaEncontrada& forma : formas)
        opciones << texto(trazalia::describirForma(forma));
    const auto elegida = dialogos.elegir(
        hallado + QStringLiteral("Se lee bien con varios formatos. ¿Con cuál lo importa?"),
        TITULO_FORMATO_PUNTOS, opciones);
    if (!elegida)
        return std::nullopt;
    // elegir returns an index into opciones, which were filled in the order of formas, so the same
    // index picks the matching reading.
    return formas.at(static_cast<std::size_t>(*elegida)).forma;
}
