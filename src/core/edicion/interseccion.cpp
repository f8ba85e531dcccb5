#include "edicion/interseccion.h"

#include "edicion/mensajes_edicion.h"
#include "model/capacidades.h"
#include "model/numeros.h"

#include <algorithm>
#include <cmath>

namespace trazalia {

namespace {

struct Coordenadas {
    double x = 0;
    double y = 0;
};

// The last point carrying that number wins, as the grid lists them.
std::optional<Coordenadas> buscarPunto(const std::vector<Punto>& puntos, double numero) {
    const auto punto = std::find_if(puntos.rbegin(), puntos.rend(), [numero](const Punto& p) {
        return valorNumerico(p.numero) == numero;
    });
    if (punto == puntos.rend())
        return std::nullopt;
    return Coordenadas{punto->x, punto->y};
}

std::string sinBlancos(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos)
        return {};
    return std::string(texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1));
}

// Y on the line through a and b at X; the line must not be vertical.
double yEnRecta(double x, Coordenadas a, Coordenadas b) {
    return (x * b.y - x * a.y - a.x * b.y + a.y * b.x) / (b.x - a.x);
}

std::optional<Coordenadas> cruce(const std::array<Coordenadas, 4>& p) {
    const auto [x1, y1] = p[0];
    const auto [x2, y2] = p[1];
    const auto [x3, y3] = p[2];
    const auto [x4, y4] = p[3];
    const double denominador = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    if (denominador == 0)
        return std::nullopt;
    const double x =
        ((x1 * y2 - y1 * x2) * (x3 - x4) - (x1 - x2) * (x3 * y4 - y3 * x4)) / denominador;
    return Coordenadas{x, x1 != x2 ? yEnRecta(x, p[0], p[1]) : yEnRecta(x, p[2], p[3])};
}

// The largest point number as a whole number; at least 0.
long long mayorNumero(const std::vector<Punto>& puntos) {
    double mayor = 0;
    for (const Punto& punto : puntos)
        mayor = std::max(mayor, redondear(valorNumerico(punto.numero), 0));
    return static_cast<long long>(std::min(mayor, 1e15));
}

} // namespace

std::optional<std::string>
anadirPuntoInterseccion(std::vector<Punto>& puntos,
                        const std::array<std::string_view, 4>& numerosTecleados) {
    if (puntos.size() >= static_cast<std::size_t>(MAX_PUNTOS))
        return MENSAJE_MAXIMO_PUNTOS;
    // The arithmetic runs on offsets from the lower-left corner, where the digits that matter
    // are not lost to the size of UTM coordinates.
    Coordenadas minimo{999999, 9999999};
    for (const Punto& punto : puntos) {
        minimo.x = std::min(minimo.x, punto.x);
        minimo.y = std::min(minimo.y, punto.y);
    }
    std::array<Coordenadas, 4> rectas;
    for (std::size_t k = 0; k < rectas.size(); ++k) {
        const double numero = valorNumerico(numerosTecleados[k]);
        if (numero <= 0)
            return "Escriba el número de los cuatro puntos que definen las dos rectas";
        const auto punto = buscarPunto(puntos, numero);
        if (!punto)
            return "No existe el punto " + sinBlancos(numerosTecleados[k]) + " en la parcela";
        rectas[k] = {punto->x - minimo.x, punto->y - minimo.y};
    }
    const auto corte = cruce(rectas);
    if (!corte)
        return "Las dos rectas son paralelas o alguna tiene sus dos puntos en el mismo sitio: no "
               "se cortan en un punto";
    puntos.push_back({std::to_string(mayorNumero(puntos) + 1), redondear(corte->x + minimo.x, 2),
                      redondear(corte->y + minimo.y, 2)});
    return std::nullopt;
}

} // namespace trazalia
