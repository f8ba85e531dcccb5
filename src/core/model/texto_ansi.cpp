#include "model/texto_ansi.h"

#include "model/texto_utf8.h"

#include <algorithm>
#include <array>

namespace trazalia {

namespace {

// Bytes 0x80..0x9F; the rest of Windows-1252 is Latin-1, byte and character alike.
constexpr std::array<char32_t, 32> TABLA_80_9F = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178'};

bool esDeTabla(char32_t c) {
    return c >= 0x80 && c <= 0x9F;
}

// Lead bytes of the multi-byte sequences, with the length of the sequence and the least
// character that length may carry (a smaller one is an overlong form).
struct FormaUtf8 {
    unsigned char desde;
    unsigned char hasta;
    std::size_t longitud;
    unsigned char bitsDelPrimero;
    char32_t minimo;
};
constexpr std::array<FormaUtf8, 3> FORMAS_UTF8 = {{
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
}};

// Decodes the well-formed sequence at the start of texto, returning its length and character,
// or 0 when its first byte does not begin one (overlong forms, surrogates and values beyond
// U+10FFFF are not well formed).
std::size_t leerUtf8(std::string_view texto, char32_t& caracter) {
    const auto primero = static_cast<unsigned char>(texto[0]);
    if (primero < 0x80) {
        caracter = primero;
        return 1;
    }
    const auto forma = std::find_if(FORMAS_UTF8.begin(), FORMAS_UTF8.end(), [&](const auto& f) {
        return primero >= f.desde && primero <= f.hasta;
    });
    if (forma == FORMAS_UTF8.end() || texto.size() < forma->longitud) {
        return 0;
    }
    caracter = primero & forma->bitsDelPrimero;
    for (std::size_t i = 1; i < forma->longitud; ++i) {
        const auto b = static_cast<unsigned char>(texto[i]);
        if (empiezaCaracter(texto[i])) {
            return 0;
        }
        caracter = (caracter << 6) | (b & 0x3F);
    }
    const bool valido = caracter >= forma->minimo && caracter <= 0x10FFFF &&
                        (caracter < 0xD800 || caracter > 0xDFFF);
    return valido ? forma->longitud : 0;
}

} // namespace

void anadirUtf8(std::string& destino, char32_t c) {
    auto byte = [&](char32_t b) { destino.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

char32_t caracterAnsi(unsigned char codigo) {
    return esDeTabla(codigo) ? TABLA_80_9F[codigo - 0x80] : codigo;
}

int codigoAnsi(char32_t caracter) {
    if (caracter <= 0xFF && !esDeTabla(caracter)) {
        return static_cast<int>(caracter);
    }
    const auto encontrado = std::find(TABLA_80_9F.begin(), TABLA_80_9F.end(), caracter);
    return encontrado == TABLA_80_9F.end()
               ? -1
               : 0x80 + static_cast<int>(encontrado - TABLA_80_9F.begin());
}

std::string ansiAUtf8(std::string_view ansi) {
    std::string utf8;
    utf8.reserve(ansi.size());
    for (const char c : ansi) {
        anadirUtf8(utf8, caracterAnsi(static_cast<unsigned char>(c)));
    }
    return utf8;
}

std::string utf8AAnsi(std::string_view utf8) {
    std::string ansi;
    ansi.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t caracter = 0;
        const std::size_t longitud = leerUtf8(utf8, caracter);
        const int codigo = longitud == 0 ? -1 : codigoAnsi(caracter);
        ansi.push_back(codigo < 0 ? '?' : static_cast<char>(codigo));
        utf8.remove_prefix(std::max<std::size_t>(longitud, 1));
    }
    return ansi;
}

namespace {

// Bytes of the UTF-8 sequence that starts with this byte; a stray byte counts as one.
std::size_t longitudUtf8(unsigned char primero) {
    if ((primero & 0xE0) == 0xC0)
        return 2;
    if ((primero & 0xF0) == 0xE0)
        return 3;
    if ((primero & 0xF8) == 0xF0)
        return 4;
    return 1;
}

bool cabeEnAnsi(std::string_view utf8) {
    return ansiAUtf8(utf8AAnsi(utf8)) == utf8;
}

} // namespace

std::optional<CaracterNoAnsi> primerCaracterNoAnsi(std::string_view utf8) {
    if (cabeEnAnsi(utf8))
        return std::nullopt;
    std::size_t orden = 1;
    for (std::size_t i = 0; i < utf8.size(); ++orden) {
        const std::string_view caracter =
            utf8.substr(i, longitudUtf8(static_cast<unsigned char>(utf8[i])));
        if (!cabeEnAnsi(caracter))
            return CaracterNoAnsi{std::string(caracter), orden};
        i += caracter.size();
    }
    return std::nullopt;
}

} // namespace trazalia
