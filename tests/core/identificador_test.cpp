/*
 * Checks esCaracterProhibidoIdentificativo against a fixed list of 32 characters it must reject
 * and a sample of characters it must accept.
 */
#include "model/identificador.h"

#include <gtest/gtest.h>

#include <string>

using trazalia::esCaracterProhibidoIdentificativo;

TEST(Identificador, TheThirtyTwoForbiddenCharacters) {
    const std::u32string prohibidos = U"/,*ñ!¡?¿\\<>;:Ç+ªºáéíóúÁÉÍÓÚàèìòù";
    // Checks the literal itself, so a dropped or doubled character cannot slip past the loop.
    ASSERT_EQ(prohibidos.size(), 32u);
    for (char32_t c : prohibidos)
        EXPECT_TRUE(esCaracterProhibidoIdentificativo(c)) << static_cast<unsigned>(c);
}

TEST(Identificador, CapitalsAndOtherLettersAreAllowed) {
    for (char32_t c : std::u32string(U"Ñçü -.aZ09_()Èü"))
        EXPECT_FALSE(esCaracterProhibidoIdentificativo(c)) << static_cast<unsigned>(c);
}
