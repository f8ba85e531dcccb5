#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace trazalia {

// Where a value of a project file belongs, named for the user: "la X del punto 4 del recinto 2
// de la parcela 3". Built for every value read or written, so it holds only literals and
// numbers; the sentence is made only when something is wrong.
struct LugarRga {
    std::string_view que;     // "la X del punto", "el número de parcelas"
    int numero = 0;           // the point or island number that follows que; 0 for none
    std::string_view de = {}; // "de las islas", "del recinto"
    int grupo = 0;            // the recinto number that follows de; 0 for none
    int parcela = 0;          // 0 for a value of the whole document
};

std::string describir(const LugarRga& lugar);

// The reasons a value does not fit, shared by the writer and the reader so that a document
// refused on saving would have been refused on loading, and the other way round.
std::string fueraDeLimites(const LugarRga& lugar, long valor, long minimo, long maximo);
std::string fueraDeValores(const LugarRga& lugar, long valor,
                           std::initializer_list<std::int16_t> validos);

} // namespace trazalia
