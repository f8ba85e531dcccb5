#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trazalia {

// A line of a text file as a message shows it: its number from 1 (a line break is CR LF, LF or
// a lone CR) and its text without the blanks around it, cut after 80 characters.
struct LineaFichero {
    std::size_t numero = 0;
    std::string texto;
};

// The line that holds a position of a UTF-8 text.
LineaFichero lineaEn(std::string_view texto, std::size_t posicion);

} // namespace trazalia
