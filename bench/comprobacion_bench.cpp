// The check of the largest document before a general GML: 300 parcels of 4999 points, reading
// left out. The parcels are valid and their sides are waves that interlock with their
// neighbours' 0.4 m apart, so no pair can be passed over by its boxes alone.
#include "comprobacion/comprobacion.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace trazalia;

constexpr double LADO = 100;    // metres between the cells' corners
constexpr double HOLGURA = 0.4; // between neighbours
constexpr double AMPLITUD = 2;  // of the waves
constexpr double ONDA = 10;     // wavelength
constexpr int PUNTOS_POR_LADO = 1250;
constexpr int COLUMNAS = 20;

// The wave a side follows at distance t from the cell's corner, flattened towards the corners
// so that the four sides meet without crossing.
double ola(double t) {
    return AMPLITUD * std::sin(2 * std::numbers::pi * t / ONDA) *
           std::sin(std::numbers::pi * t / LADO);
}

// The cell's ring, counterclockwise: each side the same wave as its neighbour's, half the gap
// inside the cell.
std::vector<Punto> anilloOndulado(double x0, double y0) {
    const double h = HOLGURA / 2;
    std::vector<Punto> puntos;
    const auto poner = [&](double x, double y) {
        if (static_cast<int>(puntos.size()) < 4999)
            puntos.push_back({std::to_string(puntos.size() + 1), x, y});
    };
    const auto recorrido = [](int k) {
        return HOLGURA / 2 + (LADO - HOLGURA) * k / PUNTOS_POR_LADO;
    };
    for (int k = 0; k < PUNTOS_POR_LADO; ++k)
        poner(x0 + recorrido(k), y0 + h + ola(recorrido(k)));
    for (int k = 0; k < PUNTOS_POR_LADO; ++k)
        poner(x0 + LADO - h + ola(recorrido(k)), y0 + recorrido(k));
    for (int k = PUNTOS_POR_LADO; k > 0; --k)
        poner(x0 + recorrido(k), y0 + LADO - h + ola(recorrido(k)));
    for (int k = PUNTOS_POR_LADO; k > 0; --k)
        poner(x0 + h + ola(recorrido(k)), y0 + recorrido(k));
    return puntos;
}

ConjuntoParcelas documentoOndulado() {
    ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(MAX_PARCELAS - 1));
    for (int i = 0; i < MAX_PARCELAS; ++i) {
        Parcela& parcela = conjunto.parcela(i + 1);
        parcela.esRefCatastral = true;
        parcela.refCatastral = "9872023VH5797S";
        parcela.sistemaReferencia = "ETRS89 HUSO 30";
        parcela.puntos =
            anilloOndulado(440000 + LADO * (i % COLUMNAS), 4474000 + LADO * (i / COLUMNAS));
    }
    return conjunto;
}

void BM_ComprobarTrescientasParcelasOnduladas(benchmark::State& estado) {
    const ConjuntoParcelas conjunto = documentoOndulado();
    for (auto _ : estado) {
        const std::vector<Hallazgo> hallazgos = comprobarDocumento(conjunto, {2, true, ""});
        if (cuantosErrores(hallazgos) != 0 || !hallazgos.empty())
            estado.SkipWithError(("el documento ondulado no está limpio: " +
                                  (hallazgos.empty() ? std::string() : hallazgos[0].mensaje))
                                     .c_str());
        benchmark::DoNotOptimize(hallazgos.data());
    }
    estado.counters["puntos"] = 300.0 * 4999;
}
BENCHMARK(BM_ComprobarTrescientasParcelasOnduladas)->Unit(benchmark::kMillisecond);

} // namespace
