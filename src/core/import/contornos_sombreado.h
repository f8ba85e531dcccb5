#pragma once

#include "import/entidades_dxf.h"

#include <vector>

namespace trazalia {

// Gathers the boundary paths of a HATCH from its groups, in order. A path is either a
// polyline (vertices with bulges) or a list of edges: lines and circular arcs are read, a
// path with an ellipse or spline edge is marked incomplete. The seed points and pattern lines
// that follow the paths are left alone.
class ContornosSombreado {
public:
    // True when the group belongs to a boundary path and was taken.
    bool tomar(int codigo, double valor);

    // Every path as a closed outline.
    std::vector<TrazoDxf> terminar();

private:
    enum class Borde { Ninguno, Linea, Arco, Otro };

    struct Arista {
        Borde tipo = Borde::Ninguno;
        double x = 0, y = 0, x2 = 0, y2 = 0;
        double radio = 0, inicio = 0, fin = 0;
        bool antihorario = true;
    };

    void cerrarContorno();
    bool tomarPolilinea(int codigo, double valor);
    bool tomarArista(int codigo, double valor);

    std::vector<TrazoDxf> trazos_;
    std::vector<Arista> aristas_;
    bool enContorno_ = false;
    bool esPolilinea_ = false;
    bool terminado_ = false;
};

} // namespace trazalia
