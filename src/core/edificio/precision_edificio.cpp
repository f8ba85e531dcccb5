/*
 * Accepts a precision typed as a plain decimal with optional blanks around it whose value, rounded
 * to one decimal, lies above 0 and at most 0.4. Otherwise the proposed precision is shown instead.
 */
#include "edificio/precision_edificio.h"

#include "model/numeros.h"

#include <algorithm>

namespace trazalia {

namespace {

std::string_view sinBlancosAlrededor(std::string_view texto) {
    const auto primero = texto.find_first_not_of(' ');
    if (primero == std::string_view::npos)
        return {};
    return texto.substr(primero, texto.find_last_not_of(' ') - primero + 1);
}

bool esDecimalSencillo(std::string_view texto) {
    const std::string_view numero = sinBlancosAlrededor(texto);
    const auto cifras = std::ranges::count_if(numero, [](char c) { return c >= '0' && c <= '9'; });
    const auto puntos = std::ranges::count(numero, '.');
    // At least one digit, at most one point and nothing else, so "." and inner blanks are refused.
    return cifras > 0 && puntos <= 1 && cifras + puntos == std::ssize(numero);
}

} // namespace

bool precisionAdmitida(std::string_view texto) {
    if (!esDecimalSencillo(texto))
        return false;
    const double redondeada = redondear(valorNumerico(texto), 1);
    // "0.41" rounds to 0.4 and passes, while "0.04" rounds to 0 and fails.
    return redondeada > 0 && redondeada <= 0.4;
}

std::string precisionMostrada(std::string_view guardada) {
    return std::string(precisionAdmitida(guardada) ? guardada : PRECISION_PROPUESTA);
}

} // namespace trazalia
