/*
 * Trims blanks from either end, or from the front only, returning views into the caller's text.
 */
#include "model/texto_recortado.h"

namespace trazalia {

std::string_view sinBlancosExteriores(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos)
        return {};
    // Once a non-blank is found, `find_last_not_of` cannot miss it; the length runs from inicio
    // through that last blank-free byte.
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

std::string_view sinBlancosDelante(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(' ');
    return inicio == std::string_view::npos ? std::string_view() : texto.substr(inicio);
}

} // namespace trazalia
