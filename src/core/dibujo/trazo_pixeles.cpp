#include "dibujo/trazo_pixeles.h"

#include <cmath>

namespace trazalia {

namespace {

// Beyond this a coordinate is never compared by pixel; its line is cut to the frame anyway.
constexpr double LIMITE_PIXEL = 1e15;

struct Pixel {
    long long x = 0;
    long long y = 0;
    bool medible = false; // false for a point too far out to be compared by pixel

    bool operator==(const Pixel&) const = default;
};

// The pixel a coordinate falls in, without a call into the maths library.
inline long long suelo(double coordenada) {
    const auto truncada = static_cast<long long>(coordenada);
    return truncada - (coordenada < double(truncada) ? 1 : 0);
}

inline Pixel pixelDe(PuntoPlano punto) {
    if (!(std::abs(punto.x) < LIMITE_PIXEL && std::abs(punto.y) < LIMITE_PIXEL))
        return {};
    return {suelo(punto.x), suelo(punto.y), true};
}

} // namespace

void TrazoPixeles::trazar(const PuntoPlano* puntos, std::size_t desde, std::size_t hasta,
                          bool cerrada, const Rectangulo& marco) {
    vertices_.clear();
    inicios_.clear();
    abierta_ = false;
    PuntoPlano anterior = puntos[desde];
    Pixel pixelAnterior = pixelDe(anterior);
    for (std::size_t i = desde + 1; i <= hasta; ++i) {
        const Pixel pixel = pixelDe(puntos[i]);
        const bool ultimo = i == hasta && !cerrada;
        if (ultimo || !pixel.medible || pixel != pixelAnterior) {
            unir(anterior, puntos[i], marco);
            anterior = puntos[i];
            pixelAnterior = pixel;
        }
    }
    if (cerrada)
        unir(anterior, puntos[desde], marco);
}

void TrazoPixeles::trazarAnillo(const EscenaDibujo& escena, const AnilloDibujo& anillo,
                                const Rectangulo& marco) {
    vertices_.clear();
    inicios_.clear();
    abierta_ = false;
    const PuntoPlano* guardados = escena.nuevosPixeles.data() + anillo.primerPixel;
    for (std::size_t j = 1; j < anillo.pixeles; ++j)
        unir(guardados[j - 1], guardados[j], marco);
    unir(guardados[anillo.pixeles - 1], guardados[0], marco);
}

void anotarPixeles(EscenaDibujo& escena, AnilloDibujo& anillo) {
    const PuntoPlano* puntos = escena.coordenadas.data() + anillo.primero;
    anillo.primerPixel = escena.nuevosPixeles.size();
    escena.nuevosPixeles.push_back(puntos[0]);
    escena.indicesNuevos.push_back(0);
    Pixel pixelAnterior = pixelDe(puntos[0]);
    for (std::size_t i = 1; i < anillo.cantidad; ++i) {
        const Pixel pixel = pixelDe(puntos[i]);
        if (!pixel.medible || pixel != pixelAnterior) {
            escena.nuevosPixeles.push_back(puntos[i]);
            escena.indicesNuevos.push_back(static_cast<std::uint32_t>(i));
            pixelAnterior = pixel;
        }
    }
    anillo.pixeles = escena.nuevosPixeles.size() - anillo.primerPixel;
}

std::span<const PuntoPlano> TrazoPixeles::polilinea(std::size_t i) const {
    const std::size_t fin = i + 1 < inicios_.size() ? inicios_[i + 1] : vertices_.size();
    return {vertices_.data() + inicios_[i], fin - inicios_[i]};
}

void TrazoPixeles::unir(PuntoPlano a, PuntoPlano b, const Rectangulo& marco) {
    PuntoPlano desde = a;
    PuntoPlano hasta = b;
    if (!recortarSegmento(desde, hasta, marco)) {
        abierta_ = false;
        return;
    }
    if (!abierta_ || desde != a) {
        inicios_.push_back(vertices_.size());
        vertices_.push_back(desde);
    }
    vertices_.push_back(hasta);
    abierta_ = hasta == b;
}

} // namespace trazalia
