#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trazalia {

// The leading number of a text, as the old BASIC Val read it: blanks (space, tab, line feed)
// are skipped wherever they stand, then an optional sign, digits with at most one '.', and an
// optional exponent (E or D). ',' ends the number. No number, or one beyond the range of a
// double, gives 0. Does not allocate.
double valorNumerico(std::string_view texto);
// The same reading done by walking the digits, for any text. valorNumerico gives the same result
// faster on plain numbers; this form is the reference it is checked against.
double valorNumericoPorCifras(std::string_view texto);

// Shortest decimal text of a value with at most 15 significant digits: '.' as decimal point,
// a leading blank when not negative, no 0 before the point (" .5", "-2.5", " 1E+15").
std::string textoNumero(double valor);
// The same for a single-precision value, with at most 7 significant digits (" 2.22").
std::string textoNumero(float valor);

// The shortest text that valorNumerico reads back as the same double, with textoNumero's
// leading blank when not negative (" 438185.54799231", "-0.5", " 1e+20"): how a value is kept
// in a project file or offered for editing, so that nothing is lost on the way back.
std::string textoExacto(double valor);

// Rounds to the given decimals (0..15); an exact half goes to the even neighbour. Whether a
// value is a half is judged on its shortest decimal text, the digits a person wrote:
// 440985.0125 to 3 decimals gives 440985.012 although the double nearest to it lies above.
// Decimals outside 0..15 are taken as the nearest of those. Does not allocate.
double redondear(double valor, int decimales);

// The same rounding done digit by digit on the shortest text, for any value. redondear gives
// the same result faster; this form is the reference it is checked against.
double redondearPorTexto(double valor, int decimales);

// Room escribirTextoExacto needs at most.
inline constexpr std::size_t LARGO_TEXTO_EXACTO = 32;

// textoExacto written at destino, which has room for LARGO_TEXTO_EXACTO characters; returns
// the end of the text. Does not allocate.
char* escribirTextoExacto(char* destino, double valor);

} // namespace trazalia
