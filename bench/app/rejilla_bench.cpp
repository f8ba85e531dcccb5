// A refresh of the point grid for a parcel near the point limit: the grid is cleared, the
// parcel listed and the view repainted on screen, as after every point command. It shares a
// frame of about 16 ms with the area and the drawing, so it should stay well under 8 ms.
#include "edicion/estado_seleccion.h"
#include "model/conjunto_parcelas.h"
#include "model/numeros.h"
#include "rejilla/rejilla_puntos.h"

#include "soporte_bench.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int PUNTOS = 4999;

// Counts the view's paints, to show that the measured time includes one.
class ContadorPintados : public QObject {
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        pintados += evento->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(objeto, evento);
    }

    int pintados = 0;
};

trazalia::ConjuntoParcelas parcelaGrande() {
    trazalia::ConjuntoParcelas conjunto;
    auto& puntos = conjunto.actual().puntos;
    for (int i = 1; i <= PUNTOS; ++i) {
        // The values read from a file's texts: every X, with 4 decimals, is a half at 3.
        const std::string x = std::to_string(440000 + i) + ".1235";
        const std::string y = std::to_string(4470000 + 2 * i) + ".5";
        puntos.push_back(
            {std::to_string(i), trazalia::valorNumerico(x), trazalia::valorNumerico(y)});
    }
    conjunto.actual().refCatastral = "9872023VH5797S";
    conjunto.actual().esRefCatastral = true;
    return conjunto;
}

void BM_RefrescoRejilla(benchmark::State& estado) {
    QTableView vista;
    vista.resize(243, 460); // the grid's size on the main window
    RejillaPuntos rejilla(&vista);
    vista.show();
    if (!QTest::qWaitForWindowExposed(&vista)) {
        estado.SkipWithError("la rejilla no llegó a mostrarse");
        return;
    }
    ContadorPintados contador;
    vista.viewport()->installEventFilter(&contador);
    const trazalia::ConjuntoParcelas conjunto = parcelaGrande();
    trazalia::EstadoSeleccion seleccion;
    seleccion.peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;
    const int decimales = static_cast<int>(estado.range(0));

    for (auto _ : estado) {
        rejilla.prepararRejilla();
        benchmark::DoNotOptimize(rejilla.llenarRejilla(conjunto, decimales, seleccion));
        QApplication::processEvents();
    }
    estado.counters["pintados_por_refresco"] =
        benchmark::Counter(contador.pintados, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RefrescoRejilla)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    return ejecutarBenchmarksConVentanas(argc, argv);
}
