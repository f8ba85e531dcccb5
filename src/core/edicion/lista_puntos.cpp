/*
 * Carries out the point-list edits for the grid. Each range command goes through tramo, which
 * turns two 1-based ends in any order into a 0-based half-open stretch clipped to the list, before
 * erasing, reversing or copying it. Typed answers are filtered character by character before
 * numbers are read. Renumbering and number reading share the 32 767 limit of MAYOR_NUMERO.
 */
#include "edicion/lista_puntos.h"

#include "model/capacidades.h"
#include "model/numeros.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace trazalia {

namespace {

constexpr int MAYOR_NUMERO = std::numeric_limits<std::int16_t>::max();

struct Tramo {
    std::ptrdiff_t desde = 0; // 0-based, first in the stretch
    std::ptrdiff_t hasta = 0; // 0-based, one past the last
};

Tramo tramo(const std::vector<Punto>& puntos, int extremo1, int extremo2) {
    const auto cuenta = static_cast<std::ptrdiff_t>(puntos.size());
    // With 5 points, ends 7 and 3 give the 0-based stretch [2, 5). Ends 6 and 6 give [5, 5), and
    // ends 0 and 0 give [0, 0); both are empty.
    const std::ptrdiff_t desde =
        std::clamp<std::ptrdiff_t>(std::min(extremo1, extremo2), 1, cuenta + 1);
    const std::ptrdiff_t hasta =
        std::clamp<std::ptrdiff_t>(std::max(extremo1, extremo2), 0, cuenta);
    // Taking the larger of desde - 1 and hasta keeps the stretch from being inverted when both
    // ends lie past the list.
    return {desde - 1, std::max(desde - 1, hasta)};
}

bool esDigito(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void intercambiarPuntos(std::vector<Punto>& puntos, int a, int b) {
    // at throws std::out_of_range when a position lies outside 1..count.
    std::swap(puntos.at(static_cast<std::size_t>(a - 1)),
              puntos.at(static_cast<std::size_t>(b - 1)));
}

bool insertarPuntos(std::vector<Punto>& puntos, int posicion, std::span<const Punto> nuevos) {
    if (puntos.size() + nuevos.size() > static_cast<std::size_t>(MAX_PUNTOS))
        return false;
    // Positions below 1 insert at the front; positions past count + 1 append.
    const auto lugar =
        std::clamp<std::ptrdiff_t>(posicion - 1, 0, static_cast<std::ptrdiff_t>(puntos.size()));
    puntos.insert(puntos.begin() + lugar, nuevos.begin(), nuevos.end());
    return true;
}

void eliminarPuntos(std::vector<Punto>& puntos, int extremo1, int extremo2) {
    const Tramo t = tramo(puntos, extremo1, extremo2);
    puntos.erase(puntos.begin() + t.desde, puntos.begin() + t.hasta);
}

void invertirPuntos(std::vector<Punto>& puntos, int extremo1, int extremo2) {
    const Tramo t = tramo(puntos, extremo1, extremo2);
    std::reverse(puntos.begin() + t.desde, puntos.begin() + t.hasta);
}

std::vector<Punto> copiarPuntos(const std::vector<Punto>& puntos, int extremo1, int extremo2) {
    const Tramo t = tramo(puntos, extremo1, extremo2);
    return {puntos.begin() + t.desde, puntos.begin() + t.hasta};
}

Punto puntoMedio(const Punto& anterior, const Punto& siguiente, std::string numero) {
    return {std::move(numero), (anterior.x + siguiente.x) / 2, (anterior.y + siguiente.y) / 2};
}

bool renumerarPuntos(std::vector<Punto>& puntos, int numeroInicial) {
    // Checked in long long before any point changes. Start 32 760 with 8 points ends on 32 767 and
    // is allowed; with 9 points it is refused.
    if (numeroInicial + static_cast<long long>(puntos.size()) - 1 > MAYOR_NUMERO)
        return false;
    int numero = numeroInicial;
    for (Punto& punto : puntos)
        punto.numero = textoNumero(static_cast<double>(numero++));
    return true;
}

std::string digitosTecleados(std::string_view respuesta) {
    std::string digitos;
    std::copy_if(respuesta.begin(), respuesta.end(), std::back_inserter(digitos), esDigito);
    return digitos;
}

std::string coordenadaTecleada(std::string_view respuesta) {
    std::string coordenada;
    for (char c : respuesta) {
        if (esDigito(c) || c == '.')
            coordenada += c;
        else if (c == ',')
            coordenada += '.';
    }
    return coordenada;
}

std::optional<int> numeroTecleado(std::string_view respuesta) {
    int numero = 0;
    for (char c : digitosTecleados(respuesta)) {
        numero = numero * 10 + (c - '0');
        // Checked after each digit, so a long answer stops before int overflows. An answer of
        // 32768 gives nothing.
        if (numero > MAYOR_NUMERO)
            return std::nullopt;
    }
    return numero;
}

} // namespace trazalia
