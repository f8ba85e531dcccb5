/*
 * Turns a LugarRga into the phrase that names a value for the user, and builds the two refusal
 * sentences on top of it. Both fueraDe functions start from describir, so a place reads the same
 * in every message.
 */
#include "proyecto/lugar_rga.h"

namespace trazalia {

std::string describir(const LugarRga& lugar) {
    // Each later part is added only when it is set. For example, {"la X del punto", 4, "del
    // recinto", 2, 3} gives "la X del punto 4 del recinto 2 de la parcela 3", and {"el
    // peticionario"} gives just "el peticionario".
    std::string texto(lugar.que);
    if (lugar.numero != 0)
        texto += ' ' + std::to_string(lugar.numero);
    if (!lugar.de.empty())
        texto += ' ' + std::string(lugar.de);
    if (lugar.grupo != 0)
        texto += ' ' + std::to_string(lugar.grupo);
    if (lugar.parcela != 0)
        texto += " de la parcela " + std::to_string(lugar.parcela);
    return texto;
}

std::string fueraDeLimites(const LugarRga& lugar, long valor, long minimo, long maximo) {
    return describir(lugar) + " es " + std::to_string(valor) + " y debe estar entre " +
           std::to_string(minimo) + " y " + std::to_string(maximo);
}

// "-1 o 0", "0, 2 o 3"
std::string fueraDeValores(const LugarRga& lugar, long valor,
                           std::initializer_list<std::int16_t> validos) {
    std::string lista;
    std::size_t i = 0;
    for (const std::int16_t v : validos) {
        if (i > 0)
            lista += i + 1 == validos.size() ? " o " : ", ";
        lista += std::to_string(v);
        ++i;
    }
    return describir(lugar) + " es " + std::to_string(valor) + " y debe ser " + lista;
}

} // namespace trazalia
