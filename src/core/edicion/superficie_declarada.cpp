#include "edicion/superficie_declarada.h"

#include "model/numeros.h"

namespace trazalia {

double toleranciaSuperficie(double superficie) {
    return superficie / 19998 + 9994.0 / 9999;
}

bool superficieDeclaradaAceptada(float declarada, double superficie) {
    const double tolerancia = toleranciaSuperficie(superficie);
    const auto menor = static_cast<float>(superficie - tolerancia);
    const auto mayor = static_cast<float>(superficie + tolerancia);
    return declarada > menor && declarada < mayor;
}

float redondearSuperficieDeclarada(float valor, bool redondeo) {
    // The shortest text of the single-precision value holds the digits typed: 2.675 stays a
    // half there, although the nearest double lies below it.
    const double tecleado = valorNumerico(textoNumero(valor));
    return static_cast<float>(redondear(tecleado, redondeo ? 0 : 2));
}

} // namespace trazalia
