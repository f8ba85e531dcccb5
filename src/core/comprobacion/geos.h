#pragma once

#include "model/coordenada.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The geometry library is reached through its reentrant C interface, which keeps the same
// calls from one version to the next; only this file and geos.cpp see it.
struct GEOSContextHandle_HS;
struct GEOSGeom_t;
struct GEOSPrepGeom_t;

namespace trazalia {

// One context of the library, with the geometries made in it. Not shared between threads.
class Geos {
public:
    struct Borrador {
        GEOSContextHandle_HS* contexto;
        void operator()(GEOSGeom_t* geometria) const;
    };
    struct BorradorPreparada {
        GEOSContextHandle_HS* contexto;
        void operator()(const GEOSPrepGeom_t* preparada) const;
    };
    using Geometria = std::unique_ptr<GEOSGeom_t, Borrador>;
    using Preparada = std::unique_ptr<const GEOSPrepGeom_t, BorradorPreparada>;

    // Why a geometry is not valid, and where.
    struct Invalidez {
        std::string razon; // the library's own words ("Self-intersection", ...)
        Coordenada lugar;
    };

    Geos();
    ~Geos();
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;

    // A polygon of one ring (closed here: the first point is repeated at the end) and holes.
    // Nothing when the rings have too few points to be rings at all.
    std::optional<Geometria> poligono(const std::vector<Coordenada>& exterior,
                                      const std::vector<std::vector<Coordenada>>& huecos = {});

    std::optional<Invalidez> invalidez(const GEOSGeom_t* geometria);

    // DE-9IM relations the checks need.
    bool interioresSeCortan(const GEOSGeom_t* a, const GEOSGeom_t* b);
    bool cubre(const GEOSGeom_t* a, const GEOSGeom_t* b);
    bool bordesCompartenLinea(const GEOSGeom_t* a, const GEOSGeom_t* b);
    bool seTocan(const GEOSGeom_t* a, const GEOSGeom_t* b);

    // The area of the intersection, and a point inside it.
    double areaComun(const GEOSGeom_t* a, const GEOSGeom_t* b, Coordenada& lugar);
    // A point where the boundaries of the two meet.
    std::optional<Coordenada> encuentroDeBordes(const GEOSGeom_t* a, const GEOSGeom_t* b);

    Preparada preparar(const GEOSGeom_t* geometria);
    bool preparadaCortaInteriores(const GEOSPrepGeom_t* preparada, const GEOSGeom_t* otra);

    // The indices of every geometry whose box meets each one's, each pair once (i < j).
    std::vector<std::pair<std::size_t, std::size_t>>
    paresCercanos(const std::vector<const GEOSGeom_t*>& geometrias);

private:
    Geometria tomar(GEOSGeom_t* geometria) const { return Geometria(geometria, {contexto_}); }
    std::optional<Coordenada> puntoDe(const GEOSGeom_t* geometria);

    GEOSContextHandle_HS* contexto_;
};

} // namespace trazalia
