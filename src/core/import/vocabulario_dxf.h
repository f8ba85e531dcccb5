#pragma once

#include <string_view>

namespace trazalia {

// The items of a DXF drawing the parcel and island readers react to. Items are compared whole
// and case as written, wherever they stand in the file: the reader does not follow the DXF
// structure, so a text, a block name or a hatch pattern spelled like one of these counts too.

// Which rings a reader collects: parcels (outer rings) or islands.
enum class TipoAnillo { Parcela, Isla };

// "PARCELA", "Parcela", "parcela" for parcels; "ISLA", "Isla", "isla" for islands. Any other
// spelling ("PARCELA_1", "parcelA") is not a layer the reader looks for.
bool esCapaDe(TipoAnillo tipo, std::string_view elemento);

// Whether the item closes an open ring of that kind. Every DXF entity type name does, so that
// a hatch or a dimension drawn after a polyline does not lend its coordinates to it; VERTEX
// never does, as the vertices of an old-style POLYLINE belong to its ring. Besides those, a
// parcel ring also ends at "ISLA", "Isla", "AcDbLine" and "ENDSEC", an island ring at
// "PARCELA", "Parcela", "AcDbText", "AcDbLine" and "ENDSEC".
bool terminaAnillo(TipoAnillo tipo, std::string_view elemento);

} // namespace trazalia
