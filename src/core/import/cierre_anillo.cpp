/*
 * Trims exact copies of the first point off a ring's tail, never going below position desde.
 */
#include "import/cierre_anillo.h"

namespace trazalia {

void quitarCierresRepetidos(std::vector<Punto>& puntos, std::size_t desde, const Punto& primero) {
    while (puntos.size() > desde && puntos.back().x == primero.x && puntos.back().y == primero.y)
        puntos.pop_back();
}

} // namespace trazalia
