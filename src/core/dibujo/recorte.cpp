#include "dibujo/recorte.h"

namespace trazalia {

namespace {

// Narrows [entrada, salida] of the segment's parameter by one side: the segment moves by p
// towards the side's outside and lies q inside it at its start.
bool acotar(double p, double q, double& entrada, double& salida) {
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0) {
        if (t > salida)
            return false;
        if (t > entrada)
            entrada = t;
    } else {
        if (t < entrada)
            return false;
        if (t < salida)
            salida = t;
    }
    return true;
}

} // namespace

bool recortarSegmento(PuntoPlano& a, PuntoPlano& b, const Rectangulo& marco) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double entrada = 0;
    double salida = 1;
    if (!acotar(-dx, a.x - marco.izquierda, entrada, salida) ||
        !acotar(dx, marco.derecha - a.x, entrada, salida) ||
        !acotar(-dy, a.y - marco.arriba, entrada, salida) ||
        !acotar(dy, marco.abajo - a.y, entrada, salida))
        return false;
    const PuntoPlano inicio = a;
    if (salida < 1)
        b = {inicio.x + salida * dx, inicio.y + salida * dy};
    if (entrada > 0)
        a = {inicio.x + entrada * dx, inicio.y + entrada * dy};
    return true;
}

} // namespace trazalia
