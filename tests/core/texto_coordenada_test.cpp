/*
 * Checks textoCoordenada, which writes a value rounded to three decimals. It must follow the same
 * format as textoNumero: a blank or a minus, no leading zero, no trailing zeros, and exponent form
 * once a value is very large. A seeded random sweep then compares it with
 * textoNumero(redondear(valor, 3)).
 */
#include "model/numeros.h"
#include "model/texto_coordenada.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace trazalia {
namespace {

TEST(TextoCoordenada, EscribeComoTextoNumeroDelValorRedondeado) {
    // Values halfway at the third decimal round to the even digit: .0625 gives .062, .0635 gives
    // .064, .0005 gives 0 and .0015 gives .002. A negative value that rounds to zero loses its
    // minus, and 1e15 switches to exponent form.
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {438185.548, " 438185.548"},
        {4462769.3560001, " 4462769.356"},
        {438000.0625, " 438000.062"},
        {438000.0635, " 438000.064"},
        {438000.5, " 438000.5"},
        {438000.05, " 438000.05"},
        {438000.005, " 438000.005"},
        {438000, " 438000"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {-2.5, "-2.5"},
        {0, " 0"},
        {-0.0001, " 0"},
        {0.0004999, " 0"},
        {0.0005, " 0"},
        {0.0015, " .002"},
        {999999999999.999, " 999999999999.999"},
        {1e12, " 1000000000000"},
        {1e15, " 1E+15"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(textoCoordenada(caso.valor), caso.texto) << caso.valor;
}

// The quick writing must never part from the general one, whatever the value.
TEST(TextoCoordenada, CoincideConTextoNumeroEnTodoElRango) {
    // A fixed seed keeps the run repeatable. Each round tries a random magnitude from 1e-6 to 1e17
    // with alternating sign, an exact thousandth, the halfway point above it and the double just
    // below that halfway point, the values that straddle the rounding boundary.
    std::mt19937_64 azar(7);
    std::uniform_real_distribution<double> exponente(-6, 17);
    std::uniform_int_distribution<std::int64_t> milesimas(-9'000'000'000, 9'000'000'000);
    for (int k = 0; k < 200'000; ++k) {
        const double libre = std::copysign(std::pow(10.0, exponente(azar)), k % 2 ? 1.0 : -1.0);
        const auto entero = static_cast<double>(milesimas(azar));
        const double exacto = entero / 1000;
        const double mitad = (entero + 0.5) / 1000;
        for (const double valor : {libre, exacto, mitad, std::nextafter(mitad, 0.0)})
            ASSERT_EQ(textoCoordenada(valor), textoNumero(redondear(valor, 3))) << valor;
    }
}

} // namespace
} // namespace trazalia
