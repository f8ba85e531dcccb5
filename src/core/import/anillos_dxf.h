#pragma once

#include "import/geometria_dxf.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trazalia {

// A closed outline found on the layer sought, ready to become a parcel or an island.
struct AnilloDxf {
    std::vector<Coordenada> puntos;             // at least 3 distinct; no closing copy of the first
    std::vector<std::vector<Coordenada>> islas; // further paths of the same hatch inside it
    int arcos = 0;
    int ladosDeArcos = 0;
};

class FicheroMapeado;

class ReceptorAnillosDxf {
public:
    virtual ~ReceptorAnillosDxf() = default;
    virtual void anillo(AnilloDxf&& anillo) = 0;
};

struct CapaConAnillos {
    std::string nombre; // as the drawing spells it
    int anillos = 0;

    bool operator==(const CapaConAnillos&) const = default;
};

// What was met on the layer sought that did not become a ring, by kind ("texto", "cota"...).
struct Descarte {
    std::string_view singular;
    std::string_view plural;
    int cuantos = 0;
};

// A chain of lines whose ends do not meet, with its two open ends.
struct CadenaAbierta {
    Coordenada desde;
    Coordenada hasta;
    int piezas = 1;
    bool tomada = false; // a single polyline of 3 points or more, read as closed all the same
};

// What a walk found besides the rings it handed over.
struct ResumenAnillos {
    int anillos = 0;                   // rings handed over
    std::string capa;                  // the layer sought as the drawing spells it
    std::vector<CapaConAnillos> capas; // every layer holding closed outlines, first seen first
    std::vector<Descarte> descartados; // first seen first
    std::vector<CadenaAbierta> abiertas;
    std::optional<Coordenada> fueraDeRango; // a vertex of a ring that cannot be UTM
};

// The layer names match whatever their case and outer blanks: "parcela", " PARCELA ".
bool mismaCapa(std::string_view a, std::string_view b);

// Finds the rings of a layer in a DXF text drawing and hands them over in file order; rings
// joined from lines come after the others, in the order of their first line. On that layer:
// - closed polylines, and open ones whose ends meet within 1 mm, are rings; arcs become
//   straight sides (TOLERANCIA_ARCOS);
// - each HATCH gives its boundary paths, a path inside an earlier larger one being an island
//   of it;
// - an INSERT brings in its block's outlines, placed as it says, nested blocks to a depth of
//   8; a block's entity on layer "0" counts as being on the INSERT's layer;
// - LINEs, ARCs and open polylines are joined end to end into rings (encadenar); a single open
//   polyline of 3 points or more that meets nothing is still read, closed;
// - every copy of the first point at a ring's end is dropped, and a ring left with fewer than 3
//   distinct points is no ring;
// - a ring with a vertex outside 100 000 <= X <= 900 000, 900 000 <= Y <= 9 000 000 is not
//   handed over: its vertex is kept as fueraDeRango;
// - texts, points, dimensions and other entities are counted as descartados.
ResumenAnillos recorrerAnillosDxf(std::string_view texto, std::string_view capa,
                                  ReceptorAnillosDxf& receptor,
                                  const FicheroMapeado* fichero = nullptr);

} // namespace trazalia
