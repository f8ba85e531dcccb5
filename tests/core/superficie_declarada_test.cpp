/*
 * Checks the tolerance between a declared and a computed area, the strict comparison against that
 * tolerance, and how a typed area is rounded.
 */
#include "edicion/superficie_declarada.h"

#include <gtest/gtest.h>

using namespace trazalia;

TEST(SuperficieDeclarada, ToleranciaUnMetroA10YUnoMasCada19998) {
    // The tolerance is 1 at 10 m2 and grows by 1 every 19998 m2: at 1000 it is 1 + 990/19998,
    // about 1.0495.
    EXPECT_NEAR(toleranciaSuperficie(10), 1.0, 1e-12);
    EXPECT_NEAR(toleranciaSuperficie(10 + 19998), 2.0, 1e-12);
    EXPECT_NEAR(toleranciaSuperficie(1000), 1.0495, 1e-4);
}

TEST(SuperficieDeclarada, AceptaSoloDentroDeLaToleranciaEstricta) {
    struct Caso {
        double calculada;
        float declarada;
        bool aceptada;
    };
    // At 1000 the tolerance is about 1.0495 and at 100000 it is exactly 6; a difference of 6 there
    // is refused, so the bound is strict.
    const Caso casos[] = {
        {1000, 999, true},       {1000, 1000, true},       {1000, 1001, true},
        {1000, 998, false},      {1000, 1002, false},      {100000, 100005, true},
        {100000, 100006, false}, {100000, 99994, false},   {100000, 99995, true},
        {1000.4, 999.4f, true},  {1000.4, 1001.5f, false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(superficieDeclaradaAceptada(caso.declarada, caso.calculada), caso.aceptada)
            << caso.calculada << " / " << caso.declarada;
}

TEST(SuperficieDeclarada, RedondeaAEnterosOADosDecimalesConMitadesAlPar) {
    // Halves go to the even neighbour, in whole units or at two decimals: 1000.5 becomes 1000 and
    // 1001.5 becomes 1002.
    EXPECT_EQ(redondearSuperficieDeclarada(1000.5f, true), 1000.0f);
    EXPECT_EQ(redondearSuperficieDeclarada(1001.5f, true), 1002.0f);
    EXPECT_EQ(redondearSuperficieDeclarada(999.4f, true), 999.0f);
    EXPECT_EQ(redondearSuperficieDeclarada(1234.567f, false), 1234.57f);
    EXPECT_EQ(redondearSuperficieDeclarada(2.675f, false), 2.68f); // a half as typed
    EXPECT_EQ(redondearSuperficieDeclarada(-3.4f, true), -3.0f);
}
