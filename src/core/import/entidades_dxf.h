#pragma once

#include <numbers>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace trazalia {

class FicheroMapeado;

// Angles in DXF are in degrees.
inline double radianes(double grados) {
    return grados * std::numbers::pi / 180;
}

// Block definitions are found by name whatever its case, as CAD programs match them.
std::string claveBloque(std::string_view nombre);

// A vertex of an outline; bulge is the tangent of a quarter of the arc's angle from this vertex
// to the next one (0: a straight side; positive: counterclockwise), as DXF stores arcs.
struct VerticeDxf {
    double x = 0;
    double y = 0;
    double bulge = 0;
};

// One outline of an entity: a polyline, a line, an arc, or one boundary path of a hatch.
struct TrazoDxf {
    std::vector<VerticeDxf> vertices;
    bool cerrado = false;
    bool completo = true; // false: a hatch path with an ellipse or spline edge, not read
};

// How an INSERT places its block: the block's base point goes to (x, y) after scaling and
// rotating (degrees, counterclockwise); espejoX when the INSERT lies in a mirrored plane.
struct InsercionDxf {
    std::string_view bloque;
    double x = 0;
    double y = 0;
    double escalaX = 1;
    double escalaY = 1;
    double rotacion = 0;
    bool espejoX = false;
};

// An entity of the drawing, with only what the readers use. Every outline is in world
// coordinates, mirrored planes already turned back.
struct EntidadDxf {
    std::string_view tipo; // "LWPOLYLINE", "TEXT", ...
    std::string_view capa; // as written
    std::vector<TrazoDxf> trazos;
    InsercionDxf insercion; // INSERT only
};

struct BloqueDxf {
    double baseX = 0;
    double baseY = 0;
    std::vector<EntidadDxf> entidades;
};

// Block definitions by name in upper case, as CAD programs match block names in any case.
using BloquesDxf = std::unordered_map<std::string, BloqueDxf>;

class ReceptorEntidades {
public:
    virtual ~ReceptorEntidades() = default;
    // An entity of the ENTITIES section, in file order. Views into the text stay valid while
    // the walk lasts; the blocks are those defined before the entity.
    virtual void entidad(const EntidadDxf& entidad, const BloquesDxf& bloques) = 0;
};

// Walks a DXF text drawing: block definitions are kept, and every entity of the ENTITIES
// section is handed over as it is read. POLYLINE gathers its VERTEX entities (3D meshes and
// polyface meshes give no outline); HATCH gives one outline per boundary path; LINE and ARC
// give an open outline. A drawing cut short gives what stands before the cut.
// When the text is a mapped file's, fichero lets the walk hand back what it has read.
void recorrerEntidadesDxf(std::string_view texto, ReceptorEntidades& receptor,
                          const FicheroMapeado* fichero = nullptr);

} // namespace trazalia
