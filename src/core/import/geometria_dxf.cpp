/*
 * Turns DXF outlines with bulges into plain point lists and supplies the plane geometry the import
 * needs: signed area, point in ring, and the affine maps that INSERTs apply to block contents.
 * aplanarTrazo walks the vertices and hands each nonzero bulge to anadirArco. anadirArco finds the
 * arc's centre and radius, asks ladosDeArco how many sides keep it within tolerance, and appends
 * the points between the two vertices. Transformacion values are built per insertion with
 * deInsercion and combined with tras.
 */
#include "import/geometria_dxf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trazalia {

namespace {

// More sides than a parcel can hold would only be cut off: an arc needing them is drawn at a
// scale no survey has.
constexpr double LADOS_MAXIMOS_ARCO = 1000;

// How many straight sides keep an arc of that angle and radius within tolerancia: each side's
// greatest distance from the arc is radio * (1 - cos(angle / 2)).
int ladosDeArco(double angulo, double radio, double tolerancia) {
    // coseno is the cosine of half a side's angle at which that side strays exactly tolerancia
    // from the arc. Example: radio 10, tolerancia 0.01 gives coseno 0.999, so each side spans
    // about 0.0894 rad, and a half turn needs ceil(35.1) = 36 sides. When tolerancia reaches the
    // radius, coseno <= 0 and quarter-turn sides are used instead.
    const double coseno = 1 - tolerancia / radio;
    const double lados = coseno <= 0 ? std::ceil(angulo / (std::numbers::pi / 2))
                                     : std::ceil(angulo / (2 * std::acos(coseno)) - 1e-9);
    // Written as a negation so that a NaN count also falls to the cap.
    if (!(lados <= LADOS_MAXIMOS_ARCO))
        return static_cast<int>(LADOS_MAXIMOS_ARCO);
    // A zero angle still yields one side, so anadirArco then adds no point.
    return std::max(1, static_cast<int>(lados));
}

// Appends the points strictly between desde and hasta along the arc of that bulge; returns the
// number of sides the arc became.
int anadirArco(Coordenada desde, Coordenada hasta, double bulge, double tolerancia,
               std::vector<Coordenada>& destino) {
    const double dx = hasta.x - desde.x;
    const double dy = hasta.y - desde.y;
    const double cuerda = std::hypot(dx, dy);
    // A zero-length chord has no arc; returning here also keeps the divisions by cuerda below from
    // seeing zero.
    if (cuerda == 0)
        return 0;
    // The arc sweeps four times atan of the bulge. Example: chord 2 and bulge 1 give angle pi,
    // radio 2*2/4 = 1 and distancia 0, so the centre is the chord's midpoint.
    const double angulo = 4 * std::atan(std::abs(bulge));
    const double radio = cuerda * (1 + bulge * bulge) / (4 * std::abs(bulge));
    // The centre lies on the chord's perpendicular, to the left for a counterclockwise arc.
    const double distancia = cuerda * (1 - bulge * bulge) / (4 * bulge);
    const Coordenada centro{desde.x + dx / 2 - dy / cuerda * distancia,
                            desde.y + dy / 2 + dx / cuerda * distancia};
    // Points go at inicio + barrido*i/lados for i from 1 to lados-1, so neither end is appended:
    // the caller pushes the vertices itself.
    const double inicio = std::atan2(desde.y - centro.y, desde.x - centro.x);
    const double barrido = bulge > 0 ? angulo : -angulo;
    const int lados = ladosDeArco(angulo, radio, tolerancia);
    for (int i = 1; i < lados; ++i) {
        const double a = inicio + barrido * i / lados;
        destino.push_back({centro.x + radio * std::cos(a), centro.y + radio * std::sin(a)});
    }
    return lados;
}

} // namespace

