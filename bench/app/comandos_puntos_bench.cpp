// Each point command on a parcel of 4999 points, from the clicks that start it to the grid,
// area and drawing it leaves, as the user waits for them. The points are put back between
// rounds, off the clock.
#include "soporte_bench.h"

#include <QAbstractButton>
#include <QTableView>

#include <functional>

namespace {

// Drives the window as a user would, finding each widget among the window's children by its object
// name.
struct Usuario {
    Principal& ventana;

    // Rows are counted from 1, as the grid shows them, so clic(2500) emits a click on model row
    // 2499, column 1; no events are processed until the next pulsar.
    void clic(int fila) {
        auto* vista = ventana.findChild<QTableView*>(QStringLiteral("GridPuntos"));
        emit vista->clicked(vista->model()->index(fila - 1, 1));
    }
    // Events are processed after the click, so the measured time includes the refresh the command
    // leaves queued.
    void pulsar(const char* boton) {
        ventana.findChild<QAbstractButton*>(QString::fromLatin1(boton))->click();
        QApplication::processEvents();
    }
};

// The steps run on the clock, and so does the comparison with the original points. A round that
// leaves the points unchanged is reported as an error. Only the points are then put back, with
// timing paused, so every round starts from the same 4999.
void medir(benchmark::State& estado, const std::function<void(Usuario&)>& pasos) {
    VentanaBench banco;
    Usuario usuario{banco.ventana()};
    const std::vector<trazalia::Punto> original = banco.ventana().conjunto().actual().puntos;
    for (auto _ : estado) {
        pasos(usuario);
        if (banco.ventana().conjunto().actual().puntos == original)
            estado.SkipWithError("la orden no cambió nada");
        estado.PauseTiming();
        banco.ventana().conjunto().actual().puntos = original;
        estado.ResumeTiming();
    }
}

void BM_Subir(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        u.clic(2500);
        u.pulsar("BotonSubir");
    });
}
void BM_Bajar(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        u.clic(2500);
        u.pulsar("BotonBajar");
    });
}
void BM_Insertar(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        u.clic(2500);
        u.pulsar("BotonInsertar");
    });
}
void BM_Editar(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        u.clic(2500);
        u.pulsar("BotonEditar");
    });
}
void BM_Eliminar(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        u.clic(2500);
        u.pulsar("BotonEliminar");
    });
}
void BM_EliminarRango(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        // No button follows the second click: the steps end with the click on row 2100, after
        // BotonSeleccion was pressed at row 2000.
        u.clic(2000);
        u.pulsar("BotonSeleccion");
        u.clic(2100);
    });
}
void BM_CortarYPegar(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        u.clic(2500);
        u.pulsar("BotonCortar");
        u.clic(10);
        u.pulsar("BotonPegar");
    });
}
void BM_CopiarYPegar(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        u.clic(2500);
        u.pulsar("BotonCopiar");
        u.clic(4990);
        u.pulsar("BotonPegar");
    });
}
void BM_BloqueCortadoYPegadoAlFinal(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        u.clic(1000);
        u.pulsar("BotonBloque");
        u.clic(1500);
        u.pulsar("BotonCortar");
        u.clic(4499); // the row after the 4498 points left
        u.pulsar("BotonPegar");
    });
}
void BM_Invertir(benchmark::State& estado) {
    medir(estado, [](Usuario& u) {
        // As with the range above, the steps end on a click, on row 4900, after the button pressed
        // at row 100.
        u.clic(100);
        u.pulsar("BotonInvertir");
        u.clic(4900);
    });
}
void BM_Renumerar(benchmark::State& estado) {
    // Renumbering is the only command here pressed with no row clicked first.
    medir(estado, [](Usuario& u) { u.pulsar("BotonRenumerar"); });
}

BENCHMARK(BM_Subir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bajar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insertar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Editar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eliminar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EliminarRango)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CortarYPegar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopiarYPegar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BloqueCortadoYPegadoAlFinal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Invertir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Renumerar)->Unit(benchmark::kMillisecond);

} // namespace

// The shared helper sets the offscreen platform unless QT_QPA_PLATFORM is already set, then runs
// these benchmarks inside a QApplication.
int main(int argc, char** argv) {
    return ejecutarBenchmarksConVentanas(argc, argv);
}
