#pragma once

#include "model/parcela.h"

#include <span>
#include <string>

namespace trazalia {

// A coordinate as the readers store it: rounded to 3 decimals with halves to even, written
// with textoNumero (" 438185.548").
std::string coordenadaRedondeada(double valor);

// Rewrites x and y of every point that way, reading each text with valorNumerico. Texts
// already so written stay as they are.
void redondearCoordenadas(std::span<Punto> puntos);

} // namespace trazalia
