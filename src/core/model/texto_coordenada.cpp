#include "model/texto_coordenada.h"

#include "model/numeros.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace trazalia {

namespace {

// Beyond this many thousandths textoNumero's 15 digits no longer show every decimal.
constexpr double MAXIMO_MILESIMAS = 1e15;

// textoNumero of milesimas / 1000, written from the whole number: a drawing holds millions of
// coordinates, and the general conversion costs several times what the reading does.
std::string textoDeMilesimas(std::int64_t milesimas) {
    char texto[24];
    char* p = texto;
    *p++ = milesimas < 0 ? '-' : ' ';
    const std::uint64_t absoluto = std::llabs(milesimas);
    const std::uint64_t entero = absoluto / 1000;
    std::uint64_t fraccion = absoluto % 1000;
    if (entero != 0 || fraccion == 0)
        p = std::to_chars(p, texto + sizeof texto, entero).ptr;
    if (fraccion != 0) {
        *p++ = '.';
        for (std::uint64_t divisor = 100; fraccion != 0; divisor /= 10) {
            *p++ = static_cast<char>('0' + fraccion / divisor);
            fraccion %= divisor;
        }
    }
    return std::string(texto, p);
}

} // namespace

// The rounded value is the double nearest to a whole number of thousandths; when that number
// has at most 15 digits, textoNumero writes exactly its decimal digits, trailing zeros dropped.
std::string textoCoordenada(double valor) {
    const double redondeado = redondear(valor, 3);
    const double milesimas = redondeado * 1000;
    if (!(std::abs(milesimas) < MAXIMO_MILESIMAS))
        return textoNumero(redondeado);
    const std::int64_t entero = std::llround(milesimas);
    if (static_cast<double>(entero) / 1000 != redondeado)
        return textoNumero(redondeado);
    return textoDeMilesimas(entero);
}

} // namespace trazalia
