/*
 * Translates between the building window's list texts and the cadastre codes by searching a table
 * in order.
 */
#include "edificio/codigos_edificio.h"

#include <algorithm>

namespace trazalia {

std::optional<std::string> codigoDeTexto(std::span<const CodigoEdificio> tabla,
                                         std::string_view mostrado) {
    // The search compares each entry's projected field, so the first matching entry wins.
    const auto entrada = std::ranges::find(tabla, mostrado, &CodigoEdificio::mostrado);
    if (entrada == tabla.end())
        return std::nullopt;
    return std::string(entrada->codigo);
}

std::string textoDeCodigo(std::span<const CodigoEdificio> tabla, std::string_view codigo) {
    const auto entrada = std::ranges::find(tabla, codigo, &CodigoEdificio::codigo);
    return std::string(entrada == tabla.end() ? codigo : entrada->mostrado);
}

} // namespace trazalia
