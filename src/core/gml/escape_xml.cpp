/*
 * Escapes the five XML special characters byte by byte, leaving every other byte as it is, UTF-8
 * lead and continuation bytes included.
 */
#include "gml/escape_xml.h"

namespace trazalia {

void anadirEscapado(std::string& destino, std::string_view texto) {
    for (char c : texto) {
        switch (c) {
        case '&':
            destino += "&amp;";
            break;
        case '<':
            destino += "&lt;";
            break;
        case '>':
            destino += "&gt;";
            break;
        case '"':
            destino += "&quot;";
            break;
        case '\'':
            destino += "&apos;";
            break;
        default:
            destino += c;
        }
    }
}

std::string escaparXml(std::string_view texto) {
    std::string resultado;
    // The input length is a lower bound; each escaped character only adds to it.
    resultado.reserve(texto.size());
    anadirEscapado(resultado, texto);
    return resultado;
}

} // namespace trazalia
