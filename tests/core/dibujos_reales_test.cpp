/*
 * Reads DXF drawings from two fixture folders through leerDxfParcelas and leerDxfIslas, and checks
 * what comes back: the number of parcels and islands, the exact warning texts and each parcel's
 * area. Areas are measured by making each parcel current in turn and running calcularSuperficie.
 * They are then compared, within a relative tolerance, against areas stored in esperado.json,
 * areas computed by GDAL, or exact values. A drawing that cannot be read must leave the parcel set
 * as it was and say why, listing the layers that do hold closed rings where that applies.
 */
#include "import/lector_dxf.h"
#include "import/mensajes_dxf.h"
#include "model/superficie.h"
#include "support/fixture_esperada.h"
#include "support/lectores_externos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace trazalia {
namespace {

// Fixtures under the TRAZALIA_FIXTURES root: dxf_reales holds the drawings and esperado.json these
// tests were built for, dxf holds the drawings the other DXF tests read too.
const std::filesystem::path REALES = std::filesystem::path(TRAZALIA_FIXTURES) / "dxf_reales";
const std::filesystem::path COMPARTIDOS = std::filesystem::path(TRAZALIA_FIXTURES) / "dxf";

// Arcs become sides within 1 cm: the area stays within half a percent of the true one.
constexpr double TOLERANCIA_AREA = 0.005;

// Warnings in the expected lists carry an empty second field and type Informacion; most cases
// compare only their texts.
Aviso informacion(std::string texto) {
    return {std::move(texto), "", Aviso::Tipo::Informacion};
}

// The area is read from actual() after calcularSuperficie, so each parcel, numbered from 1, is
// made current first; the set is left with its last parcel current, and an empty set gives an
// empty list. EXPECT rather than ASSERT lets a failed calculation still push an area, so the list
// keeps one entry per parcel.
std::vector<double> superficies(ConjuntoParcelas& conjunto) {
    std::vector<double> areas;
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        conjunto.ponerParcelaActual(i);
        EXPECT_EQ(calcularSuperficie(conjunto, false), ResultadoSuperficie::Calculada);
        areas.push_back(conjunto.actual().superficie);
    }
    return areas;
}

void compararAreas(const std::vector<double>& leidas, const std::vector<double>& esperadas) {
    // ASSERT leaves only this helper: with a different count no area is compared, but the calling
    // test goes on.
    ASSERT_EQ(leidas.size(), esperadas.size());
    // The tolerance is relative: an expected 2000 m2 allows 10 m2 either way, and an expected 0
    // would demand an exact match.
    for (std::size_t i = 0; i < leidas.size(); ++i)
        EXPECT_NEAR(leidas[i], esperadas[i], TOLERANCIA_AREA * esperadas[i]) << "parcela " << i + 1;
}

std::vector<double> areasSegunEzdxf(const std::string& fichero) {
    // esperado.json is read again on each call; the entry named after the file is a list of
    // numbers in parcel order, which must match the order in which the reader gives the parcels.
    const prueba::Json esperado = prueba::leerEsperado(REALES / "esperado.json");
    std::vector<double> areas;
    for (const prueba::Json& area : esperado[fichero].lista)
        areas.push_back(area.numero);
    return areas;
}

