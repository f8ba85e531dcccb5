#pragma once

#include <string>
#include <string_view>

namespace trazalia {

// The text without the blanks (spaces and tabs) at either end: how layer names, block names and
// group codes are compared.
std::string_view sinBlancosExteriores(std::string_view texto);

// The text without its leading spaces: a label as findings and messages name it, without the
// blank the grid and the numbers carry in front.
std::string_view sinBlancosDelante(std::string_view texto);

// The same for a text held as a string, as a string of its own: safe on a temporary.
inline std::string sinBlancosExteriores(const std::string& texto) {
    return std::string(sinBlancosExteriores(std::string_view(texto)));
}
inline std::string sinBlancosDelante(const std::string& texto) {
    return std::string(sinBlancosDelante(std::string_view(texto)));
}

} // namespace trazalia
