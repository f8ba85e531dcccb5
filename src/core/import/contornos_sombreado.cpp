/*
 * Turns the groups of a HATCH, fed one by one through tomar, into boundary paths of vertices with
 * bulges. A group 92 opens a path and says whether it is a polyline. Polyline groups become
 * vertices at once, while edge groups gather as Arista records and become vertices when the next
 * path opens or when terminar is called. A group 75 or 76 closes the last path, and no group is
 * taken after it. terminar moves the paths out, so it must come last.
 */
#include "import/contornos_sombreado.h"

#include "import/grupos_dxf.h"

#include <cmath>

namespace trazalia {

namespace {

// These are hatch group codes: 92 carries a path's type flags, and 75 and 76 the hatch style and
// pattern type, which come after the paths.
constexpr int CODIGO_CONTORNO = 92;
constexpr int CODIGO_ESTILO = 75;
constexpr int CODIGO_TIPO_PATRON = 76;
// This is the bit of the path flags that marks a polyline path.
constexpr int CONTORNO_POLILINEA = 2;

} // namespace

bool ContornosSombreado::tomar(int codigo, double valor) {
    // Once the paths are over, every group is refused, so the seed points' 10 and 20 groups are
    // not read as vertices.
    if (terminado_)
        return false;
    if (codigo == CODIGO_ESTILO || codigo == CODIGO_TIPO_PATRON) {
        cerrarContorno();
        terminado_ = true;
        return false;
    }
    if (codigo == CODIGO_CONTORNO) {
        cerrarContorno();
        enContorno_ = true;
        // The flags are tested as a bit, so values such as 3 or 7 also read as a polyline.
        esPolilinea_ = (enteroDxf(valor) & CONTORNO_POLILINEA) != 0;
        // A new path starts with no vertices and its flags set to true; cerrarContorno clears
        // completo when an edge cannot be read.
        trazos_.push_back({{}, true, true});
        return true;
    }
    // Groups before the first 92 belong to the hatch itself and are not taken.
    if (!enContorno_)
        return false;
    return esPolilinea_ ? tomarPolilinea(codigo, valor) : tomarArista(codigo, valor);
}

bool ContornosSombreado::tomarPolilinea(int codigo, double valor) {
    std::vector<VerticeDxf>& vertices = trazos_.back().vertices;
    // A vertex starts at its group 10, and groups 20 and 42 fill the last one; they are ignored
    // when no vertex has begun.
    if (codigo == 10)
        vertices.push_back({valor, 0, 0});
    else if (codigo == 20 && !vertices.empty())
        vertices.back().y = valor;
    else if (codigo == 42 && !vertices.empty())
        vertices.back().bulge = valor;
    return true;
}

bool ContornosSombreado::tomarArista(int codigo, double valor) {
    if (codigo == 72) {
        const int tipo = enteroDxf(valor);
        // Group 72 starts an edge. Any type other than 1 (line) or 2 (arc), such as an ellipse or
        // a spline, becomes Otro and marks the path incomplete.
        aristas_.push_back({tipo == 1 ? Borde::Linea : tipo == 2 ? Borde::Arco : Borde::Otro});
        return true;
    }
    // Data before a path's first 72 has no edge to go to; it is still reported as taken.
    if (aristas_.empty())
        return true;
    Arista& arista = aristas_.back();
    switch (codigo) {
    case 10:
        arista.x = valor;
        break;
    case 20:
        arista.y = valor;
        break;
    case 11:
        arista.x2 = valor;
        break;
    case 21:
        arista.y2 = valor;
        break;
    case 40:
        arista.radio = valor;
        break;
    case 50:
        arista.inicio = valor;
        break;
    case 51:
        arista.fin = valor;
        break;
    case 73:
        arista.antihorario = valor != 0;
        break;
    default:
        break;
    }
    return true;
}

namespace {

// An edge as a piece of the outline: where it starts and ends, and its bulge (0 for a line).
struct Tramo {
    // bulge is 0 for a straight edge; otherwise it is the tangent of a quarter of the arc's angle,
    // positive when the arc turns counterclockwise.
    double x1, y1, x2, y2, bulge;

