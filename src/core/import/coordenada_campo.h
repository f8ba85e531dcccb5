#pragma once

#include <string_view>

namespace trazalia {

// Whether a coordinate field of a point file holds a number and nothing else (blanks around it
// aside): an optional sign, digits with at most one decimal mark ('.', or ',' in a file written
// with a decimal comma) and an optional exponent in E or D, as the old programs wrote it. Any
// other text, an empty field included, makes its line no point.
bool esCoordenada(std::string_view campo, bool comaDecimal);

// The value of such a field, as valorNumerico reads it.
double valorCoordenada(std::string_view campo, bool comaDecimal);

// Whether a point can lie in the UTM zones of Spain, the Canary Islands included: X from
// 100 000 to 900 000, Y from 3 000 000 to 4 900 000.
inline constexpr double UTM_X_MINIMA = 100000;
inline constexpr double UTM_X_MAXIMA = 900000;
inline constexpr double UTM_Y_MINIMA = 3000000;
inline constexpr double UTM_Y_MAXIMA = 4900000;
bool puedeSerUtmEspana(double x, double y);

} // namespace trazalia
