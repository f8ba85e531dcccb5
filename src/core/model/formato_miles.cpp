/*
 * Formats a number with thousands grouping: it rounds with redondear, prints the absolute value in
 * fixed notation, then rebuilds the text from the regional minus, grouped integer digits and
 * decimal symbol.
 */
#include "model/formato_miles.h"

#include "model/numeros.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace trazalia {

std::string formatoMiles(double valor, int decimales, const SeparadoresNumero& separadores) {
    decimales = std::clamp(decimales, 0, 3);
    const double redondeado = redondear(valor, decimales);
    // The largest double written in fixed notation has 309 integer digits.
    std::array<char, 320> cifras;
    const auto [fin, error] =
        std::to_chars(cifras.data(), cifras.data() + cifras.size(), std::fabs(redondeado),
                      std::chars_format::fixed, decimales);
    if (error != std::errc())
        return {};
    const std::string_view texto(cifras.data(), static_cast<std::size_t>(fin - cifras.data()));
    // With 0 decimals to_chars writes no '.', so find gives npos and punto becomes the end of the
    // text.
    const std::size_t punto = std::min(texto.find('.'), texto.size());
    const std::string_view entero = texto.substr(0, punto);

    std::string resultado;
    if (redondeado < 0)
        resultado += separadores.menos;
    if (entero != "0") {
        for (std::size_t i = 0; i < entero.size(); ++i) {
            // A separator goes before each digit that has a multiple of three digits after it:
            // "1234567" becomes "1,234,567".
            if (i > 0 && (entero.size() - i) % 3 == 0)
                resultado += separadores.miles;
            resultado += entero[i];
        }
    }
    if (decimales > 0) {
        resultado += separadores.decimal;
        resultado += texto.substr(punto + 1);
    }
    return resultado;
}

} // namespace trazalia
