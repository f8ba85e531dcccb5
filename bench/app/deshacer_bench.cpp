// Undo and redo of a command on a parcel of 4999 points, each with the grid, area and drawing
// it leaves, as the user waits for them.
#include "soporte_bench.h"

#include <QAbstractButton>
#include <QTableView>

namespace {

void BM_DeshacerYRehacerEliminarUnPunto(benchmark::State& estado) {
    VentanaBench banco;
    Principal& ventana = banco.ventana();
    auto* vista = ventana.findChild<QTableView*>(QStringLiteral("GridPuntos"));
    emit vista->clicked(vista->model()->index(2499, 1));
    ventana.findChild<QAbstractButton*>(QStringLiteral("BotonEliminar"))->click();
    auto* deshacer = ventana.findChild<QAbstractButton*>(QStringLiteral("BotonDeshacer"));
    auto* rehacer = ventana.findChild<QAbstractButton*>(QStringLiteral("BotonRehacer"));
    const std::size_t tras = ventana.conjunto().actual().puntos.size();
    for (auto _ : estado) {
        deshacer->click();
        QApplication::processEvents();
        rehacer->click();
        QApplication::processEvents();
    }
    if (ventana.conjunto().actual().puntos.size() != tras)
        estado.SkipWithError("deshacer y rehacer no dejaron la parcela como estaba");
    estado.SetItemsProcessed(2 * estado.iterations()); // one undo and one redo a round
}

BENCHMARK(BM_DeshacerYRehacerEliminarUnPunto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return ejecutarBenchmarksConVentanas(argc, argv);
}
