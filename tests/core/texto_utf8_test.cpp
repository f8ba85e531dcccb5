#include "model/texto_utf8.h"

#include <gtest/gtest.h>

using namespace trazalia;

TEST(TextoUtf8, CharactersAreCountedAndFoundWhateverTheirBytes) {
    struct Caso {
        std::string_view texto;
        std::size_t caracteres;
        std::size_t posicion;
        std::size_t byte;
    };
    const Caso casos[] = {
        {"", 0, 0, 0},      {"abc", 3, 1, 1}, {"Nº 12", 5, 2, 3}, // "º" takes two bytes
        {"año€x", 5, 4, 7},                                       // "€" takes three
        {"a𝄞b", 3, 2, 5}, // a character beyond the first plane takes four
        {"ñ", 1, 1, 2},   // past the last character: the end of the text
        {"abc", 3, 9, 3},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(cuentaCaracteres(caso.texto), caso.caracteres) << caso.texto;
        EXPECT_EQ(byteDeCaracter(caso.texto, caso.posicion), caso.byte) << caso.texto;
    }
}
