#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// Window benchmarks run offscreen unless told otherwise, inside a QApplication.
inline int ejecutarBenchmarksConVentanas(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
