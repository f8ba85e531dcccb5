/*
 * Tests the point-list editing helpers on small vectors of Punto: removing, reversing, copying and
 * inserting blocks, midpoints, renumbering, and parsing typed answers. lista builds points
 * numbered 1..n at (100 + i, 200 + i), and numeros turns a list back into its numbers, so each
 * result compares as a single string.
 */
#include "edicion/lista_puntos.h"

#include "model/capacidades.h"

#include <gtest/gtest.h>

using namespace trazalia;

namespace {

// Points numbered 1..n, as read from a file, at (100 + i, 200 + i).
std::vector<Punto> lista(int n) {
    std::vector<Punto> puntos;
    for (int i = 1; i <= n; ++i)
        puntos.push_back({std::to_string(i), 100.0 + i, 200.0 + i});
    return puntos;
}

// The numbers in list order, "1 2 3".
std::string numeros(const std::vector<Punto>& puntos) {
    std::string texto;
    for (const Punto& p : puntos)
        texto += (texto.empty() ? "" : " ") + p.numero;
    return texto;
}

struct CasoRango {
    int extremo1;
    int extremo2;
    const char* trasEliminar;
    const char* trasInvertir;
};

} // namespace

// Ranges come from two clicks in either order; one may be the empty row after the list.
TEST(ListaPuntos, RangosEnCualquierOrdenYCortadosALaLista) {
    // Ends are 1-based list positions in either order, and 7 on a six-point list stands for the
    // empty row after the list. A one-point range is deleted on its own and left unchanged by
    // reversal.
    const CasoRango casos[] = {
        {3, 5, "1 2 6", "1 2 5 4 3 6"},
        {5, 3, "1 2 6", "1 2 5 4 3 6"},
        {4, 4, "1 2 3 5 6", "1 2 3 4 5 6"},
        {5, 7, "1 2 3 4", "1 2 3 4 6 5"}, // 7 is the row after the last point
        {1, 6, "", "6 5 4 3 2 1"},
    };
    for (const CasoRango& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.extremo1 << ".." << caso.extremo2);
        auto eliminados = lista(6);
        eliminarPuntos(eliminados, caso.extremo1, caso.extremo2);
        EXPECT_EQ(numeros(eliminados), caso.trasEliminar);
        auto invertidos = lista(6);
        invertirPuntos(invertidos, caso.extremo1, caso.extremo2);
        EXPECT_EQ(numeros(invertidos), caso.trasInvertir);
    }
}

TEST(ListaPuntos, CopiaDeBloqueEnElOrdenDeLaLista) {
    // The ends 4 and 2 give points 2 to 4 in list order. The range 6..7 is cut to the last point.
    EXPECT_EQ(numeros(copiarPuntos(lista(6), 4, 2)), "2 3 4");
    EXPECT_EQ(numeros(copiarPuntos(lista(6), 6, 7)), "6");
}

TEST(ListaPuntos, InsertaDelanteDeLaPosicionOAlFinal) {
    const std::vector<Punto> nuevos = {{"a", 1, 1}, {"b", 2, 2}};
    auto puntos = lista(3);
    // Position 2 inserts in front of the second point. On the five-point list, position 6 appends.
    ASSERT_TRUE(insertarPuntos(puntos, 2, nuevos));
    EXPECT_EQ(numeros(puntos), "1 a b 2 3");
    ASSERT_TRUE(insertarPuntos(puntos, 6, std::span(nuevos).first(1)));
    EXPECT_EQ(numeros(puntos), "1 a b 2 3 a");
}

TEST(ListaPuntos, NoPasaDelMaximoDePuntos) {
    auto puntos = lista(MAX_PUNTOS - 1);
    const std::vector<Punto> dos = {{"a", 1, 1}, {"b", 2, 2}};
    // An insertion that would go past MAX_PUNTOS returns false and leaves the list untouched,
    // while one that reaches the limit exactly succeeds.
    EXPECT_FALSE(insertarPuntos(puntos, 1, dos));
    EXPECT_EQ(puntos.size(), std::size_t(MAX_PUNTOS - 1));
    EXPECT_TRUE(insertarPuntos(puntos, 1, std::span(dos).first(1)));
    EXPECT_EQ(puntos.front().numero, "a");
}

TEST(ListaPuntos, PuntoMedioEnPrecisionCompleta) {
    // (440000.125 + 440001.2) / 2 = 440000.6625 and (4470000 + 4470001.5) / 2 = 4470000.75. The
    // number is taken as given, with its leading blank.
    const Punto medio = puntoMedio({"4", 440000.125, 4470000}, {"5", 440001.2, 4470001.5}, " 13");
    EXPECT_EQ(medio, (Punto{" 13", 440000.6625, 4470000.75}));
}

TEST(ListaPuntos, RenumeraDesdeElInicialConBlancoDelante) {
    auto puntos = lista(4);
    ASSERT_TRUE(renumerarPuntos(puntos, 101));
    // Each new number gets a leading blank, so numeros joins them with two spaces.
    EXPECT_EQ(numeros(puntos), " 101  102  103  104");
    EXPECT_EQ(puntos[1].x, 102); // coordinates stay
}

TEST(ListaPuntos, NoRenumeraMasAllaDe32767) {
    auto puntos = lista(4);
    // Starting at 32764, the fourth point reaches 32767 exactly. Starting at 32765 would need
    // 32768, so the call returns false and leaves every number as it was.
    EXPECT_TRUE(renumerarPuntos(puntos, 32764));
    EXPECT_EQ(puntos.back().numero, " 32767");
    auto otros = lista(4);
    EXPECT_FALSE(renumerarPuntos(otros, 32765));
    EXPECT_EQ(numeros(otros), "1 2 3 4");
}

TEST(ListaPuntos, RespuestasTecleadas) {
    // Only digits are kept. coordenadaTecleada turns a comma into a point and drops signs, blanks
    // and letters. numeroTecleado gives 0 when there are no digits and nullopt above 32767, and
    // leading zeros do not count against the limit.
    EXPECT_EQ(digitosTecleados("12a"), "12");
    EXPECT_EQ(digitosTecleados(" 1-2.5 "), "125");
    EXPECT_EQ(digitosTecleados("abc"), "");
    EXPECT_EQ(coordenadaTecleada("440985,25"), "440985.25");
    EXPECT_EQ(coordenadaTecleada("-1 234.5x"), "1234.5");
    EXPECT_EQ(numeroTecleado("1a01"), 101);
    EXPECT_EQ(numeroTecleado("ninguno"), 0);
    EXPECT_EQ(numeroTecleado("32767"), 32767);
    EXPECT_EQ(numeroTecleado("32768"), std::nullopt);
    EXPECT_EQ(numeroTecleado("00000000000000000007"), 7);
}
