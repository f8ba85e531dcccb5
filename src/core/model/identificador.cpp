/*
 * Keeps the fixed set of code points barred from a local identifier and answers membership by a
 * linear scan over it.
 */
#include "model/identificador.h"

#include <algorithm>
#include <array>

namespace trazalia {

namespace {

constexpr std::array<char32_t, 32> PROHIBIDOS{U'/',  U',', U'*', U'ñ', U'!', U'¡', U'?', U'¿',
                                              U'\\', U'<', U'>', U';', U':', U'Ç', U'+', U'ª',
                                              U'º',  U'á', U'é', U'í', U'ó', U'ú', U'Á', U'É',
                                              U'Í',  U'Ó', U'Ú', U'à', U'è', U'ì', U'ò', U'ù'};

} // namespace

bool esCaracterProhibidoIdentificativo(char32_t caracter) {
    // Any character not listed, including every ASCII letter and digit, gives false.
    return std::find(PROHIBIDOS.begin(), PROHIBIDOS.end(), caracter) != PROHIBIDOS.end();
}

} // namespace trazalia
