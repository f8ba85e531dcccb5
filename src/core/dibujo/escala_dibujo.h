#pragma once

#include <cstddef>
#include <optional>

// The plan's user scale: what the drawing's frame spans in metres, and where a ground point lands
// in it. Units here are "drawing units": metres of the plan divided by the zoom.
namespace trazalia {

struct PuntoPlano {
    double x = 0;
    double y = 0;

    bool operator==(const PuntoPlano&) const = default;
};

// The box around the rings that set the scale (outer rings and recintos, never islands).
struct Extension {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    bool vacia = true;

    void incluir(PuntoPlano punto);
    double dx() const { return maxX - minX; }
    double dy() const { return maxY - minY; }
};

// The frame's top-left corner is (0, 0) and its bottom-right (ancho, alto); y grows downwards.
struct EscalaDibujo {
    double ancho = 0;
    double alto = 0;

    bool operator==(const EscalaDibujo&) const = default;
};

// Room left around the plan, in drawing units, for the area it shows (m2). The all-parcels view
// is tighter only below 500 m2. Each bound belongs to the row above it, and 1000 to 2000 m2
// keeps the margin of the row below, so every area has a margin.
double margenDibujo(double superficie, bool todasLasParcelas);

// The scale for a box whose outer width over height is razon, at a magnification zoom. The two
// rules stretch the plan to the box and do not keep its proportions; the frame is widened or
// heightened where a rule would leave part of the plan or its margin outside. Empty when the
// rule gives no usable frame (a zero extent, a division by zero): the previous scale stays.
std::optional<EscalaDibujo> calcularEscala(double dx, double dy, double margen, double razon,
                                           double zoom);

// The scale's denominator along one axis: the ground metres a frame spans over the screen
// metres it takes, pixeles at pixelesPorPulgada (the screen's nominal resolution).
double denominadorEscala(double metros, double pixeles, double pixelesPorPulgada);

// The point a zoom click is measured from.
PuntoPlano centroZoom(const EscalaDibujo& escala, double razon);

// Where the ground lands in the frame, fixed by a redraw without zoom: the plan centred in the
// frame, north up. While zoomed the same placing is kept and only moved by the pans.
struct Encuadre {
    double minX = 0;
    double minY = 0;
    double dy = 0;
    double mitadHolguraX = 0; // half the frame's width not taken by the plan
    double mitadHolguraY = 0;
    PuntoPlano desplazamiento; // pans added up since the placing was fixed

    PuntoPlano aUnidades(PuntoPlano suelo) const {
        return {suelo.x - minX + mitadHolguraX - desplazamiento.x,
                dy - (suelo.y - minY - mitadHolguraY) - desplazamiento.y};
    }
};

Encuadre encuadrar(const Extension& extension, const EscalaDibujo& escala);

} // namespace trazalia
