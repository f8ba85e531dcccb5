/*
 * Holds the DXF vocabulary that recorrerDxf needs. A layer name opens a ring: "PARCELA", "Parcela"
 * or "parcela" for parcels, and the same three forms of "ISLA" for islands. A ring ends at any
 * entity type name in the sorted list, and also at a few words of its own kind, including the
 * layer names of the other kind, so that a parcel ring ends when an island begins and the reverse.
 * Before any lookup, a cheap test on length and first character sets aside the coordinate values
 * that make up most items inside a ring.
 */
#include "import/vocabulario_dxf.h"

#include <algorithm>
#include <array>

namespace trazalia {

namespace {

using namespace std::string_view_literals;

// Sorted, for a binary search.
constexpr std::array TIPOS_DE_ENTIDAD = {"3DFACE"sv,      "3DSOLID"sv,     "ACAD_PROXY_ENTITY"sv,
                                         "ARC"sv,         "ATTDEF"sv,      "ATTRIB"sv,
                                         "BODY"sv,        "CIRCLE"sv,      "DGNUNDERLAY"sv,
                                         "DIMENSION"sv,   "DWFUNDERLAY"sv, "ELLIPSE"sv,
                                         "HATCH"sv,       "HELIX"sv,       "IMAGE"sv,
                                         "INSERT"sv,      "LEADER"sv,      "LIGHT"sv,
                                         "LINE"sv,        "LWPOLYLINE"sv,  "MESH"sv,
                                         "MLEADER"sv,     "MLINE"sv,       "MTEXT"sv,
                                         "MULTILEADER"sv, "OLE2FRAME"sv,   "OLEFRAME"sv,
                                         "PDFUNDERLAY"sv, "POINT"sv,       "POLYLINE"sv,
                                         "RAY"sv,         "REGION"sv,      "SEQEND"sv,
                                         "SHAPE"sv,       "SOLID"sv,       "SPLINE"sv,
                                         "SUN"sv,         "SURFACE"sv,     "TABLE"sv,
                                         "TEXT"sv,        "TOLERANCE"sv,   "TRACE"sv,
                                         "UNDERLAY"sv,    "VIEWPORT"sv,    "WIPEOUT"sv,
                                         "XLINE"sv};
// Fails the build if the list ever loses its order, which binary_search relies on.
static_assert(std::ranges::is_sorted(TIPOS_DE_ENTIDAD));

constexpr std::array FIN_PROPIO_PARCELA = {"ISLA"sv, "Isla"sv, "AcDbLine"sv, "ENDSEC"sv};
// An island ring also ends at AcDbText, which a parcel ring does not.
constexpr std::array FIN_PROPIO_ISLA = {"PARCELA"sv, "Parcela"sv, "AcDbText"sv, "AcDbLine"sv,
                                        "ENDSEC"sv};

constexpr std::array CAPAS_PARCELA = {"PARCELA"sv, "Parcela"sv, "parcela"sv};
constexpr std::array CAPAS_ISLA = {"ISLA"sv, "Isla"sv, "isla"sv};

// The length of "ACAD_PROXY_ENTITY", the longest ending word; the shortest are three letters, such
// as "ARC".
constexpr std::size_t LONGITUD_MAXIMA_PALABRA = 17;

template <std::size_t N>
bool contiene(const std::array<std::string_view, N>& lista, std::string_view elemento) {
    return std::ranges::find(lista, elemento) != lista.end();
}

// Nearly every item inside a ring is a number; every ending word starts with a capital or,
// for 3DFACE and 3DSOLID, with "3D". This keeps the search off the numbers.
bool puedeSerPalabraFinal(std::string_view elemento) {
    if (elemento.size() < 3 || elemento.size() > LONGITUD_MAXIMA_PALABRA)
        return false;
    const char primero = elemento.front();
    // A lowercase first letter never passes, which is harmless because no ending word starts with
    // one.
    return (primero >= 'A' && primero <= 'Z') || (primero == '3' && elemento[1] == 'D');
}

} // namespace

bool esCapaDe(TipoAnillo tipo, std::string_view elemento) {
    return tipo == TipoAnillo::Parcela ? contiene(CAPAS_PARCELA, elemento)
                                       : contiene(CAPAS_ISLA, elemento);
}

bool terminaAnillo(TipoAnillo tipo, std::string_view elemento) {
    if (!puedeSerPalabraFinal(elemento))
        return false;
    // The entity types are checked first, for both kinds of ring; only then are the kind's own
    // ending words checked.
    if (std::ranges::binary_search(TIPOS_DE_ENTIDAD, elemento))
        return true;
    return tipo == TipoAnillo::Parcela ? contiene(FIN_PROPIO_PARCELA, elemento)
                                       : contiene(FIN_PROPIO_ISLA, elemento);
}

} // namespace trazalia
