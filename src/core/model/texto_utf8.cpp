#include "model/texto_utf8.h"

#include "model/texto_ansi.h"

#include <algorithm>

namespace trazalia {

namespace {

// Bytes after the lead byte, and the bits the lead byte gives; nothing for a byte that cannot
// lead.
std::optional<std::pair<int, char32_t>> leerPrimerByte(unsigned char byte) {
    if (byte < 0x80)
        return std::pair{0, char32_t{byte}};
    if (byte >= 0xC2 && byte < 0xE0)
        return std::pair{1, char32_t{byte & 0x1Fu}};
    if (byte >= 0xE0 && byte < 0xF0)
        return std::pair{2, char32_t{byte & 0x0Fu}};
    if (byte >= 0xF0 && byte < 0xF5)
        return std::pair{3, char32_t{byte & 0x07u}};
    return std::nullopt;
}

// The smallest character that needs that many continuation bytes: shorter forms are refused.
constexpr char32_t MINIMO[] = {0, 0x80, 0x800, 0x10000};

// Walks the characters of the text, appending them to `caracteres` when given; false when the
// text is not well-formed UTF-8.
bool recorrerUtf8(std::string_view texto, std::u32string* caracteres) {
    for (std::size_t i = 0; i < texto.size();) {
        const auto primero = leerPrimerByte(static_cast<unsigned char>(texto[i++]));
        if (!primero)
            return false;
        auto [restantes, caracter] = *primero;
        const int continuaciones = restantes;
        for (; restantes > 0; --restantes, ++i) {
            if (i >= texto.size() || empiezaCaracter(texto[i]))
                return false;
            caracter = (caracter << 6) | (static_cast<unsigned char>(texto[i]) & 0x3Fu);
        }
        if (caracter < MINIMO[continuaciones] || caracter > 0x10FFFF ||
            (caracter >= 0xD800 && caracter < 0xE000))
            return false;
        if (caracteres)
            caracteres->push_back(caracter);
    }
    return true;
}

} // namespace

std::size_t cuentaCaracteres(std::string_view utf8) {
    return static_cast<std::size_t>(std::ranges::count_if(utf8, empiezaCaracter));
}

std::size_t byteDeCaracter(std::string_view utf8, std::size_t posicion) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (empiezaCaracter(utf8[i]) && posicion-- == 0)
            return i;
    }
    return utf8.size();
}

std::optional<std::u32string> caracteresUtf8(std::string_view texto) {
    std::u32string caracteres;
    if (!recorrerUtf8(texto, &caracteres))
        return std::nullopt;
    return caracteres;
}

std::string textoDeFichero(std::string_view bytes) {
    constexpr std::string_view MARCA_UTF8 = "\xEF\xBB\xBF";
    if (bytes.starts_with(MARCA_UTF8))
        bytes.remove_prefix(MARCA_UTF8.size());
    return recorrerUtf8(bytes, nullptr) ? std::string(bytes) : ansiAUtf8(bytes);
}

} // namespace trazalia
