// The area is recomputed after every edit; on the largest parcel the capacities allow it must
// stay well under the 2 ms a refresh can spend on it.
#include "model/numeros.h"
#include "model/superficie.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace trazalia {
namespace {

// A wobbly ring of UTM coordinates, each the value a reader stores for one written with 3
// decimals.
void anadirAnillo(std::vector<Punto>& puntos, double cx, double cy, double radio, int cantidad,
                  std::mt19937& azar) {
    std::uniform_real_distribution<double> temblor(0.9, 1.1);
    for (int i = 0; i < cantidad; ++i) {
        const double angulo = 6.283185307179586 * i / cantidad;
        const double r = radio * temblor(azar);
        puntos.push_back({std::to_string(puntos.size() + 1),
                          redondear(cx + r * std::cos(angulo), 3),
                          redondear(cy + r * std::sin(angulo), 3)});
    }
}

ConjuntoParcelas parcelaMasGrande() {
    std::mt19937 azar(1);
    ConjuntoParcelas conjunto;
    Parcela& parcela = conjunto.actual();
    anadirAnillo(parcela.puntos, 440985, 4650123, 2000, MAX_PUNTOS, azar);
    parcela.tieneRecintos = VERDADERO;
    for (int k = 0; k < MAX_RECINTOS; ++k) {
        parcela.recintos.emplace_back();
        anadirAnillo(parcela.recintos.back().puntos, 445985 + 1000 * k, 4650123, 400,
                     MAX_PUNTOS_RECINTO, azar);
    }
    constexpr int islas = 50;
    for (int j = 0; j < islas; ++j) {
        const auto inicio = static_cast<float>(parcela.puntosIslas.size() + 1);
        anadirAnillo(parcela.puntosIslas, 439985 + 40 * j, 4650123, 15, MAX_PUNTOS / islas, azar);
        parcela.islas.push_back({inicio, static_cast<float>(parcela.puntosIslas.size()), ""});
    }
    return conjunto;
}

void BM_CalcularSuperficie(benchmark::State& estado) {
    ConjuntoParcelas conjunto = parcelaMasGrande();
    const bool dosDecimales = estado.range(0) != 0;
    for (auto _ : estado) {
        calcularSuperficie(conjunto, dosDecimales);
        benchmark::DoNotOptimize(conjunto.actual().superficie);
    }
    estado.SetItemsProcessed(estado.iterations() *
                             (MAX_PUNTOS * 2 + MAX_RECINTOS * MAX_PUNTOS_RECINTO));
}
BENCHMARK(BM_CalcularSuperficie)
    ->ArgName("dosDecimales")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace trazalia
