// What the user waits for after each edit of a big parcel: grid, area and drawing rebuilt.
#include "soporte_bench.h"

namespace {

void BM_RefrescoTrasUnCambio(benchmark::State& estado) {
    VentanaBench banco;
    Principal& principal = banco.ventana();
    int vuelta = 0;
    for (auto _ : estado) {
        auto& punto = principal.conjunto().actual().puntos[2500];
        punto.x = (++vuelta % 2) ? 440250.5 : 440250.25;
        principal.refrescoCompleto(2500);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RefrescoTrasUnCambio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return ejecutarBenchmarksConVentanas(argc, argv);
}
