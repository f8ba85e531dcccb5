#pragma once

#include <string>

namespace trazalia {

// The grouping and decimal symbols of the user's regional settings, as UTF-8 texts.
struct SeparadoresNumero {
    std::string miles = ",";
    std::string decimal = ".";
    std::string menos = "-";
};

// A number in the old "#,###", "###,###.00" and "###,###.000" patterns: rounded to the given
// decimals (0..3, halves to even), the integer part grouped in thousands, and no digit before
// the decimal symbol when the integer part is 0. With no decimals, a value that rounds to 0
// gives an empty text, as the pattern prints nothing for it.
std::string formatoMiles(double valor, int decimales, const SeparadoresNumero& separadores);

} // namespace trazalia
