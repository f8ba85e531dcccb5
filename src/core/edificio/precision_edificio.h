#pragma once

#include <string>
#include <string_view>

namespace trazalia {

// The estimated precision of a building's outline, in metres. The window proposes 0.2 and lets
// through what rounds to at most 0.4.

inline constexpr std::string_view PRECISION_PROPUESTA = "0.2";
inline constexpr std::string_view MENSAJE_PRECISION = "Precisión muy elevada o no adecuada";

// Whether a typed precision can go into the building file: a plain decimal number (blanks
// around it, digits with at most one '.') that, rounded to one decimal, is above 0 and at
// most 0.4.
bool precisionAdmitida(std::string_view texto);

// What the precision box shows for a stored precision: the stored text when it is admitted,
// else the proposed 0.2.
std::string precisionMostrada(std::string_view guardada);

} // namespace trazalia
