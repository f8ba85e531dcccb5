/*
 * Locates the line of a text that holds a byte position and shapes it for a message. The function
 * walks back and forward to the nearest CR or LF, trims blanks and tabs, and cuts the line to 80
 * characters. It numbers the line by counting the breaks before its start.
 */
#include "import/linea_fichero.h"

#include "model/texto_utf8.h"

#include <algorithm>

namespace trazalia {

namespace {

constexpr std::size_t CARACTERES_MOSTRADOS = 80;

bool esFinDeLinea(char c) {
    return c == '\r' || c == '\n';
}

std::size_t saltosAntes(std::string_view texto, std::size_t posicion) {
    std::size_t saltos = 0;
    for (std::size_t p = 0; p < posicion; ++p)
        if (texto[p] == '\n' ||
            (texto[p] == '\r' && (p + 1 >= texto.size() || texto[p + 1] != '\n')))
            ++saltos;
    return saltos;
}

// The text cut after its first characters, at a character boundary, with "…" when cut.
std::string recortado(std::string_view texto) {
    if (cuentaCaracteres(texto) <= CARACTERES_MOSTRADOS)
        return std::string(texto);
    return std::string(texto.substr(0, byteDeCaracter(texto, CARACTERES_MOSTRADOS))) + "…";
}

} // namespace

LineaFichero lineaEn(std::string_view texto, std::size_t posicion) {
    // A position past the end is treated as the end, so it reports the last line.
    posicion = std::min(posicion, texto.size());
    std::size_t inicio = posicion;
    while (inicio > 0 && !esFinDeLinea(texto[inicio - 1]))
        --inicio;
    std::size_t fin = posicion;
    while (fin < texto.size() && !esFinDeLinea(texto[fin]))
        ++fin;
    std::string_view linea = texto.substr(inicio, fin - inicio);
    const std::size_t primero = linea.find_first_not_of(" \t");
    // A line of nothing but blanks or tabs gives empty text.
    linea = primero == std::string_view::npos
                ? std::string_view{}
                : linea.substr(primero, linea.find_last_not_of(" \t") - primero + 1);
    return {saltosAntes(texto, inicio) + 1, recortado(linea)};
}

} // namespace trazalia