// Drawings as CAD programs write them (made with ezdxf by generar.py): each gives the parcels
// ezdxf itself reads, with their areas, and says what it turned or left out.
TEST(DibujosReales, SeLeenLasParcelasQueMuestraElDibujo) {
    // islas holds one count per parcel, so its size is also the number of parcels expected; avisos
    // are compared in order, by text alone.
    const struct {
        const char* fichero;
        const char* capa;
        std::vector<std::size_t> islas; // per parcel
        std::vector<Aviso> avisos;
    } casos[] = {
        {"arco_bulge.dxf",
         "Parcela",
         {0},
         {informacion("Los arcos se han convertido en lados rectos (a menos de 1 cm del arco): "
                      "parcela 1, 1 arco en 25 lados.")}},
        {"arco_r12.dxf",
         "Parcela",
         {0},
         {informacion("Los arcos se han convertido en lados rectos (a menos de 1 cm del arco): "
                      "parcela 1, 1 arco en 21 lados.")}},
        {"sombreados.dxf",
         "Parcela",
         {1, 0},
         {informacion("Los arcos se han convertido en lados rectos (a menos de 1 cm del arco): "
                      "parcela 1, 1 arco en 29 lados y parcela 2, 2 arcos en 72 lados.")}},
        {"bloques.dxf",
         "Parcela",
         {0, 0},
         {informacion("Se ha descartado 1 texto de la capa Parcela.")}},
        {"textos.dxf",
         "Parcela",
         {0},
         {informacion("Se han descartado 4 textos y 1 punto de la capa Parcela.")}},
        {"capa_con_blanco.dxf", "Parcela", {0}, {}},
        {"capas.dxf", "Parcelas", {0, 0}, {}},
        {"espejo.dxf", "Parcela", {0}, {}},
        {"lineas.dxf",
         "Parcela",
         {0},
         {informacion("Los arcos se han convertido en lados rectos (a menos de 1 cm del arco): "
                      "parcela 1, 1 arco en 50 lados."),
          informacion("Las líneas de la capa Parcela que van de (438100, 4462000) a (438110, "
                      "4462010) no cierran un recinto: no se han leído.")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        ConjuntoParcelas conjunto;
        conjunto.vaciarConjunto();
        // The fourth argument names the parcel layer: capas.dxf is read here on layer «Parcelas»,
        // while with the default layer it is refused, as LoQueNoSePuedeLeer shows.
        const ResultadoParcelasDxf resultado =
            leerDxfParcelas(conjunto, REALES / caso.fichero, false, caso.capa);
        EXPECT_TRUE(resultado.leido);
        EXPECT_EQ(prueba::textos(resultado.avisos), prueba::textos(caso.avisos));
        // ASSERT here ends the whole test and skips the remaining files, because the per-parcel
        // indexes below would run past caso.islas.
        ASSERT_EQ(static_cast<std::size_t>(conjunto.numParcelas()), caso.islas.size());
        for (int i = 1; i <= conjunto.numParcelas(); ++i)
            EXPECT_EQ(conjunto.parcela(i).islas.size(),
                      caso.islas[static_cast<std::size_t>(i - 1)]);
        compararAreas(superficies(conjunto), areasSegunEzdxf(caso.fichero));
    }
}

TEST(DibujosReales, UnArcoDeMedioCirculoDaSuAreaVerdadera) {
    ConjuntoParcelas conjunto;
    leerDxfParcelas(conjunto, REALES / "arco_bulge.dxf", false);
    // 12.5π is half of π·5², so the expected area is about 139.27 m2, and the 0.5% tolerance
    // allows about 0.70 m2 for the sides that replace the arc.
    compararAreas(superficies(conjunto), {100 + 12.5 * std::numbers::pi});
}

// What cannot be read is refused with words that say what to do, and the document stays.
TEST(DibujosReales, LoQueNoSePuedeLeerSeRechazaDiciendoQueHacer) {
    const struct {
        const char* fichero;
        std::string aviso;
    } casos[] = {
        {"binario.dxf", AVISO_DXF_BINARIO},
        {"coordenadas_locales.dxf",
         "Las coordenadas de la capa Parcela no son UTM: por ejemplo, el punto (1250, 2380). "
         "Georreferencie el dibujo en su programa de CAD antes de importarlo."},
        {"capas.dxf", "El dibujo no tiene polilíneas cerradas en la capa Parcela. Las tienen "
                      "estas capas: «PARCELAS» (2) y «0» (1)."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        ConjuntoParcelas conjunto;
        // A parcel with one point is set up first, so that a refused read can be seen to leave
        // both it and the parcel count untouched.
        conjunto.parcela(1).puntos = {{"1", 438000, 4462000}};
        const Parcela antes = conjunto.parcela(1);
        const ResultadoParcelasDxf resultado =
            leerDxfParcelas(conjunto, REALES / caso.fichero, true);
        EXPECT_FALSE(resultado.leido);
        // Exactly one warning, compared by text.
        EXPECT_EQ(prueba::textos(resultado.avisos), std::vector{caso.aviso});
        EXPECT_EQ(conjunto.numParcelas(), 1);
        EXPECT_EQ(conjunto.parcela(1), antes);
    }
}

TEST(DibujosReales, UnFicheroUtf16SeLeeYSeDice) {
    ConjuntoParcelas conjunto;
    const ResultadoParcelasDxf resultado = leerDxfParcelas(conjunto, REALES / "utf16.dxf", false);
    EXPECT_TRUE(resultado.leido);
    // Here the whole Aviso is compared, so the UTF-16 notice must be the only warning, of type
    // Informacion and with an empty second field.
    EXPECT_EQ(resultado.avisos, std::vector{informacion(AVISO_DXF_UTF16)});
    compararAreas(superficies(conjunto), {100});
}

// The hatch's holes become islands; Importar Islas takes hatches on the island layer too.
TEST(DibujosReales, LasIslasDeUnSombreado) {
    ConjuntoParcelas conjunto;
    leerDxfParcelas(conjunto, REALES / "sombreados.dxf", false);
    const Parcela& primera = conjunto.parcela(1);
    // The hole of the first hatch becomes one island of four points in puntosIslas, numbered from
    // "1".
    ASSERT_EQ(primera.islas.size(), 1u);
    EXPECT_EQ(primera.puntosIslas.size(), 4u);
    EXPECT_EQ(primera.puntosIslas.front().numero, "1");

    ConjuntoParcelas otro;
    // The island counts in the first test give capa_con_blanco.dxf one parcel without islands, so
    // the islands counted below come only from leerDxfIslas.
    leerDxfParcelas(otro, REALES / "capa_con_blanco.dxf", false);
    // The layer is named in lower case; the islands are counted on the current parcel, read
    // through actual().
    const ResultadoLecturaDxf islas = leerDxfIslas(otro, REALES / "sombreados.dxf", "parcela");
    EXPECT_TRUE(islas.leido);
    EXPECT_EQ(otro.actual().islas.size(), 2u);
}

// Shared fixtures whose reading changed on purpose, and what they give now.
TEST(DibujosReales, LosDibujosCompartidosQueAhoraSeLeenEntero) {
    // Builds the arc warning from its fixed opening and the tail that differs per file.
    const auto arcos = [](const char* texto) {
        return informacion(std::string("Los arcos se han convertido en lados rectos (a menos de "
                                       "1 cm del arco): ") +
                           texto);
    };
    // Shared by the r12 and r2000 fixtures whose last LINE is loose: both carry the same
    // coordinates.
    const Aviso lineaSuelta = informacion(
        "La línea de la capa Parcela que va de (442183.079, 4466739.144) a (442139.887, "
        "4466793.366) no cierra un recinto: no se ha leído.");
    const struct {
        const char* fichero;
        // One point count per parcel, in reading order; its size is also the number of parcels
        // expected.
        std::vector<std::size_t> puntos; // per parcel
        std::vector<Aviso> avisos;
    } casos[] = {
        // Three solid hatches, the first with a hole.
        {"ogr_hatch_poligonos.dxf", {8, 5, 6}, {}},
        // The last LINE on the parcel layer is no parcel of 2 points.
        {"r12_linea_PARCELA_final.dxf", {6, 7}, {lineaSuelta}},
        {"r2000_linea_PARCELA_final.dxf", {6, 7}, {lineaSuelta}},
        {"r2000_linea_PARCELA_entre.dxf",
         {5, 8},
         {informacion("La línea de la capa Parcela que va de (440508.717, 4481052.731) a "
                      "(440647.48, 4481022.643) no cierra un recinto: no se ha leído.")}},
        {"r2000_arcos_bulge.dxf", {50}, {arcos("parcela 1, 2 arcos en 46 lados.")}},
        // A hatch after a parcel and a text reading "Parcela" add nothing.
        {"r2000_otras_entidades_absorbidas.dxf", {5, 6, 7}, {}},
        // "parcelA" is the parcel layer in another case.
        {"r2000_capas_no_reconocidas.dxf", {6}, {}},
        // The vertices at the bounds of the UTM range are read.
        {"r2000_valores_en_los_limites.dxf", {6, 4}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        ConjuntoParcelas conjunto;
        const ResultadoParcelasDxf resultado =
            leerDxfParcelas(conjunto, COMPARTIDOS / caso.fichero, false);
        EXPECT_TRUE(resultado.leido);
        EXPECT_EQ(prueba::textos(resultado.avisos), prueba::textos(caso.avisos));
        std::vector<std::size_t> puntos;
        for (int i = 1; i <= conjunto.numParcelas(); ++i)
            puntos.push_back(conjunto.parcela(i).puntos.size());
        // Comparing whole vectors checks the parcel count and each parcel's point count at once.
        EXPECT_EQ(puntos, caso.puntos);
    }
}

// GDAL reads the hatches as polygons with their holes: the areas agree.
TEST(DibujosReales, LosSombreadosDanLasAreasQueLeeGdal) {
    ConjuntoParcelas conjunto;
    leerDxfParcelas(conjunto, COMPARTIDOS / "ogr_hatch_poligonos.dxf", false);
    // GDAL's DXF driver puts every entity in a single layer named "entities"; its polygons must
    // come in the same order as the reader's parcels.
    compararAreas(superficies(conjunto), prueba::areasDeCapaSegunGdal(
                                             COMPARTIDOS / "ogr_hatch_poligonos.dxf", "entities"));
}

// The drawn shape with true arcs, as ezdxf flattens it to 0.5 mm, has 6084.749 m2.
TEST(DibujosReales, LosArcosDeUnDibujoCompartidoDanSuArea) {
    ConjuntoParcelas conjunto;
    leerDxfParcelas(conjunto, COMPARTIDOS / "r2000_arcos_bulge.dxf", false);
    compararAreas(superficies(conjunto), {6084.749});
}

TEST(DibujosReales, LosDibujosCompartidosQueSeRechazan) {
    const struct {
        const char* fichero;
        std::string aviso;
        // The layers with closed rings, and their counts, that the result reports; empty when the
        // refusal concerns the coordinates rather than the layer.
        std::vector<CapaConAnillos> capas;
    } casos[] = {
        {"ogr_sin_campo_layer.dxf",
         "El dibujo no tiene polilíneas cerradas en la capa Parcela. Las tienen estas capas: "
         "«0» (1).",
         {{"0", 1}}},
        {"r2000_coordenadas_locales.dxf",
         "Las coordenadas de la capa Parcela no son UTM: por ejemplo, el punto (1215.586, "
         "2380.464). Georreferencie el dibujo en su programa de CAD antes de importarlo.",
         {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        ConjuntoParcelas conjunto;
        const ResultadoParcelasDxf resultado =
            leerDxfParcelas(conjunto, COMPARTIDOS / caso.fichero, false);
        EXPECT_FALSE(resultado.leido);
        EXPECT_EQ(prueba::textos(resultado.avisos), std::vector{caso.aviso});
        EXPECT_EQ(resultado.capasConAnillos, caso.capas);
    }
}

} // namespace
} // namespace trazalia
