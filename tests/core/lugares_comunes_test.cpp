/*
 * Checks that BuscadorLugares::buscar pairs each point with the first earlier point at exactly the
 * same x and y, looking only at indices inside the given ranges. Pairs come back ordered by first
 * index, then by the repeat. A range is a start and a count, so {3, 2} marks indices 3 and 4. One
 * buscador serves many calls, so its answers must follow the coordinates and ranges passed each
 * time, whether the document grows or shrinks.
 */
#include "dibujo/lugares_comunes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace trazalia {
namespace {

// One range from index 0 over every point, for searching the whole document.
std::vector<RangoCoordenadas> todas(const std::vector<PuntoPlano>& coordenadas) {
    return {{0, coordenadas.size()}};
}

TEST(BuscadorLugares, PuntosEnUnMismoLugar) {
    const PuntoPlano a{440000.125, 4470000.5};
    const PuntoPlano b{440010, 4470000};
    const struct {
        const char* caso;
        std::vector<PuntoPlano> coordenadas;
        std::vector<RangoCoordenadas> rangos; // empty: all of them
        std::vector<Coincidencia> esperadas;
    } casos[] = {
        {"ninguno repetido", {a, b, {1, 2}}, {}, {}},
        {"el ultimo repite el primero", {a, b, a}, {}, {{0, 2}}},
        {"tres en un lugar, con el primero", {a, b, a, b, a}, {}, {{0, 2}, {0, 4}, {1, 3}}},
        {"cero y menos cero", {{0, 5}, {-0.0, 5}, {5, -0.0}, {5, 0}}, {}, {{0, 1}, {2, 3}}},
        {"cerca no es el mismo lugar", {a, {a.x + 1e-9, a.y}, {a.x, a.y - 1e-9}}, {}, {}},
        {"x e y cambiadas", {{1, 2}, {2, 1}}, {}, {}},
        {"entre anillos", {a, b, {7, 7}, b, a}, {{0, 2}, {3, 2}}, {{0, 4}, {1, 3}}},
        {"lo que no se marca no cuenta", {a, b, a, b}, {{0, 2}, {3, 1}}, {{1, 3}}},
        {"nada que buscar", {a, a}, {{0, 0}}, {}},
    };
    // A single buscador runs every case in turn, so nothing from an earlier case may leak into a
    // later one.
    BuscadorLugares buscador;
    for (const auto& caso : casos) {
        const auto rangos = caso.rangos.empty() ? todas(caso.coordenadas) : caso.rangos;
        EXPECT_EQ(buscador.buscar(caso.coordenadas, rangos), caso.esperadas) << caso.caso;
    }
}

// Enough points for many buckets, spots repeated at random up to four times, against a search
// by ordered map.
TEST(BuscadorLugares, UnDocumentoGrandeComoUnaBusquedaOrdenada) {
    std::mt19937 azar(7);
    std::uniform_int_distribution<int> lugar(0, 60000);
    std::vector<PuntoPlano> coordenadas;
    for (int i = 0; i < 100000; ++i) {
        const int k = lugar(azar);
        // The same k always gives the same pair of doubles, and different k differ in x. 100000
        // draws over 60001 spots give many repeats.
        coordenadas.push_back({440000 + k * 0.001, 4470000 + (k % 977) * 0.5});
    }
    std::map<std::pair<double, double>, std::uint32_t> primeros;
    std::vector<Coincidencia> esperadas;
    for (std::uint32_t i = 0; i < coordenadas.size(); ++i) {
        // try_emplace keeps the index of the first point at each spot, so each later repeat pairs
        // with that first index.
        const auto [primero, nuevo] = primeros.try_emplace({coordenadas[i].x, coordenadas[i].y}, i);
        if (!nuevo)
            esperadas.push_back({primero->second, i});
    }
    // Pairs are gathered in the order of the repeat, so they are sorted into buscar's order: by
    // first index, then by repeat.
    std::ranges::sort(esperadas, {}, [](const Coincidencia& c) {
        return std::pair{c.primero, c.otro};
    });
    ASSERT_GT(esperadas.size(), 10000u);

    BuscadorLugares buscador;
    EXPECT_EQ(buscador.buscar(coordenadas, todas(coordenadas)), esperadas);
    // Again with the buffers grown, and for a document that shrank.
    EXPECT_EQ(buscador.buscar(coordenadas, todas(coordenadas)), esperadas);
    // A two-point document after a large one must not pick up results from the larger one.
    const std::vector<PuntoPlano> pocas{{1, 1}, {1, 1}};
    EXPECT_EQ(buscador.buscar(pocas, todas(pocas)), (std::vector<Coincidencia>{{0, 1}}));
}

// A search is answered again while the coordinates are the same, and afresh as soon as one
// moves or the ranges change.
TEST(BuscadorLugares, LaRespuestaSigueALasCoordenadas) {
    std::vector<PuntoPlano> coordenadas{{1, 1}, {2, 2}, {3, 3}, {1, 1}};
    BuscadorLugares buscador;
    const std::vector<Coincidencia> una{{0, 3}};
    EXPECT_EQ(buscador.buscar(coordenadas, todas(coordenadas)), una);
    EXPECT_EQ(buscador.buscar(coordenadas, todas(coordenadas)), una);
    // Index 2 now sits on index 1, so the same call must be answered afresh.
    coordenadas[2] = {2, 2};
    EXPECT_EQ(buscador.buscar(coordenadas, todas(coordenadas)),
              (std::vector<Coincidencia>{{0, 3}, {1, 2}}));
    // Ranges that skip index 2 leave out its new match.
    EXPECT_EQ(buscador.buscar(coordenadas, {{0, 2}, {3, 1}}), una);
    EXPECT_EQ(buscador.buscar(coordenadas, {{0, 3}}), (std::vector<Coincidencia>{{1, 2}}));
    // -0 and 0 count as the same x, so points 0 and 3 still match.
    coordenadas[0] = {-0.0, 1};
    coordenadas[3] = {0.0, 1};
    EXPECT_EQ(buscador.buscar(coordenadas, todas(coordenadas)),
              (std::vector<Coincidencia>{{0, 3}, {1, 2}}));
}

} // namespace
} // namespace trazalia