// Each vertex is pushed, then the points of the arc leaving it. Arcs whose chord is zero add
// nothing and are not counted.
TrazoPlano aplanarTrazo(const TrazoDxf& trazo, double tolerancia) {
    TrazoPlano plano;
    const std::vector<VerticeDxf>& vertices = trazo.vertices;
    plano.puntos.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const VerticeDxf& v = vertices[i];
        plano.puntos.push_back({v.x, v.y});
        const bool ultimo = i + 1 == vertices.size();
        // An open outline's last vertex has no following vertex, so its bulge is ignored. In a
        // closed outline it arcs back to the first vertex.
        if (v.bulge == 0 || (ultimo && !trazo.cerrado))
            continue;
        const VerticeDxf& siguiente = ultimo ? vertices.front() : vertices[i + 1];
        const int lados =
            anadirArco({v.x, v.y}, {siguiente.x, siguiente.y}, v.bulge, tolerancia, plano.puntos);
        if (lados > 0) {
            ++plano.arcos;
            plano.ladosDeArcos += lados;
        }
    }
    return plano;
}

// Fan triangulation from the first point: each term is the cross product of two vectors from
// origen. Example: the square (0,0),(1,0),(1,1),(0,1) gives 1 + 1 = 2, twice its area. Fewer than
// 3 points give 0.
double dobleAreaConSigno(const std::vector<Coordenada>& anillo) {
    if (anillo.size() < 3)
        return 0;
    const Coordenada origen = anillo.front();
    double suma = 0;
    for (std::size_t i = 1; i + 1 < anillo.size(); ++i) {
        const double x1 = anillo[i].x - origen.x, y1 = anillo[i].y - origen.y;
        const double x2 = anillo[i + 1].x - origen.x, y2 = anillo[i + 1].y - origen.y;
        suma += x1 * y2 - x2 * y1;
    }
    return suma;
}

// Casts a ray toward +x and flips dentro at each side it crosses. j trails i, starting at the last
// vertex so the closing side is tested. The division is reached only when the two y-tests differ,
// so b.y - a.y is never zero there. An empty ring gives false because the loop never runs.
bool dentroDeAnillo(Coordenada punto, const std::vector<Coordenada>& anillo) {
    bool dentro = false;
    for (std::size_t i = 0, j = anillo.size() - 1; i < anillo.size(); j = i++) {
        const Coordenada& a = anillo[i];
        const Coordenada& b = anillo[j];
        if ((a.y > punto.y) != (b.y > punto.y) &&
            punto.x < (b.x - a.x) * (punto.y - a.y) / (b.y - a.y) + a.x)
            dentro = !dentro;
    }
    return dentro;
}

// The columns (a,b) and (c,d) are the rotated x and y axes, scaled. e and f are chosen so the
// block's base point lands on the insertion point. With espejoX the x of every result is negated,
// translation included.
Transformacion Transformacion::deInsercion(const InsercionDxf& insercion, const BloqueDxf& bloque) {
    const double angulo = insercion.rotacion * std::numbers::pi / 180;
    const double coseno = std::cos(angulo);
    const double seno = std::sin(angulo);
    Transformacion t;
    t.a_ = coseno * insercion.escalaX;
    t.b_ = seno * insercion.escalaX;
    t.c_ = -seno * insercion.escalaY;
    t.d_ = coseno * insercion.escalaY;
    t.e_ = insercion.x - (t.a_ * bloque.baseX + t.c_ * bloque.baseY);
    t.f_ = insercion.y - (t.b_ * bloque.baseX + t.d_ * bloque.baseY);
    if (insercion.espejoX) {
        t.a_ = -t.a_;
        t.c_ = -t.c_;
        t.e_ = -t.e_;
    }
    return t;
}

Coordenada Transformacion::aplicar(Coordenada p) const {
    return {a_ * p.x + c_ * p.y + e_, b_ * p.x + d_ * p.y + f_};
}

// Matrix product of this map and o: o is applied first, then this one.
Transformacion Transformacion::tras(const Transformacion& o) const {
    Transformacion t;
    t.a_ = a_ * o.a_ + c_ * o.b_;
    t.b_ = b_ * o.a_ + d_ * o.b_;
    t.c_ = a_ * o.c_ + c_ * o.d_;
    t.d_ = b_ * o.c_ + d_ * o.d_;
    t.e_ = a_ * o.e_ + c_ * o.f_ + e_;
    t.f_ = b_ * o.e_ + d_ * o.f_ + f_;
    return t;
}

// Takes the longer of the images of the unit x and unit y vectors. Example: a rotation with
// escalaX 2 and escalaY 3 gives 3.
double Transformacion::escalaMaxima() const {
    return std::max(std::hypot(a_, b_), std::hypot(c_, d_));
}

} // namespace trazalia
