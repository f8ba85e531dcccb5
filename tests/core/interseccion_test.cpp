/*
 * Tests anadirPuntoInterseccion. It takes four typed point numbers, intersects the line through
 * the first two with the line through the last two, and appends the crossing to the points. A
 * success returns an empty optional and the list grows by one. A refusal returns a non-empty
 * message and leaves the list exactly as it was.
 */
#include "edicion/interseccion.h"

#include "model/capacidades.h"

#include <gtest/gtest.h>

using namespace trazalia;

namespace {

// A 100 m square in UTM coordinates, corners numbered 1, 2, 3, 4 counter-clockwise.
std::vector<Punto> cuadrado() {
    // Corners 1 and 3 are opposite, as are 2 and 4, so the diagonals cross at the centre (440050,
    // 4470050).
    return {{"1", 440000, 4470000},
            {"2", 440100, 4470000},
            {"3", 440100, 4470100},
            {"4", 440000, 4470100}};
}

// The square plus one extra point, whose number the caller chooses.
std::vector<Punto> con(const Punto& otro) {
    auto puntos = cuadrado();
    puntos.push_back(otro);
    return puntos;
}

// One table row: the four boxes as typed, and the point expected at the end of the list, number
// included.
struct Caso {
    const char* nombre;
    std::vector<Punto> puntos;
    std::array<std::string_view, 4> tecleados;
    Punto esperado;
};

} // namespace

TEST(Interseccion, AnadeElCruceAlFinal) {
    const Caso casos[] = {
        {"diagonales del cuadrado: el centro",
         cuadrado(),
         {"1", "3", "2", "4"},
         {"5", 440050, 4470050}},
        {"rectas que se cortan fuera de sus tramos",
         con({"5", 440200, 4470050}),
         {"1", "3", "2", "5"},
         {"6", 439900, 4469900}},
        {"dos decimales aunque el cruce tenga más",
         con({"7", 440000, 4470033.333}),
         {"7", "2", "4", "1"},
         {"8", 440000, 4470033.33}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto puntos = caso.puntos;
        const auto rechazo = anadirPuntoInterseccion(puntos, caso.tecleados);
        ASSERT_FALSE(rechazo) << *rechazo;
        ASSERT_EQ(puntos.size(), caso.puntos.size() + 1);
        EXPECT_EQ(puntos.back(), caso.esperado);
    }
}

TEST(Interseccion, RectaUnoVerticalTomaYEnLaRectaDos) {
    std::vector<Punto> puntos = {{"1", 440000, 4470000},
                                 {"2", 440000, 4470100},
                                 {"3", 439950, 4470010},
                                 {"4", 440050, 4470030}};
    ASSERT_FALSE(anadirPuntoInterseccion(puntos, {"1", "2", "3", "4"}));
    EXPECT_EQ(puntos.back(), (Punto{"5", 440000, 4470020}));
}

TEST(Interseccion, NumeroUnoMasQueElMayorSinBlanco) {
    auto puntos = cuadrado();
    // The highest number counts as 120 despite its leading blank, so the new point is numbered
    // 121.
    puntos[1].numero = " 120";
    puntos[2].numero = "37";
    ASSERT_FALSE(anadirPuntoInterseccion(puntos, {"1", "37", " 120", "4"}));
    EXPECT_EQ(puntos.back().numero, "121");
}

TEST(Interseccion, ConNumerosRepetidosValeElUltimo) {
    auto puntos = cuadrado();
    puntos.push_back({"3", 440000, 4470200}); // a second point 3, further up
    // The new point is numbered 5, one above the highest number 4.
    ASSERT_FALSE(anadirPuntoInterseccion(puntos, {"1", "2", "4", "3"}));
    // Line 4-3 now runs vertically at X 440000 and meets line 1-2 at point 1's corner.
    EXPECT_EQ(puntos.back(), (Punto{"5", 440000, 4470000}));
}

TEST(Interseccion, RechazaSinCambiarNada) {
    // Each row must fail for the reason noted beside it, with a message and no point added.
    const std::array<std::string_view, 4> rechazados[] = {
        {"1", "2", "4", "3"}, // parallel
        {"1", "1", "2", "4"}, // line 1 is one point
        {"1", "3", "2", "9"}, // no point 9
        {"1", "3", "", "4"},  // empty box
        {"1", "3", "0", "4"}, // point 0
    };
    for (const auto& tecleados : rechazados) {
        SCOPED_TRACE(std::string(tecleados[2]) + "," + std::string(tecleados[3]));
        auto puntos = cuadrado();
        const auto rechazo = anadirPuntoInterseccion(puntos, tecleados);
        ASSERT_TRUE(rechazo);
        EXPECT_FALSE(rechazo->empty());
        EXPECT_EQ(puntos, cuadrado());
    }
    auto puntos = cuadrado();
    // The blanks around the typed number are dropped in the message, which names the point simply
    // as 9.
    EXPECT_EQ(*anadirPuntoInterseccion(puntos, {"1", "3", "2", " 9 "}),
              "No existe el punto 9 en la parcela");
}

TEST(Interseccion, RechazaConLaParcelaLlena) {
    auto puntos = cuadrado();
    // Padding to MAX_PUNTOS fills the parcel, so even a valid crossing is refused and the size
    // stays put.
    puntos.resize(MAX_PUNTOS, Punto{"9", 440050, 4470050});
    EXPECT_TRUE(anadirPuntoInterseccion(puntos, {"1", "3", "2", "4"}));
    EXPECT_EQ(puntos.size(), std::size_t(MAX_PUNTOS));
}
