/*
 * Appends small JSON pieces in place to a string that is being built.
 */
#include "json.h"

#include <charconv>
#include <cmath>

void anadirTextoJson(std::string& destino, std::string_view texto) {
    constexpr char CIFRAS[] = "0123456789abcdef";
    destino += '"';
    for (const char c : texto) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            destino += '\\';
            destino += c;
        } else if (byte < 0x20) {
            destino += "\\u00";
            destino += CIFRAS[byte >> 4];
            destino += CIFRAS[byte & 0xF];
        } else {
            destino += c;
        }
    }
    destino += '"';
}

void anadirNumeroJson(std::string& destino, double valor) {
    if (!std::isfinite(valor)) {
        destino += "null";
        return;
    }
    char texto[32];
    // to_chars with no format gives the shortest form that reads back as the same double, and 32
    // characters are enough for any double.
    const auto fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    destino.append(texto, fin);
}
