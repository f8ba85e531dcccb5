#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

// Every text file of the program is Windows-1252; strings inside the program are UTF-8.

// Each byte becomes its character; the five bytes Windows-1252 leaves undefined become the
// control characters of the same code, as Windows reads them.
std::string ansiAUtf8(std::string_view ansi);

// Characters Windows-1252 cannot hold become '?'; malformed UTF-8 bytes too.
std::string utf8AAnsi(std::string_view utf8);

// The first character of a UTF-8 text that Windows-1252 cannot hold (its UTF-8 bytes), and
// its place in the text counting characters from 1; nothing when every character fits.
struct CaracterNoAnsi {
    std::string caracter;
    std::size_t orden = 0;
};
std::optional<CaracterNoAnsi> primerCaracterNoAnsi(std::string_view utf8);

// Windows-1252 code of one Unicode character, or -1 when it has none.
int codigoAnsi(char32_t caracter);

// Appends one character in UTF-8.
void anadirUtf8(std::string& destino, char32_t caracter);

// Unicode character of one Windows-1252 code (0..255).
char32_t caracterAnsi(unsigned char codigo);

} // namespace trazalia
