// What the history adds to a command on a parcel of 4999 points: keeping the parcel before
// the command and telling whether it changed.
#include "historial/historial.h"

#include <benchmark/benchmark.h>

namespace {

// One parcel of 4999 points labelled " 1" to " 4999", with a leading space. x rises by 0.37 per
// point, so no two points share an x, while y cycles through 97 values.
trazalia::ConjuntoParcelas parcelaLlena() {
    trazalia::ConjuntoParcelas conjunto;
    for (int i = 0; i < 4999; ++i)
        conjunto.actual().puntos.push_back(
            {" " + std::to_string(i + 1), 440000.0 + i * 0.37, 4470000.0 + (i % 97) * 1.13});
    return conjunto;
}

// Each iteration wraps one edit in a history step on parcel 1. Point 2500 (index 2499) gets an x
// 0.01 higher than the last, so it never repeats an earlier value.
void BM_PasoDeUnaOrdenSobre4999Puntos(benchmark::State& estado) {
    trazalia::ConjuntoParcelas conjunto = parcelaLlena();
    trazalia::Historial historial;
    double x = 0;
    for (auto _ : estado) {
        historial.empezarParcela(conjunto, 1, "mover el punto 2500");
        conjunto.actual().puntos[2499].x = (x += 0.01);
        benchmark::DoNotOptimize(historial.terminar(conjunto));
    }
}

// One step that removes point 2500 is recorded before timing. Each iteration then undoes and
// redoes that same step, with no display refresh involved.
void BM_DeshacerYRehacerSinRefresco(benchmark::State& estado) {
    trazalia::ConjuntoParcelas conjunto = parcelaLlena();
    trazalia::Historial historial;
    historial.empezarParcela(conjunto, 1, "quitar el punto 2500");
    conjunto.actual().puntos.erase(conjunto.actual().puntos.begin() + 2499);
    historial.terminar(conjunto);
    for (auto _ : estado) {
        historial.deshacer(conjunto);
        historial.rehacer(conjunto);
    }
}

BENCHMARK(BM_PasoDeUnaOrdenSobre4999Puntos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeshacerYRehacerSinRefresco)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
