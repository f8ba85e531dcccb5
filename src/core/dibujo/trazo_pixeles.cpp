/*
 * Turns a run of pixel points into polylines for a painter. Both entry points clear the buffers
 * first, then pass each consecutive segment to unir. unir cuts the segment to the frame and either
 * extends the open polyline or starts a new one, noting its start in inicios_. trazar drops
 * vertices as it goes, while trazarAnillo reads points that colocar already thinned. polilinea
 * then slices vertices_ between two recorded starts.
 */
#include "dibujo/trazo_pixeles.h"

namespace trazalia {

void TrazoPixeles::trazar(const PuntoPlano* puntos, std::size_t desde, std::size_t hasta,
                          bool cerrada, const Rectangulo& marco) {
    vertices_.clear();
    inicios_.clear();
    abierta_ = false;
    PuntoPlano anterior = puntos[desde];
    Pixel pixelAnterior = pixelDe(anterior);
    for (std::size_t i = desde + 1; i <= hasta; ++i) {
        const Pixel pixel = pixelDe(puntos[i]);
        // The last point of an open path is joined even when it shares the previous kept pixel, so
        // the line ends on its true point. A closed path ends at puntos[desde] instead.
        const bool ultimo = i == hasta && !cerrada;
        if (ultimo || !mismoPixel(pixel, pixelAnterior)) {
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
    // A new polyline starts when the previous segment did not reach its own end uncut, or when
    // this one was cut at its start, so that a segment entering from outside begins at the frame
    // edge.
    if (!abierta_ || desde != a) {
        inicios_.push_back(vertices_.size());
        vertices_.push_back(desde);
    }
    vertices_.push_back(hasta);
    // The polyline stays open only when the segment's end survived the cut. A cut end forces the
    // next segment to start afresh.
    abierta_ = hasta == b;
}

} // namespace trazalia
