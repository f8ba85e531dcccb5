#pragma once

#include <string>

namespace trazalia {

// A coordinate as the point files, drawings and the converter's listings carry it: rounded to
// 3 decimals with halves to even and written with textoNumero (" 438185.548").
std::string textoCoordenada(double valor);

} // namespace trazalia
