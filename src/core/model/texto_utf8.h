#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

// Whether the byte starts a character: every byte of UTF-8 but a continuation byte does.
constexpr bool empiezaCaracter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// How many characters a UTF-8 text holds: lengths in the program count characters, not bytes.
std::size_t cuentaCaracteres(std::string_view utf8);

// Where the character at that 0-based position starts; the text's size when there is none.
std::size_t byteDeCaracter(std::string_view utf8, std::size_t posicion);

// The characters of a UTF-8 text, or nothing when it is not well-formed UTF-8.
std::optional<std::u32string> caracteresUtf8(std::string_view texto);

// The text of a file the user brings, in UTF-8. Such files come from Notepad, spreadsheets and
// ogr2ogr in UTF-8 (with or without a byte-order mark) as often as from older programs in
// Windows-1252: a file that is well-formed UTF-8 once a leading mark is dropped is taken as
// UTF-8, any other as Windows-1252 (also without the mark). A Windows-1252 text with letters
// beyond ASCII is almost never well-formed UTF-8, and one without them reads the same either way.
std::string textoDeFichero(std::string_view bytes);

} // namespace trazalia
