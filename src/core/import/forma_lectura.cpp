/*
 * Builds the Spanish texts that name a way of reading a point file and sum up what that way found,
 * for the user to see.
 */
#include "import/forma_lectura.h"

namespace trazalia {

namespace {

std::string cantidad(std::size_t numero, const char* singular, const char* plural) {
    // The singular is used only for exactly 1, so zero reads "0 puntos".
    return std::to_string(numero) + " " + (numero == 1 ? singular : plural);
}

} // namespace

std::string nombreForma(const FormaLectura& forma) {
    return "«" + forma.formato + "»" + (forma.comaDecimal ? " con coma decimal" : "");
}

std::string describirForma(const FormaEncontrada& encontrada) {
    std::string texto =
        nombreForma(encontrada.forma) + ": " + cantidad(encontrada.puntos, "punto", "puntos");
    if (encontrada.tabuladores)
        texto += ", campos separados por tabuladores";
    // The header part appears only when at least one line was skipped.
    if (encontrada.cabeceras > 0)
        texto += ", " + cantidad(static_cast<std::size_t>(encontrada.cabeceras),
                                 "línea de cabecera saltada", "líneas de cabecera saltadas");
    return texto;
}

} // namespace trazalia
