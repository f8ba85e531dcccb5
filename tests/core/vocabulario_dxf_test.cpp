/*
 * Tests two DXF vocabulary checks: terminaAnillo, which decides whether a word ends the ring being
 * read for a parcel or for an island, and esCapaDe, which decides whether a layer name belongs to
 * one of those kinds. Every entity type name in the table must end both kinds of ring. Other words
 * are compared exactly, so case and trailing spaces matter. The two ring kinds are not symmetric:
 * a word naming one kind ends the other kind's ring, as the cases below show.
 */
#include "import/vocabulario_dxf.h"

#include <gtest/gtest.h>

#include <string_view>

namespace trazalia {
namespace {

// All entries are upper-case entity type names. Any of them met while reading a ring must close
// it, whichever the ring's kind.
constexpr std::string_view TIPOS_DE_ENTIDAD[] = {"3DFACE",      "3DSOLID",     "ACAD_PROXY_ENTITY",
                                                 "ARC",         "ATTDEF",      "ATTRIB",
                                                 "BODY",        "CIRCLE",      "DIMENSION",
                                                 "ELLIPSE",     "HATCH",       "HELIX",
                                                 "IMAGE",       "INSERT",      "LEADER",
                                                 "LIGHT",       "LINE",        "LWPOLYLINE",
                                                 "MESH",        "MLINE",       "MLEADER",
                                                 "MULTILEADER", "MTEXT",       "OLEFRAME",
                                                 "OLE2FRAME",   "POINT",       "POLYLINE",
                                                 "RAY",         "REGION",      "SEQEND",
                                                 "SHAPE",       "SOLID",       "SPLINE",
                                                 "SUN",         "SURFACE",     "TABLE",
                                                 "TEXT",        "TOLERANCE",   "TRACE",
                                                 "UNDERLAY",    "PDFUNDERLAY", "DWFUNDERLAY",
                                                 "DGNUNDERLAY", "VIEWPORT",    "WIPEOUT",
                                                 "XLINE"};

TEST(VocabularioDxf, TodoTipoDeEntidadCierraLosDosAnillos) {
    for (std::string_view tipo : TIPOS_DE_ENTIDAD) {
        // The entity type is streamed on failure, so the report names the word that did not close
        // the ring.
        EXPECT_TRUE(terminaAnillo(TipoAnillo::Parcela, tipo)) << tipo;
        EXPECT_TRUE(terminaAnillo(TipoAnillo::Isla, tipo)) << tipo;
    }
}

TEST(VocabularioDxf, PalabrasQueCierranSoloUnoDeLosAnillosONinguno) {
    // Each case pairs a word with whether it closes a parcel ring and whether it closes an island
    // ring.
    const struct {
        std::string_view elemento;
        bool cierraParcela;
        bool cierraIsla;
    } casos[] = {
        {"ISLA", true, false},
        {"Isla", true, false},
        {"isla", false, false},
        {"PARCELA", false, true},
        {"Parcela", false, true},
        {"parcela", false, false},
        {"AcDbText", false, true},
        {"AcDbLine", true, true},
        {"ENDSEC", true, true},
        {"VERTEX", false, false},
        {"AcDbPolyline", false, false},
        {"AcDbEntity", false, false},
        {"hatch", false, false},
        {"HATCH ", false, false},
        {"3D", false, false},
        {"ENTITIES", false, false},
        {"", false, false},
        {"10", false, false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(terminaAnillo(TipoAnillo::Parcela, caso.elemento), caso.cierraParcela)
            << '"' << caso.elemento << '"';
        EXPECT_EQ(terminaAnillo(TipoAnillo::Isla, caso.elemento), caso.cierraIsla)
            << '"' << caso.elemento << '"';
    }
}

// Layer names match in exactly three spellings: all upper case, capitalised, or all lower case.
// Suffixes, plurals, numbers and other case mixes are rejected, and so is the empty name.
TEST(VocabularioDxf, SoloTresFormasDeCadaNombreDeCapa) {
    const struct {
        std::string_view elemento;
        bool esParcela;
        bool esIsla;
    } casos[] = {
        {"PARCELA", true, false},    {"Parcela", true, false},    {"parcela", true, false},
        {"ISLA", false, true},       {"Isla", false, true},       {"isla", false, true},
        {"parcelA", false, false},   {"PARCELA_1", false, false}, {"Parcelas", false, false},
        {"PARCELA 2", false, false}, {"ISLAS", false, false},     {"Isla_1", false, false},
        {"iSLA", false, false},      {"", false, false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(esCapaDe(TipoAnillo::Parcela, caso.elemento), caso.esParcela) << caso.elemento;
        EXPECT_EQ(esCapaDe(TipoAnillo::Isla, caso.elemento), caso.esIsla) << caso.elemento;
    }
}

} // namespace
} // namespace trazalia
