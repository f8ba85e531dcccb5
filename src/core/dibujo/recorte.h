#pragma once

#include "dibujo/escala_dibujo.h"

namespace trazalia {

struct Rectangulo {
    double izquierda = 0;
    double arriba = 0;
    double derecha = 0;
    double abajo = 0;
};

// Cuts the segment a-b to the part inside the rectangle (Liang-Barsky). Returns false when no
// part lies inside; a and b are then left as they were. A zoomed plan can put points millions
// of pixels away, further than a painter's fixed-point arithmetic reaches.
bool recortarSegmento(PuntoPlano& a, PuntoPlano& b, const Rectangulo& marco);

} // namespace trazalia
