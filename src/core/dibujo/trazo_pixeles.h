#pragma once

#include "dibujo/escala_dibujo.h"
#include "dibujo/escena_dibujo.h"
#include "dibujo/recorte.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace trazalia {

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
    // A whole ring, closed, from the points anotarPixeles kept: the same as trazar over all its
    // points, without reading them again.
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

// For a ring just placed in pixels, notes which of its points trazar would keep: the first, and
// each that leaves the pixel of the one kept before it. Run on each ring as it is placed, while
// its points are still in the cache.
void anotarPixeles(EscenaDibujo& escena, AnilloDibujo& anillo);

} // namespace trazalia
