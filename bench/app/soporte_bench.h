#pragma once

#include "model/numeros.h"
#include "plataforma/dialogos_qt.h"
#include "programa/almacen_ajustes.h"
#include "ventana/principal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>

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

// A round parcel of 4999 vertices at UTM-sized coordinates, as read from a survey's file with 3
// decimals.
inline std::vector<trazalia::Punto> parcelaGrande() {
    std::vector<trazalia::Punto> puntos;
    for (int i = 0; i < 4999; ++i) {
        const double angulo = 2 * M_PI * i / 4999;
        puntos.push_back({std::to_string(i + 1),
                          trazalia::redondear(440000 + 250 * std::cos(angulo), 3),
                          trazalia::redondear(4470000 + 180 * std::sin(angulo), 3)});
    }
    return puntos;
}

// Answers every message with its first button and every input box with the same text, so that
// commands that ask run without a person.
class DialogosFijos : public DialogosQt {
public:
    Respuesta mensaje(const QString&, const QString&, Icono, Botones) override {
        return Respuesta::Aceptar;
    }
    QString entrada(const QString&, const QString&, const QString&) override { return respuesta; }

    QString respuesta = QStringLiteral("101");
};

// The main window, shown, with the big parcel listed, measured and drawn.
class VentanaBench {
public:
    VentanaBench()
        : almacen_(rutaPrograma(carpeta_.path()), carpeta_.filePath("config"))
        , ventana_({dialogos_, qt_.portapapeles, qt_.procesos, qt_.reloj, qt_.escritorio}, almacen_,
                   almacen_.leerAlArrancar(), {}) {
        ventana_.show();
        if (!QTest::qWaitForWindowExposed(&ventana_))
            qFatal("la ventana no se mostró");
        ventana_.conjunto().actual().puntos = parcelaGrande();
        // What an import turns on for a parcel of its own.
        for (const char* nombre : {"Interseccion", "BotonRenumerar"})
            ventana_.findChild<QWidget*>(QString::fromLatin1(nombre))->setEnabled(true);
        ventana_.refrescoCompleto(1);
        QApplication::processEvents();
    }

    Principal& ventana() { return ventana_; }
    DialogosFijos& dialogos() { return dialogos_; }

private:
    QTemporaryDir carpeta_;
    PlataformaQt qt_;
    DialogosFijos dialogos_;
    AlmacenAjustes almacen_;
    Principal ventana_;
};
