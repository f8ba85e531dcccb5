/*
 * Tests fusionarParcelas. It joins a second parcel of a set into a first one as an extra recinto
 * and removes it, or, when the second number is 0, only swaps the first parcel into position 1.
 * Parcels carry one-letter references, so the order after each call reads as a string. The result
 * tells whether the set changed, whether a fusion happened, and gives a message on refusal, when
 * the set is left as it was.
 */
#include "edicion/fusion.h"

#include "model/capacidades.h"

#include <gtest/gtest.h>

using namespace trazalia;

namespace {

// Parcels named A, B, C... by reference, each with points numbered after it ("A1", "A2").
ConjuntoParcelas conjuntoDe(int parcelas, int puntos = 3) {
    ConjuntoParcelas conjunto;
    // The loop below names positions 1 to parcelas, so this call must leave the set holding that
    // many.
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(parcelas - 1));
    for (int i = 1; i <= parcelas; ++i) {
        Parcela& parcela = conjunto.parcela(i);
        const std::string nombre(1, char('A' + i - 1));
        parcela.refCatastral = nombre;
        parcela.esRefCatastral = true;
        for (int k = 1; k <= puntos; ++k)
            parcela.puntos.push_back({nombre + std::to_string(k), double(k), 0});
        // One island per parcel lets the tests check that islands travel with their parcel.
        parcela.islas.push_back({1, 1, "isla de " + nombre});
        parcela.puntosIslas.push_back({"1", 0.5, 0.5});
    }
    return conjunto;
}

// Concatenates the references in order, so "AB" means A then B.
std::string nombres(const ConjuntoParcelas& conjunto) {
    std::string texto;
    for (int i = 1; i <= conjunto.numParcelas(); ++i)
        texto += conjunto.parcela(i).refCatastral;
    return texto;
}

} // namespace

// Absorbing parcel 3 leaves A and B. A keeps its own points and gains one recinto holding C's
// points, which tieneRecintos marks.
TEST(Fusion, LaParcelaUnoTomaLaTerceraComoRecinto) {
    ConjuntoParcelas conjunto = conjuntoDe(3);
    const ResultadoFusion resultado = fusionarParcelas(conjunto, 1, 3);
    EXPECT_TRUE(resultado.fusionada);
    EXPECT_TRUE(resultado.mensaje.empty());
    EXPECT_EQ(nombres(conjunto), "AB");
    const Parcela& primera = conjunto.parcela(1);
    EXPECT_EQ(primera.tieneRecintos, VERDADERO);
    ASSERT_EQ(primera.recintos.size(), 1u);
    EXPECT_EQ(primera.recintos[0].puntos, conjuntoDe(3).parcela(3).puntos);
    EXPECT_EQ(primera.puntos, conjuntoDe(3).parcela(1).puntos);
}

// Fusing 3 with 4 first swaps C into position 1, moving A whole to position 3, then absorbs D. The
// current parcel was the removed 4 and must end within the shorter set.
TEST(Fusion, LaQueAbsorbePasaASerLaPrimeraYLaPrimeraOcupaSuLugar) {
    ConjuntoParcelas conjunto = conjuntoDe(4);
    conjunto.ponerParcelaActual(4);
    ASSERT_TRUE(fusionarParcelas(conjunto, 3, 4).fusionada);
    EXPECT_EQ(nombres(conjunto), "CBA");
    EXPECT_EQ(conjunto.parcela(3), conjuntoDe(4).parcela(1)); // islands and all
    EXPECT_EQ(conjunto.parcela(1).recintos.at(0).puntos, conjuntoDe(4).parcela(4).puntos);
    EXPECT_EQ(conjunto.parcela(1).islas, conjuntoDe(4).parcela(3).islas);
    EXPECT_LE(conjunto.parcelaActual(), conjunto.numParcelas());
}

// After the first fusion C sits at position 2, so the second call absorbs it and appends its
// recinto after B's.
TEST(Fusion, DosVecesDanDosRecintosEnOrden) {
    ConjuntoParcelas conjunto = conjuntoDe(3);
    ASSERT_TRUE(fusionarParcelas(conjunto, 1, 2).fusionada);
    ASSERT_TRUE(fusionarParcelas(conjunto, 1, 2).fusionada);
    EXPECT_EQ(nombres(conjunto), "A");
    ASSERT_EQ(conjunto.parcela(1).recintos.size(), 2u);
    EXPECT_EQ(conjunto.parcela(1).recintos[1].puntos.front().numero, "C1");
}

// A second number of 0 only swaps: 3 with 1 gives CBA, and swapping 1 with itself reports no
// change.
TEST(Fusion, SinParcelaDosSoloIntercambian) {
    ConjuntoParcelas conjunto = conjuntoDe(3);
    const ResultadoFusion resultado = fusionarParcelas(conjunto, 3, 0);
    EXPECT_TRUE(resultado.cambiada);
    EXPECT_FALSE(resultado.fusionada);
    EXPECT_EQ(nombres(conjunto), "CBA");
    EXPECT_FALSE(fusionarParcelas(conjunto, 1, 0).cambiada);
}

// Zero, out-of-range, negative and fractional numbers, equal numbers and the pair 2,1 are refused
// with a message and leave order and recintos untouched.
TEST(Fusion, RechazaNumerosFueraDelConjuntoSinCambiarNada) {
    struct Caso {
        double p1;
        double p2;
    };
    const Caso casos[] = {{0, 2}, {4, 2}, {-1, 2}, {1.5, 2}, {1, 4},
                          {1, 1}, {2, 2}, {2, 1},  {1, -2},  {3, 2.5}};
    for (const Caso& caso : casos) {
        ConjuntoParcelas conjunto = conjuntoDe(3);
        const ResultadoFusion resultado = fusionarParcelas(conjunto, caso.p1, caso.p2);
        EXPECT_FALSE(resultado.cambiada) << caso.p1 << "," << caso.p2;
        EXPECT_FALSE(resultado.mensaje.empty()) << caso.p1 << "," << caso.p2;
        EXPECT_EQ(nombres(conjunto), "ABC");
        EXPECT_TRUE(conjunto.parcela(1).recintos.empty());
    }
}

// A first parcel already at MAX_RECINTOS, or a second one with more than MAX_PUNTOS_RECINTO
// points, is refused and both parcels stay. Exactly MAX_PUNTOS_RECINTO points still fuse.
TEST(Fusion, RechazaLoQueNoCabeEnUnRecinto) {
    ConjuntoParcelas llena = conjuntoDe(2);
    llena.parcela(1).recintos.resize(MAX_RECINTOS);
    EXPECT_EQ(fusionarParcelas(llena, 1, 2).mensaje,
              "La parcela 1 ya tiene 10 recintos, el máximo que admite");
    EXPECT_EQ(llena.numParcelas(), 2);

    ConjuntoParcelas grande = conjuntoDe(2, MAX_PUNTOS_RECINTO + 1);
    EXPECT_EQ(fusionarParcelas(grande, 1, 2).mensaje,
              "La parcela 2 tiene más de 2000 puntos, el máximo de un recinto");
    EXPECT_EQ(grande.numParcelas(), 2);
    ConjuntoParcelas justa = conjuntoDe(2, MAX_PUNTOS_RECINTO);
    EXPECT_TRUE(fusionarParcelas(justa, 1, 2).fusionada);
}
