// What the user waits for after each edit of a big parcel: grid, area and drawing rebuilt.
#include "plataforma/dialogos_qt.h"
#include "programa/almacen_ajustes.h"
#include "ventana/principal.h"

#include "model/numeros.h"

#include "soporte_bench.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A round parcel of 4999 vertices at UTM-sized coordinates, as a survey would store them.
std::vector<trazalia::Punto> parcelaGrande() {
    std::vector<trazalia::Punto> puntos;
    for (int i = 0; i < 4999; ++i) {
        const double angulo = 2 * M_PI * i / 4999;
        puntos.push_back(
            {std::to_string(i + 1),
             trazalia::textoNumero(trazalia::redondear(440000 + 250 * std::cos(angulo), 3)),
             trazalia::textoNumero(trazalia::redondear(4470000 + 180 * std::sin(angulo), 3))});
    }
    return puntos;
}

void BM_RefrescoTrasUnCambio(benchmark::State& estado) {
    QTemporaryDir carpeta;
    PlataformaQt plataforma;
    AlmacenAjustes almacen(rutaPrograma(carpeta.path()), carpeta.filePath("config"));
    Principal principal(plataforma.plataforma(), almacen, almacen.leerAlArrancar(), {});
    principal.show();
    if (!QTest::qWaitForWindowExposed(&principal))
        estado.SkipWithError("la ventana no se mostró");
    principal.conjunto().actual().puntos = parcelaGrande();
    principal.refrescoCompleto(1);
    QApplication::processEvents();

    int vuelta = 0;
    for (auto _ : estado) {
        auto& punto = principal.conjunto().actual().puntos[2500];
        punto.x = (++vuelta % 2) ? " 440250.5" : " 440250.25";
        principal.refrescoCompleto(2500);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RefrescoTrasUnCambio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return ejecutarBenchmarksConVentanas(argc, argv);
}
