// Redraw times of the drawing: one parcel at the point limit, and a full document of parcels at
// that limit seen all together, as it is and with a point moved before each redraw (as an edit
// does, so nothing found at the previous redraw can be used again). Each runs with the point
// labels shown (1) and hidden (0).
#include "dibujo/pantalla_dibujo.h"

#include "import/lector_dxf.h"
#include "model/numeros.h"

#include "soporte_bench.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int PUNTOS = 4999;

// The design size of the picture, 10260 x 7455 twips, at 96 dpi.
constexpr QSize TAMANO(684, 497);

// An irregular ring of about 300 m across around (x0, y0), at UTM magnitudes, with its
// coordinates in millimetres as a survey's file gives them.
std::vector<trazalia::Punto> anillo(double x0, double y0) {
    std::vector<trazalia::Punto> puntos;
    puntos.reserve(PUNTOS);
    for (int i = 0; i < PUNTOS; ++i) {
        const double angulo = 2 * std::numbers::pi * i / PUNTOS;
        const double radio = 150 + 20 * std::sin(7 * angulo) + 3 * std::sin(97 * angulo);
        puntos.push_back({std::to_string(i + 1),
                          trazalia::redondear(x0 + radio * std::cos(angulo), 3),
                          trazalia::redondear(y0 + radio * std::sin(angulo), 3)});
    }
    return puntos;
}

// Parcels laid out in rows of 20, 400 m apart.
trazalia::ConjuntoParcelas documento(int parcelas) {
    trazalia::ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(parcelas - 1));
    for (int p = 0; p < parcelas; ++p) {
        trazalia::Parcela& parcela = conjunto.parcela(p + 1);
        parcela.puntos = anillo(440000 + 400.0 * (p % 20), 4470000 + 400.0 * (p / 20));
        parcela.superficie = 70000;
    }
    return conjunto;
}

// Called before each redraw, outside the time measured.
using Preparacion = void (*)(trazalia::ConjuntoParcelas&, int vuelta);

void redibujar(benchmark::State& estado, trazalia::ConjuntoParcelas& conjunto, bool dibujarTodo,
               Preparacion preparar = nullptr) {
    PantallaDibujo pantalla;
    pantalla.resize(TAMANO);
    pantalla.show();
    if (!QTest::qWaitForWindowExposed(&pantalla)) {
        estado.SkipWithError("la ventana no llegó a mostrarse");
        return;
    }
    pantalla.setNumerosOcultos(estado.range(0) == 0);
    int vuelta = 0;
    for (auto _ : estado) {
        if (preparar) {
            estado.PauseTiming();
            preparar(conjunto, vuelta++);
            estado.ResumeTiming();
        }
        if (pantalla.redibujar(conjunto, {.dibujarTodo = dibujarTodo}) !=
            ResultadoDibujo::Dibujado) {
            estado.SkipWithError("dibujo rechazado");
            break;
        }
    }
    std::size_t puntos = 0;
    for (int i = 1; i <= conjunto.numParcelas(); ++i)
        puntos += conjunto.parcela(i).puntos.size();
    estado.counters["puntos"] = double(puntos);
}

void BM_RedibujarParcelaDe4999Puntos(benchmark::State& estado) {
    trazalia::ConjuntoParcelas conjunto = documento(1);
    redibujar(estado, conjunto, false);
}
BENCHMARK(BM_RedibujarParcelaDe4999Puntos)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RedibujarTodas300ParcelasDe4999Puntos(benchmark::State& estado) {
    trazalia::ConjuntoParcelas conjunto = documento(300);
    redibujar(estado, conjunto, true);
}
BENCHMARK(BM_RedibujarTodas300ParcelasDe4999Puntos)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A point of the last parcel moves a millimetre one way, then back, before each redraw.
void moverUnPunto(trazalia::ConjuntoParcelas& conjunto, int vuelta) {
    trazalia::Punto& punto = conjunto.parcela(conjunto.numParcelas()).puntos[PUNTOS / 2];
    punto.x += vuelta % 2 == 0 ? 0.001 : -0.001;
}

void BM_RedibujarTodas300ParcelasDe4999PuntosTrasMoverUnPunto(benchmark::State& estado) {
    trazalia::ConjuntoParcelas conjunto = documento(300);
    redibujar(estado, conjunto, true, moverUnPunto);
}
BENCHMARK(BM_RedibujarTodas300ParcelasDe4999PuntosTrasMoverUnPunto)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// The 300 parcels of the drawing that ships with the tests, as a user opens it.
void BM_RedibujarTodasLas300ParcelasDelDibujoDePrueba(benchmark::State& estado) {
    trazalia::ConjuntoParcelas conjunto;
    const auto leido =
        trazalia::leerDxfParcelas(conjunto, TRAZALIA_FIXTURES "/dxf/r2000_300_parcelas.dxf", false);
    if (!leido.leido || conjunto.numParcelas() != 300) {
        estado.SkipWithError("no se pudo leer el dibujo de prueba");
        return;
    }
    redibujar(estado, conjunto, true);
}
BENCHMARK(BM_RedibujarTodasLas300ParcelasDelDibujoDePrueba)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return ejecutarBenchmarksConVentanas(argc, argv);
}
