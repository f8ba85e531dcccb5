#pragma once

#include "model/parcela.h"

#include <string>
#include <string_view>
#include <vector>

namespace trazalia::prueba {

// Small DXF texts for the reader's tests, one value a line as CAD programs write them.

struct Vertice {
    std::string x;
    std::string y;
};
using Vertices = std::vector<Vertice>;

// The square of 10 m with its south-west corner at (x, y), anticlockwise.
Vertices cuadrado(int x, int y);

// The squares' corners as the reader stores them: numbered from 1, " 438000" and so on.
std::vector<Punto> puntosDe(const Vertices& vertices, int primerNumero = 1);

std::string lineas(std::initializer_list<std::string_view> valores);

// An R2000 LWPOLYLINE, with its subclass markers.
std::string lwpolilinea(std::string_view capa, const Vertices& vertices);

// An R12 POLYLINE: one VERTEX entity per vertex and a SEQEND, all on the same layer.
std::string polilineaR12(std::string_view capa, const Vertices& vertices);

// A LINE with heights; the R2000 form carries the AcDbLine marker before its points.
std::string lineaR2000(std::string_view capa, const Vertice& a, const Vertice& b);
std::string lineaR12(std::string_view capa, const Vertice& a, const Vertice& b);

// The body as the ENTITIES section of a drawing, closed by ENDSEC and EOF.
std::string dibujo(std::string_view entidades);

} // namespace trazalia::prueba
