#include "dibujo/escala_dibujo.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace trazalia {

namespace {

struct Tramo {
    double desde; // m2, included
    double margen;
};

// From 500 m2 up both views share the margin.
constexpr std::array<Tramo, 7> TRAMOS = {
    {{128000, 18}, {64000, 16}, {32000, 14}, {16000, 12}, {8000, 10}, {4000, 8}, {2000, 6}}};

bool utilizable(double valor) {
    return std::isfinite(valor) && valor != 0;
}

} // namespace

void Extension::incluir(PuntoPlano punto) {
    if (vacia) {
        minX = maxX = punto.x;
        minY = maxY = punto.y;
        vacia = false;
        return;
    }
    minX = std::min(minX, punto.x);
    maxX = std::max(maxX, punto.x);
    minY = std::min(minY, punto.y);
    maxY = std::max(maxY, punto.y);
}

double margenDibujo(double superficie, bool todasLasParcelas) {
    for (const Tramo& tramo : TRAMOS) {
        if (superficie >= tramo.desde)
            return tramo.margen;
    }
    if (superficie >= 500)
        return 4;
    return todasLasParcelas ? 2 : 4;
}

std::optional<EscalaDibujo> calcularEscala(double dx, double dy, double margen, double razon,
                                           double zoom) {
    EscalaDibujo escala;
    if (dx / razon >= dy + margen) {
        escala = {(dx + margen) / zoom, (dy + margen) * razon / zoom};
    } else {
        escala = {(dx + margen) * dy * 4 / (dx * zoom * razon * 2), (dy + margen) / zoom};
    }
    if (!utilizable(escala.ancho) || !utilizable(escala.alto))
        return std::nullopt;
    // The rules were made for boxes about 1.4 times wider than high; in a much wider or a
    // narrower box they would cut the plan off, so the frame always takes in plan and margin.
    escala.ancho = std::max(escala.ancho, (dx + margen) / zoom);
    escala.alto = std::max(escala.alto, (dy + margen) / zoom);
    return escala;
}

double denominadorEscala(double metros, double pixeles, double pixelesPorPulgada) {
    constexpr double METROS_PULGADA = 0.0254;
    return metros / (pixeles / pixelesPorPulgada * METROS_PULGADA);
}

PuntoPlano centroZoom(const EscalaDibujo& escala, double razon) {
    return {escala.ancho / (razon * 2), escala.alto / (razon * 2)};
}

Encuadre encuadrar(const Extension& extension, const EscalaDibujo& escala) {
    return {extension.minX,
            extension.minY,
            extension.dy(),
            (escala.ancho - extension.dx()) / 2,
            (escala.alto - extension.dy()) / 2,
            {}};
}

} // namespace trazalia
