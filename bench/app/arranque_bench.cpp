// From launching the program to its main window on screen, and the memory it then holds.
// Each measured start is a fresh process (this same executable with "--hijo"), so dynamic
// loading, Qt's start and the settings file all count.
#include "plataforma/dialogos_qt.h"
#include "programa/almacen_ajustes.h"
#include "ventana/principal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

double memoriaResidenteMB() {
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);) {
        if (linea.rfind("VmRSS:", 0) == 0)
            return std::stod(linea.substr(6)) / 1024.0;
    }
    return 0;
}

// The child: start as the program does, show the window, let it settle, report memory.
int arrancarVentana(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    PlataformaQt plataforma;
    AlmacenAjustes almacen(rutaPrograma(carpeta.path()), carpeta.filePath("config"));
    Principal principal(plataforma.plataforma(), almacen, almacen.leerAlArrancar(), {});
    principal.show();
    if (!QTest::qWaitForWindowExposed(&principal))
        return 1;
    QApplication::processEvents();
    std::printf("%f\n", memoriaResidenteMB());
    return 0;
}

void BM_ArranqueHastaVentanaVisible(benchmark::State& estado) {
    double memoria = 0;
    for (auto _ : estado) {
        QProcess hijo;
        QElapsedTimer reloj;
        reloj.start();
        hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hijo")});
        if (!hijo.waitForFinished(10000) || hijo.exitCode() != 0) {
            estado.SkipWithError("la ventana no llegó a mostrarse");
            break;
        }
        estado.SetIterationTime(reloj.nsecsElapsed() / 1e9);
        memoria = hijo.readAllStandardOutput().trimmed().toDouble();
    }
    estado.counters["memoria_residente_MB"] = memoria;
}
BENCHMARK(BM_ArranqueHastaVentanaVisible)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::string(argv[1]) == "--hijo")
        return arrancarVentana(argc, argv);
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
