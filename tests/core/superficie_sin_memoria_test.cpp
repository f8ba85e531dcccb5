// The area runs after every edit over up to 30 000 points: it must not reserve memory per
// point. This file counts every operator new of the test program to prove it.
#include "model/numeros.h"
#include "model/superficie.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
// Counts every call of the replacement operator new below, across the whole test program.
std::atomic<long> reservas{0};
}

// Replaces the global allocation function: a zero-byte request asks malloc for 1 byte so that a
// non-null pointer comes back, and a failure throws as operator new must.
void* operator new(std::size_t tamano) {
    ++reservas;
    if (void* p = std::malloc(tamano == 0 ? 1 : tamano)) {
        return p;
    }
    throw std::bad_alloc();
}

// Kept out of line: inlined, GCC would see free() meet operator new and warn.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    // Memory from the counting new comes from malloc, so both deletes hand it to free.
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace trazalia {
namespace {

// Returns how many allocations happened while the callable ran; it counts calls, not bytes.
template <typename Funcion> long reservasDurante(Funcion&& funcion) {
    const long antes = reservas.load();
    funcion();
    return reservas.load() - antes;
}

// Builds a ring of points on a circle, numbered from 1, with coordinates rounded to three
// decimals; this vector grows outside any counted span.
std::vector<Punto> circulo(double cx, double cy, double radio, int cantidad) {
    std::vector<Punto> puntos;
    for (int i = 0; i < cantidad; ++i) {
        const double angulo = 6.283185307179586 * i / cantidad;
        puntos.push_back({std::to_string(i + 1), redondear(cx + radio * std::cos(angulo), 3),
                          redondear(cy + radio * std::sin(angulo), 3)});
    }
    return puntos;
}

TEST(SinMemoria, CalcularSuperficieNoReserva) {
    ConjuntoParcelas conjunto;
    Parcela& parcela = conjunto.actual();
    parcela.puntos = circulo(440985, 4650123, 300, 500);
    parcela.tieneRecintos = VERDADERO;
    parcela.recintos.push_back({circulo(441985, 4650123, 100, 200)});
    for (int j = 0; j < 5; ++j) {
        // Island ranges are 1-based inclusive float positions into puntosIslas: the first 40-point
        // island covers 1 to 40.
        const auto inicio = static_cast<float>(parcela.puntosIslas.size() + 1);
        for (const Punto& p : circulo(440985 + 50 * j, 4650123, 10, 40)) {
            parcela.puntosIslas.push_back(p);
        }
        parcela.islas.push_back({inicio, static_cast<float>(parcela.puntosIslas.size()), ""});
    }
    // Both rounding modes must finish the calculation without a single allocation.
    for (const bool dosDecimales : {false, true}) {
        EXPECT_EQ(reservasDurante([&] { calcularSuperficie(conjunto, dosDecimales); }), 0);
        EXPECT_GT(parcela.superficie, 0);
    }
}

TEST(SinMemoria, LasViasLentasDeLosNumerosNoReservan) {
    // A 2000-digit mantissa and an overflowing exponent take valorNumerico off its short path.
    const std::string largo = "0." + std::string(2000, '7') + "e-5";
    double suma = 0;
    EXPECT_EQ(reservasDurante([&] {
                  suma += valorNumerico(largo);
                  suma += valorNumerico("1e400");
                  suma += redondear(123456789012345.5, 2);
                  suma += redondearPorTexto(440985.0125, 3);
              }),
              0);
    EXPECT_GT(suma, 0);
}

} // namespace
} // namespace trazalia
