/*
 * Checks and reads the coordinate fields of point files, and tests whether a point can be UTM for
 * Spain. esCoordenada trims spaces and tabs, then walks the field character by character with the
 * decimal mark the file uses. valorCoordenada turns a decimal comma into a point before
 * valorNumerico parses the field.
 */
#include "import/coordenada_campo.h"

#include "model/numeros.h"

#include <algorithm>
#include <string>

namespace trazalia {

namespace {

constexpr std::string_view BLANCOS = " \t";

bool esCifra(char c) {
    return c >= '0' && c <= '9';
}

// Moves past the digits from p; returns how many there were.
std::size_t saltarCifras(std::string_view texto, std::size_t& p) {
    const std::size_t inicio = p;
    while (p < texto.size() && esCifra(texto[p]))
        ++p;
    return p - inicio;
}

bool esNumero(std::string_view texto, char marcaDecimal) {
    std::size_t p = 0;
    if (p < texto.size() && (texto[p] == '+' || texto[p] == '-'))
        ++p;
    std::size_t cifras = saltarCifras(texto, p);
    if (p < texto.size() && texto[p] == marcaDecimal) {
        ++p;
        cifras += saltarCifras(texto, p);
    }
    // At least one digit is needed on either side of the mark: "5." and ".5" pass, while "." and
    // "-" fail.
    if (cifras == 0)
        return false;
    if (p < texto.size() && std::string_view("EeDd").find(texto[p]) != std::string_view::npos) {
        ++p;
        if (p < texto.size() && (texto[p] == '+' || texto[p] == '-'))
            ++p;
        // An exponent letter must be followed by digits, so "1E" and "1E+" fail.
        if (saltarCifras(texto, p) == 0)
            return false;
    }
    // Anything left over makes the field no number: "1.2.3" stops at the second '.', and "12 m"
    // stops at the blank.
    return p == texto.size();
}

std::string_view sinBlancos(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(BLANCOS);
    if (inicio == std::string_view::npos)
        return {};
    // A field of blanks only gives an empty view, which esNumero refuses for lack of digits.
    return texto.substr(inicio, texto.find_last_not_of(BLANCOS) - inicio + 1);
}

} // namespace

bool esCoordenada(std::string_view campo, bool comaDecimal) {
    return esNumero(sinBlancos(campo), comaDecimal ? ',' : '.');
}

double valorCoordenada(std::string_view campo, bool comaDecimal) {
    if (!comaDecimal)
        return valorNumerico(campo);
    std::string conPunto(campo);
    // Every comma is replaced; esCoordenada lets only one through, at the decimal mark.
    std::replace(conPunto.begin(), conPunto.end(), ',', '.');
    return valorNumerico(conPunto);
}

bool puedeSerUtmEspana(double x, double y) {
    return x >= UTM_X_MINIMA && x <= UTM_X_MAXIMA && y >= UTM_Y_MINIMA && y <= UTM_Y_MAXIMA;
}

} // namespace trazalia
