/*
 * Wraps the geometry library's reentrant C interface for the checks. Each Geos object has one
 * context: the constructor creates it with the library's messages silenced, and the destructor
 * releases it. tomar wraps every returned geometry in a pointer that frees it in that same
 * context, so geometries must not outlive their Geos. Polygons are built from coordinate lists
 * closed here, and the relation tests, validity, intersections and box search all run in that
 * context.
 */
#include "comprobacion/geos.h"

#include <geos_c.h>

#include <stdexcept>

namespace trazalia {

namespace {

// Interiors meet in an area: the two overlap.
constexpr const char* INTERIORES_SE_CORTAN = "T********";
// Boundaries meet in a line.
constexpr const char* BORDES_EN_LINEA = "****1****";

GEOSCoordSequence* secuencia(GEOSContextHandle_t contexto, const std::vector<Coordenada>& anillo) {
    // Makes one coordinate more than the points, since the closing coordinate repeats the first
    // through i % size. Example: 4 points give 5 coordinates, and the fifth equals the first.
    const auto cantidad = static_cast<unsigned>(anillo.size() + 1);
    GEOSCoordSequence* s = GEOSCoordSeq_create_r(contexto, cantidad, 2);
    for (unsigned i = 0; i < cantidad; ++i) {
        const Coordenada& p = anillo[i % anillo.size()];
        GEOSCoordSeq_setXY_r(contexto, s, i, p.x, p.y);
    }
    return s;
}

GEOSGeometry* anilloLineal(GEOSContextHandle_t contexto, const std::vector<Coordenada>& anillo) {
    // Fewer than 3 points make no ring. Returning early also keeps secuencia from taking a modulo
    // by zero.
    if (anillo.size() < 3)
        return nullptr;
    return GEOSGeom_createLinearRing_r(contexto, secuencia(contexto, anillo));
}

// Discards the library's notices and errors. Failures are still seen through return values.
void callar(const char*, void*) {}

} // namespace

void Geos::Borrador::operator()(GEOSGeometry* geometria) const {
    GEOSGeom_destroy_r(contexto, geometria);
}

void Geos::BorradorPreparada::operator()(const GEOSPreparedGeometry* preparada) const {
    GEOSPreparedGeom_destroy_r(contexto, preparada);
}

Geos::Geos()
    : contexto_(GEOS_init_r()) {
    if (!contexto_)
        throw std::runtime_error("GEOS");
    GEOSContext_setNoticeMessageHandler_r(contexto_, callar, nullptr);
    GEOSContext_setErrorMessageHandler_r(contexto_, callar, nullptr);
}

Geos::~Geos() {
    GEOS_finish_r(contexto_);
}

std::optional<Geos::Geometria> Geos::poligono(const std::vector<Coordenada>& exterior,
                                              const std::vector<std::vector<Coordenada>>& huecos) {
    GEOSGeometry* concha = anilloLineal(contexto_, exterior);
    if (!concha)
        return std::nullopt;
    std::vector<GEOSGeometry*> interiores;
    for (const std::vector<Coordenada>& hueco : huecos)
        if (GEOSGeometry* anillo = anilloLineal(contexto_, hueco))
            interiores.push_back(anillo);
    // On success the polygon owns the shell and the holes, so only the result is wrapped. Hole
    // lists too short to be rings are dropped without a finding.
    GEOSGeometry* resultado = GEOSGeom_createPolygon_r(contexto_, concha, interiores.data(),
                                                       static_cast<unsigned>(interiores.size()));
    if (!resultado)
        return std::nullopt;
    return tomar(resultado);
}

std::optional<Coordenada> Geos::puntoDe(const GEOSGeometry* geometria) {
    if (!geometria || GEOSisEmpty_r(contexto_, geometria))
        return std::nullopt;
    // GEOSPointOnSurface_r gives a point lying on the geometry itself, so a reported spot falls
    // inside an area and not merely in its box.
    Geometria punto = tomar(GEOSPointOnSurface_r(contexto_, geometria));
    Coordenada resultado;
    if (!punto || GEOSGeomGetX_r(contexto_, punto.get(), &resultado.x) != 1 ||
        GEOSGeomGetY_r(contexto_, punto.get(), &resultado.y) != 1)
        return std::nullopt;
    return resultado;
}

std::optional<Geos::Invalidez> Geos::invalidez(const GEOSGeometry* geometria) {
    char* razon = nullptr;
    GEOSGeometry* lugar = nullptr;
    // Flags 0 asks for the default validity rules, and only a result of 0 produces an Invalidez.
    // razon is copied into the string before it is freed.
    const char valido = GEOSisValidDetail_r(contexto_, geometria, 0, &razon, &lugar);
    // The location geometry is wrapped at once so it is freed on every path.
    Geometria lugarPropio = tomar(lugar);
    std::optional<Invalidez> resultado;
    if (valido == 0) {
        resultado =
            Invalidez{razon ? razon : "", puntoDe(lugarPropio.get()).value_or(Coordenada{})};
    }
    GEOSFree_r(contexto_, razon);
    return resultado;
}

bool Geos::interioresSeCortan(const GEOSGeometry* a, const GEOSGeometry* b) {
    return GEOSRelatePattern_r(contexto_, a, b, INTERIORES_SE_CORTAN) == 1;
}

bool Geos::cubre(const GEOSGeometry* a, const GEOSGeometry* b) {
    return GEOSCovers_r(contexto_, a, b) == 1;
}

bool Geos::bordesCompartenLinea(const GEOSGeometry* a, const GEOSGeometry* b) {
    return GEOSRelatePattern_r(contexto_, a, b, BORDES_EN_LINEA) == 1;
}

bool Geos::seTocan(const GEOSGeometry* a, const GEOSGeometry* b) {
    return GEOSIntersects_r(contexto_, a, b) == 1;
}

// On failure this returns 0 and leaves lugar as the caller set it. Otherwise lugar becomes a point
// inside the common part.
double Geos::areaComun(const GEOSGeometry* a, const GEOSGeometry* b, Coordenada& lugar) {
    Geometria comun = tomar(GEOSIntersection_r(contexto_, a, b));
    double area = 0;
    if (!comun || GEOSArea_r(contexto_, comun.get(), &area) != 1)
        return 0;
    lugar = puntoDe(comun.get()).value_or(lugar);
    return area;
}

std::optional<Coordenada> Geos::encuentroDeBordes(const GEOSGeometry* a, const GEOSGeometry* b) {
    Geometria bordeA = tomar(GEOSBoundary_r(contexto_, a));
    Geometria bordeB = tomar(GEOSBoundary_r(contexto_, b));
    if (!bordeA || !bordeB)
        return std::nullopt;
    Geometria comun = tomar(GEOSIntersection_r(contexto_, bordeA.get(), bordeB.get()));
    return puntoDe(comun.get());
}

Geos::Preparada Geos::preparar(const GEOSGeometry* geometria) {
    return Preparada(GEOSPrepare_r(contexto_, geometria), {contexto_});
}

bool Geos::preparadaCortaInteriores(const GEOSPreparedGeometry* preparada,
                                    const GEOSGeometry* otra) {
    // Intersecting without merely touching means the interiors share some point.
    return GEOSPreparedIntersects_r(contexto_, preparada, otra) == 1 &&
           GEOSPreparedTouches_r(contexto_, preparada, otra) != 1;
}

std::vector<std::pair<std::size_t, std::size_t>>
Geos::paresCercanos(const std::vector<const GEOSGeometry*>& geometrias) {
    std::vector<std::pair<std::size_t, std::size_t>> pares;
    // Each item stores its index in place of a pointer, and the callback reads it back.
    GEOSSTRtree* arbol = GEOSSTRtree_create_r(contexto_, 10);
    for (std::size_t i = 0; i < geometrias.size(); ++i)
        GEOSSTRtree_insert_r(contexto_, arbol, geometrias[i],
                             reinterpret_cast<void*>(static_cast<std::uintptr_t>(i)));
    struct Consulta {
        std::size_t actual;
        std::vector<std::pair<std::size_t, std::size_t>>* pares;
    };
    for (std::size_t i = 0; i < geometrias.size(); ++i) {
        Consulta consulta{i, &pares};
        GEOSSTRtree_query_r(
            contexto_, arbol, geometrias[i],
            [](void* elemento, void* datos) {
                auto* c = static_cast<Consulta*>(datos);
                const auto otro =
                    static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(elemento));
                // The query yields every geometry whose box meets this one's, itself included.
                // Keeping only larger indices drops the self match and reports each pair once.
                if (otro > c->actual)
                    c->pares->push_back({c->actual, otro});
            },
            &consulta);
    }
    GEOSSTRtree_destroy_r(contexto_, arbol);
    return pares;
}

} // namespace trazalia
