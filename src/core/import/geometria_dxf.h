#pragma once

#include "import/entidades_dxf.h"
#include "model/coordenada.h"

#include <vector>

namespace trazalia {

// Arcs are turned into straight sides that stay within this distance of the arc, in metres.
inline constexpr double TOLERANCIA_ARCOS = 0.01;

// An outline as points: every arc between two vertices replaced by straight sides no further
// than tolerancia from it, the new points placed in order between the two vertices.
struct TrazoPlano {
    std::vector<Coordenada> puntos;
    int arcos = 0;        // arcs met
    int ladosDeArcos = 0; // straight sides they became
};
TrazoPlano aplanarTrazo(const TrazoDxf& trazo, double tolerancia);

// Twice the signed area of a ring (positive counterclockwise), summed relative to its first
// point so that UTM magnitudes keep their precision.
double dobleAreaConSigno(const std::vector<Coordenada>& anillo);

// Whether the point lies inside the ring (even-odd rule; a point on a side may go either way).
bool dentroDeAnillo(Coordenada punto, const std::vector<Coordenada>& anillo);

// An affine map of the plane: x' = a x + c y + e, y' = b x + d y + f.
class Transformacion {
public:
    Transformacion() = default;

    // Where an INSERT puts the points of its block.
    static Transformacion deInsercion(const InsercionDxf& insercion, const BloqueDxf& bloque);

    Coordenada aplicar(Coordenada punto) const;
    // This map applied after the other one.
    Transformacion tras(const Transformacion& otra) const;
    // The largest factor by which the map stretches a length.
    double escalaMaxima() const;
    // Whether the map leaves every point where it is (no INSERT on the way).
    bool esIdentidad() const { return *this == Transformacion{}; }

    bool operator==(const Transformacion&) const = default;

private:
    double a_ = 1, b_ = 0, c_ = 0, d_ = 1, e_ = 0, f_ = 0;
};

} // namespace trazalia
