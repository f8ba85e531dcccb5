/*
 * Checks TrazoPixeles, which turns a path of screen points into polylines to draw. It drops a
 * vertex lying in the same pixel as the last vertex kept, keeps the path's last vertex, closes a
 * closed path back to its first vertex, cuts segments at a frame and splits the path where it
 * leaves and comes back. The last two tests check the drop rule on a dense random ring, and check
 * that the points noted while placing a scene trace the same lines as all the points do.
 */
#include "dibujo/trazo_pixeles.h"

#include "dibujo/vista_dibujo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace trazalia {
namespace {

using Polilineas = std::vector<std::vector<PuntoPlano>>;

// Wide enough that no vertex of the first test is cut.
constexpr Rectangulo GRANDE{-8, -8, 1000, 1000};

// A path and the polylines it is drawn as.
struct Caso {
    const char* caso;
    std::vector<PuntoPlano> puntos;
    bool cerrada;
    // One inner vector per polyline; an empty list means nothing is drawn.
    Polilineas esperadas;
};

Polilineas polilineasDe(const TrazoPixeles& trazo) {
    Polilineas polilineas;
    for (std::size_t i = 0; i < trazo.polilineas(); ++i) {
        const auto vertices = trazo.polilinea(i);
        // The vertices are copied into vectors, so whole results compare with ==.
        polilineas.emplace_back(vertices.begin(), vertices.end());
    }
    return polilineas;
}

Polilineas trazar(const std::vector<PuntoPlano>& puntos, bool cerrada,
                  const Rectangulo& marco = GRANDE) {
    TrazoPixeles trazo;
    // trazar takes the first and last index, both inclusive, so a path of n points passes 0 and
    // n-1.
    trazo.trazar(puntos.data(), 0, puntos.size() - 1, cerrada, marco);
    return polilineasDe(trazo);
}

TEST(TrazoPixeles, UnVerticeEnElPixelDelAnteriorSobra) {
    const PuntoPlano a{0.5, 0.5};
    // Pixels come from floor, and each vertex is compared with the last one kept, not the one
    // before it in the path. In the second case (0.6, 0.7) and (0.9, 0.1) share a's pixel and are
    // dropped, while (3.6, 0.2) shares the pixel of (3.5, 0.5) but stays as the last vertex. In "a
    // uno y otro lado del cero", -0.2 and -0.7 share pixel -1, so (-0.7, 0.5) is dropped but (0.2,
    // 0.5) is kept.
    const Caso casos[] = {
        {"cada uno en su pixel, cerrado",
         {a, {5.5, 0.5}, {5.5, 5.5}},
         true,
         {{a, {5.5, 0.5}, {5.5, 5.5}, a}}},
        {"una racha en un pixel, y el ultimo siempre",
         {a, {0.6, 0.7}, {0.9, 0.1}, {3.5, 0.5}, {3.6, 0.2}},
         false,
         {{a, {3.5, 0.5}, {3.6, 0.2}}}},
        {"cerrado, vuelve al primero",
         {a, {0.6, 0.7}, {3.5, 0.5}, {3.6, 0.2}},
         true,
         {{a, {3.5, 0.5}, a}}},
        {"un giro de mas de un pixel se queda",
         {a, {10.5, 0.5}, {10.5, 2.5}, {10.6, 0.4}, {20.5, 0.5}},
         false,
         {{a, {10.5, 0.5}, {10.5, 2.5}, {10.6, 0.4}, {20.5, 0.5}}}},
        {"se compara con el ultimo que queda",
         {{0.1, 0.5}, {0.6, 0.5}, {1.1, 0.5}, {1.6, 0.5}, {2.1, 0.5}, {2.2, 3.5}},
         false,
         {{{0.1, 0.5}, {1.1, 0.5}, {2.1, 0.5}, {2.2, 3.5}}}},
        {"a uno y otro lado del cero",
         {{-0.2, 0.5}, {-0.7, 0.5}, {0.2, 0.5}, {0.2, -0.5}, {0.2, -0.9}, {4, 4}},
         false,
         {{{-0.2, 0.5}, {0.2, 0.5}, {0.2, -0.5}, {4, 4}}}},
        {"todo en un pixel, cerrado", {a, {0.6, 0.6}, {0.7, 0.7}}, true, {{a, a}}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(trazar(caso.puntos, caso.cerrada), caso.esperadas) << caso.caso;
}

// Where a segment is cut the vertex is computed, to within rounding.
testing::AssertionResult casiIguales(const Polilineas& obtenidas, const Polilineas& esperadas) {
    // Counts must match exactly, and coordinates within 1e-6, since cut points are computed and
    // carry rounding. A failure prints the polylines obtained.
    bool iguales = obtenidas.size() == esperadas.size();
    for (std::size_t i = 0; iguales && i < obtenidas.size(); ++i) {
        iguales = obtenidas[i].size() == esperadas[i].size();
        for (std::size_t j = 0; iguales && j < obtenidas[i].size(); ++j)
            iguales = std::abs(obtenidas[i][j].x - esperadas[i][j].x) < 1e-6 &&
                      std::abs(obtenidas[i][j].y - esperadas[i][j].y) < 1e-6;
    }
    if (iguales)
        return testing::AssertionSuccess();
    auto fallo = testing::AssertionFailure();
    for (const auto& linea : obtenidas) {
        fallo << "[";
        for (const PuntoPlano& p : linea)
            fallo << " (" << p.x << ", " << p.y << ")";
        fallo << " ]";
    }
    return fallo;
}

TEST(TrazoPixeles, FueraDelMarcoSeCortaYSeParte) {
    constexpr Rectangulo MARCO{0, 0, 100, 100};
    // Segment (50,50)-(150,50) is cut at x 100, giving (100,50), and the way back re-enters at
    // (100,60), starting a second polyline. In the closed case (150,50)-(50,70) crosses x 100
    // halfway, at y 60. Vertices 1e12 away are still cut at the right point, and a path lying
    // wholly outside gives no polyline.
    const Caso casos[] = {
        {"sale y vuelve a entrar",
         {{50, 50}, {150, 50}, {150, 60}, {50, 60}},
         false,
         {{{50, 50}, {100, 50}}, {{100, 60}, {50, 60}}}},
        {"cerrado, sale por un lado",
         {{50, 50}, {150, 50}, {50, 70}},
         true,
         {{{50, 50}, {100, 50}}, {{100, 60}, {50, 70}, {50, 50}}}},
        {"un vertice a un billon de pixeles",
         {{50, 50}, {1e12, 50}},
         false,
         {{{50, 50}, {100, 50}}}},
        {"entra desde lejos",
         {{-1e12, 50}, {50, 50}, {50, 20}},
         false,
         {{{0, 50}, {50, 50}, {50, 20}}}},
        {"todo fuera", {{200, 200}, {300, 200}, {300, 300}}, true, {}},
    };
    for (const auto& caso : casos)
        EXPECT_TRUE(casiIguales(trazar(caso.puntos, caso.cerrada, MARCO), caso.esperadas))
            << caso.caso;
}

bool mismoPixel(PuntoPlano a, PuntoPlano b) {
    // floor places negative coordinates in their own pixel: -0.2 is in pixel -1, not 0.
    return std::floor(a.x) == std::floor(b.x) && std::floor(a.y) == std::floor(b.y);
}

// A wandering ring of thousands of vertices a fraction of a pixel apart, as a large parcel seen
// whole gives: the first vertex is kept, each kept one leaves the pixel of the one kept before,
// and every vertex left out lies in the pixel of the last one kept before it, so the line keeps
// the ring's shape to the pixel.
TEST(TrazoPixeles, UnAnilloDensoConservaSuFormaAlPixel) {
    // Steps under 0.4 on each axis keep consecutive vertices often in one pixel, so many of them
    // are dropped.
    std::mt19937 azar(3);
    std::uniform_real_distribution<double> paso(-0.4, 0.4);
    std::vector<PuntoPlano> puntos{{300.5, 300.5}};
    for (int i = 1; i < 5000; ++i)
        puntos.push_back({puntos.back().x + paso(azar), puntos.back().y + paso(azar)});

    const Polilineas polilineas = trazar(puntos, true);
    ASSERT_EQ(polilineas.size(), 1u);
    const std::vector<PuntoPlano>& linea = polilineas[0];
    ASSERT_GT(linea.size(), 2u);
    // With such short steps, fewer than half of the vertices are expected to stay.
    EXPECT_LT(linea.size(), puntos.size() / 2);
    EXPECT_EQ(linea.front(), puntos.front());
    EXPECT_EQ(linea.back(), puntos.front()); // closed
    std::size_t siguiente = 1;               // in linea, the next kept vertex to meet among puntos
    PuntoPlano ultimoGuardado = puntos.front();
    for (std::size_t i = 1; i < puntos.size(); ++i) {
        // siguiente + 1 < linea.size() leaves out the final copy of the first vertex, which closes
        // the line and matches no later input point.
        if (siguiente + 1 < linea.size() && puntos[i] == linea[siguiente]) {
            EXPECT_FALSE(mismoPixel(puntos[i], ultimoGuardado)) << "vertice " << i;
            ultimoGuardado = puntos[i];
            ++siguiente;
        } else {
            EXPECT_TRUE(mismoPixel(puntos[i], ultimoGuardado)) << "vertice " << i;
        }
    }
    // Every kept vertex except the closing copy was met, in order.
    EXPECT_EQ(siguiente + 1, linea.size()); // every kept vertex met, in order
}

// Placing a scene notes each ring's points that leave a pixel; a whole ring drawn from them is
// the ring drawn from all its points, and they are the ring's own points.
TEST(TrazoPixeles, LosPuntosAnotadosAlColocarDanLaMismaLinea) {
    std::mt19937 azar(5);
    std::uniform_real_distribution<double> temblor(0.9, 1.1);
    ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<Parcela>(2));
    for (int p = 1; p <= 3; ++p) {
        for (int k = 0; k < 3000; ++k) {
            // Parcel p is a ring of 3000 points on a circle of radius 40p, each radius varied by
            // up to 10%, with centres 300 apart along x.
            const double angulo = 6.283185307179586 * k / 3000;
            const double radio = 40 * p * temblor(azar);
            conjunto.parcela(p).puntos.push_back({std::to_string(k + 1),
                                                  440000 + 300.0 * p + radio * std::cos(angulo),
                                                  4470000 + radio * std::sin(angulo)});
        }
    }
    EscenaDibujo escena;
    componerEscena(conjunto, true, escena);
    VistaDibujo vista;
    vista.colocar(escena, 10, {400, 300, 400.0 / 300, {6, 4}});
    // Both traces use this same frame, so any cutting is the same on both sides.
    const Rectangulo marco{-8, -8, 408, 308};
    for (const AnilloDibujo& anillo : escena.anillos) {
        const PuntoPlano* puntos = escena.coordenadas.data() + anillo.primero;
        // Each ring must have noted more than 10 points but fewer than all of them, so the
        // comparison really covers thinning.
        ASSERT_GT(anillo.pixeles, 10u);
        ASSERT_LT(anillo.pixeles, anillo.cantidad);
        // nuevosPixeles holds the noted coordinates and indicesNuevos their indices within the
        // ring, both starting at primerPixel; each noted point must be the ring's own point at
        // that index.
        for (std::size_t j = 0; j < anillo.pixeles; ++j)
            EXPECT_EQ(escena.nuevosPixeles[anillo.primerPixel + j],
                      puntos[escena.indicesNuevos[anillo.primerPixel + j]]);
        TrazoPixeles deTodos;
        // The whole ring, indices 0 to cantidad - 1, traced as closed, is the reference for the
        // trace from the noted points.
        deTodos.trazar(puntos, 0, anillo.cantidad - 1, true, marco);
        TrazoPixeles deAnotados;
        deAnotados.trazarAnillo(escena, anillo, marco);
        EXPECT_EQ(polilineasDe(deAnotados), polilineasDe(deTodos)) << anillo.parcela;
    }
}

} // namespace
} // namespace trazalia
