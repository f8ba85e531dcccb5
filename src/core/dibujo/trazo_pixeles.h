#pragma once

#include "dibujo/escala_dibujo.h"
#include "dibujo/escena_dibujo.h"
#include "dibujo/recorte.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace trazalia {

// Beyond this a coordinate is never compared by pixel; its line is cut to the frame anyway.
inline constexpr double LIMITE_PIXEL = 1e15;

// The pixel a point falls in; not medible for a point too far out to be compared by pixel.
struct Pixel {
    long long x = 0;
    long long y = 0;
    bool medible = false;

    bool operator==(const Pixel&) const = default;
};

inline Pixel pixelDe(PuntoPlano punto) {
    if (!(std::abs(punto.x) < LIMITE_PIXEL && std::abs(punto.y) < LIMITE_PIXEL))
        return {};
    // Without a call into the maths library.
    const auto suelo = [](double coordenada) {
        const auto truncada = static_cast<long long>(coordenada);
        return truncada - (coordenada < double(truncada) ? 1 : 0);
    };
    return {suelo(punto.x), suelo(punto.y), true};
}

// Whether a point left out of a line in pixels because of the point kept before it.
inline bool mismoPixel(const Pixel& a, const Pixel& b) {
    return a.medible && a == b;
}

// A path of vertices in pixels made ready for a painter. A vertex in the same pixel as the
// vertex kept before it is left out, except the path's last one: thousands of vertices of a
// plan seen whole share a few pixels, and the line keeps its shape to the pixel. Segments are
// cut to the frame, which a magnified plan can leave by millions of pixels, further than a
// painter's fixed-point arithmetic reaches; the path is split into polylines where it leaves
// the frame. Keeps its buffers between paths.
class TrazoPixeles {
public:
    // puntos[desde..hasta] one after the other and, when cerrada, back to puntos[desde].
    void trazar(const PuntoPlano* puntos, std::size_t desde, std::size_t hasta, bool cerrada,
                const Rectangulo& marco);
    // A whole ring, closed, from the points placing kept (AnilloDibujo::primerPixel): the same
    // as trazar over all its points, without reading them again.
    void trazarAnillo(const EscenaDibujo& escena, const AnilloDibujo& anillo,
                      const Rectangulo& marco);

    std::size_t polilineas() const { return inicios_.size(); }
    std::span<const PuntoPlano> polilinea(std::size_t i) const;

private:
    void unir(PuntoPlano a, PuntoPlano b, const Rectangulo& marco);

    std::vector<PuntoPlano> vertices_;
    std::vector<std::size_t> inicios_; // where each polyline starts in vertices_
    bool abierta_ = false;             // the last polyline goes on from its last vertex
};

} // namespace trazalia