    void invertir() {
        std::swap(x1, x2);
        std::swap(y1, y2);
        // Running an arc the other way reverses its turn, hence the negated bulge.
        bulge = -bulge;
    }
};

double distancia(double xa, double ya, double xb, double yb) {
    return std::hypot(xa - xb, ya - yb);
}

// A clockwise arc edge stores its angles with the sign changed, as CAD programs write them: it
// runs clockwise from -inicio to -fin, through fin - inicio degrees.
Tramo tramoDeArco(double cx, double cy, double radio, double inicio, double fin, bool antihorario) {
    // For example, a clockwise edge with inicio 0 and fin 90 gives signo −1 and barrido 90. It
    // runs from 0° to −90°, and its bulge is −tan(22.5°) ≈ −0.414.
    const double signo = antihorario ? 1 : -1;
    double barrido = std::fmod(fin - inicio, 360.0);
    // fmod keeps a sweep within one turn. Equal angles give a full circle of 360 rather than an
    // empty arc, and inicio 270 with fin 90 gives −180, then 180.
    if (barrido <= 0)
        barrido += 360;
    const double a = radianes(signo * inicio);
    const double b = radianes(signo * inicio + signo * barrido);
    return {cx + radio * std::cos(a), cy + radio * std::sin(a), cx + radio * std::cos(b),
            cy + radio * std::sin(b), signo * std::tan(radianes(barrido) / 4)};
}

// Edges are meant to follow one another, but some programs write one the other way round: an
// edge whose end, not its start, meets the previous edge's end is turned.
void encadenarTramos(std::vector<Tramo>& tramos) {
    const auto turnarSi = [](Tramo& tramo, double x, double y) {
        if (distancia(tramo.x2, tramo.y2, x, y) < distancia(tramo.x1, tramo.y1, x, y))
            tramo.invertir();
    };
    // The first edge has no previous end to match. It is turned when its start, not its end, lies
    // nearer to either end of the second edge.
    if (tramos.size() > 1) {
        const Tramo& segundo = tramos[1];
        const double alInicio =
            std::min(distancia(tramos[0].x1, tramos[0].y1, segundo.x1, segundo.y1),
                     distancia(tramos[0].x1, tramos[0].y1, segundo.x2, segundo.y2));
        const double alFinal =
            std::min(distancia(tramos[0].x2, tramos[0].y2, segundo.x1, segundo.y1),
                     distancia(tramos[0].x2, tramos[0].y2, segundo.x2, segundo.y2));
        if (alInicio < alFinal)
            tramos[0].invertir();
    }
    // Each later edge is compared only with the end of the one before, which may already have been
    // turned.
    for (std::size_t i = 1; i < tramos.size(); ++i)
        turnarSi(tramos[i], tramos[i - 1].x2, tramos[i - 1].y2);
}

} // namespace

// Edges become vertices: each edge gives its start, an arc its bulge.
void ContornosSombreado::cerrarContorno() {
    // Polyline paths already have their vertices, and edges gathered before any 92 have no path;
    // either way only the pending edges are dropped.
    if (!enContorno_ || esPolilinea_) {
        aristas_.clear();
        return;
    }
    TrazoDxf& trazo = trazos_.back();
    std::vector<Tramo> tramos;
    for (const Arista& arista : aristas_) {
        if (arista.tipo == Borde::Linea)
            tramos.push_back({arista.x, arista.y, arista.x2, arista.y2, 0});
        else if (arista.tipo == Borde::Arco)
            tramos.push_back(tramoDeArco(arista.x, arista.y, arista.radio, arista.inicio,
                                         arista.fin, arista.antihorario));
        else
            trazo.completo = false;
    }
    encadenarTramos(tramos);
    // Only starts are kept: the outline closes implicitly, so each edge's end is the next edge's
    // start, and the last end is the first start.
    for (const Tramo& tramo : tramos)
        trazo.vertices.push_back({tramo.x1, tramo.y1, tramo.bulge});
    aristas_.clear();
}

std::vector<TrazoDxf> ContornosSombreado::terminar() {
    // Converts the last path, which no later 92 closed.
    cerrarContorno();
    enContorno_ = false;
    return std::move(trazos_);
}

} // namespace trazalia
