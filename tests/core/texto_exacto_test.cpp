/*
 * Checks that escribirTextoExacto and textoExacto write each double as the shortest text the
 * standard library's to_chars gives, behind a blank or a minus. The values are hand-picked edge
 * cases plus a large seeded random set, each tried with both signs.
 */
#include "model/numeros.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace trazalia {
namespace {

// The reference: the standard library's shortest text, behind the blank or the sign.
std::string textoDeReferencia(double valor) {
    std::array<char, 64> texto;
    // Negative zero counts as zero: the sign test excludes it and the absolute value becomes +0.0,
    // so -0.0 writes " 0", like 0.0.
    const bool negativo = std::signbit(valor) && valor != 0;
    const double absoluto = valor == 0 ? 0.0 : std::abs(valor);
    // to_chars without a format writes the shortest text that reads back as the same double,
    // choosing fixed or scientific notation by length.
    char* fin = std::to_chars(texto.data(), texto.data() + texto.size(), absoluto).ptr;
    return (negativo ? "-" : " ") + std::string(texto.data(), fin);
}

std::string escrito(double valor) {
    std::array<char, LARGO_TEXTO_EXACTO> texto;
    // escribirTextoExacto writes into the buffer and returns the end of what it wrote, which
    // bounds the string.
    return std::string(texto.data(), escribirTextoExacto(texto.data(), valor));
}

// Values written with d decimals as a reader keeps them, the doubles right beside them, whole
// numbers (some with trailing zeros), values below 1 and bit patterns of any kind.
std::vector<double> valoresDePrueba() {
    std::mt19937_64 azar(13);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> decimales(0, 16);
    std::uniform_int_distribution<int> magnitud(0, 16);
    // The fixed values cover both zeros, powers of ten, 99.999 and 9.95 near a carry, values near
    // 2^50 and 2^52 where the spacing of doubles reaches a quarter and a half, the smallest
    // subnormal and the largest double.
    std::vector<double> valores = {0.0,
                                   -0.0,
                                   1.0,
                                   0.1,
                                   0.001,
                                   0.0001,
                                   1e6,
                                   1.2e5,
                                   1e15,
                                   1e16,
                                   9.95,
                                   10.0,
                                   99.999,
                                   0x1p50,
                                   0x1p50 - 0.25,
                                   0x1p52,
                                   4503599627370495.5,
                                   1e-300,
                                   5e-324,
                                   1.7976931348623157e308};
    for (int k = 0; k < 200'000; ++k) {
        const int d = decimales(azar);
        // An integer below 10^17 is divided by 10^magnitud, rounded and divided by 10^d, giving a
        // value with up to d decimals, like those a reader stores. Its two nextafter neighbours
        // test texts right beside it, and random bit patterns cover every exponent, with
        // non-finite ones dropped.
        const auto entero = static_cast<double>(bits(azar) % 100'000'000'000'000'000);
        const double decimal =
            std::round(entero / std::pow(10.0, magnitud(azar))) / std::pow(10.0, d);
        valores.push_back(decimal);
        valores.push_back(std::nextafter(decimal, 0.0));
        valores.push_back(std::nextafter(decimal, 1e300));
        const double cualquiera = std::bit_cast<double>(bits(azar));
        if (std::isfinite(cualquiera))
            valores.push_back(cualquiera);
    }
    return valores;
}

TEST(TextoExacto, EsElMismoTextoQueElDeLaBibliotecaEstandar) {
    for (const double valor : valoresDePrueba()) {
        // Both signs are tried for every value. ASSERT stops at the first mismatch, and the bit
        // pattern is printed so the exact double can be reproduced.
        for (const double conSigno : {valor, -valor}) {
            const std::string referencia = textoDeReferencia(conSigno);
            ASSERT_EQ(escrito(conSigno), referencia) << std::bit_cast<std::uint64_t>(conSigno);
            ASSERT_EQ(textoExacto(conSigno), referencia);
        }
    }
}

} // namespace
} // namespace trazalia
