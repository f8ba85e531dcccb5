/*
 * Checks TextoColumnas, which lays out text in 1-based columns using tabs, zones, numbers and line
 * ends. Each case builds a line through chained calls and checks both the text and the column
 * where the next item would start. Line ends are CR LF unless the constructor is given another
 * one.
 */
#include "model/texto_columnas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trazalia;

namespace {

using Colocar = std::function<void(TextoColumnas&)>;

TEST(TextoColumnas, ColocaCadaElementoEnSuColumna) {
    // tab(3) from column 1 adds two blanks; a tab to the current column does nothing, one to a
    // column already passed starts a new line first, and one below 1 does nothing. zona moves to
    // the next of columns 1, 15, 29, 43 strictly after the current one, so from column 15 it goes
    // on to 29. numero writes a blank or a minus, the number without a leading zero, then one
    // blank.
    const struct {
        const char* caso;
        Colocar colocar;
        const char* esperado;
        int columna;
    } casos[] = {
        {"tab", [](auto& t) { t.tab(3).texto("ab"); }, "  ab", 5},
        {"tab a la columna actual", [](auto& t) { t.texto("ab").tab(3); }, "ab", 3},
        {"tab por debajo de 1", [](auto& t) { t.tab(0).texto("a").finLinea().tab(-4).texto("b"); },
         "a\r\nb", 2},
        {"tab ya pasado", [](auto& t) { t.texto("abcdef").tab(3).texto("x"); }, "abcdef\r\n  x", 4},
        {"zona en linea vacia", [](auto& t) { t.zona().texto("x"); }, "              x", 16},
        {"zona tras 5", [](auto& t) { t.texto("12345").zona(); }, "12345         ", 15},
        {"zona tras 13", [](auto& t) { t.texto("1234567890123").zona(); }, "1234567890123 ", 15},
        // An item ending in the last column before a zone does not touch the next one.
        {"zona tras 14", [](auto& t) { t.texto("12345678901234").zona().texto("x"); },
         "12345678901234"
         "              "
         "x",
         30},
        {"zona tras 27", [](auto& t) { t.tab(15).texto("1234567890123").zona(); },
         "              1234567890123 ", 29},
        {"zona tras 28", [](auto& t) { t.tab(15).texto("12345678901234").zona(); },
         "              "
         "12345678901234"
         "              ",
         43},
        {"numero positivo", [](auto& t) { t.numero(5).texto("|"); }, " 5 |", 5},
        {"numero negativo", [](auto& t) { t.numero(-2.5).texto("|"); }, "-2.5 |", 7},
        {"numero con decimales", [](auto& t) { t.numero(0.2).texto("|"); }, " .2 |", 6},
        // Columns count characters: the line keeps them once written in Windows-1252.
        {"letras", [](auto& t) { t.texto("Ñº€").zona().texto("x"); }, "Ñº€           x", 16},
        {"fin de linea", [](auto& t) { t.texto("ab").finLinea(); }, "ab\r\n", 1},
    };
    for (const auto& caso : casos) {
        TextoColumnas texto;
        caso.colocar(texto);
        // Both the text and the column are checked, since a wrong column would only show up in a
        // later item.
        EXPECT_EQ(texto.contenido(), caso.esperado) << caso.caso;
        EXPECT_EQ(texto.columna(), caso.columna) << caso.caso;
    }
}

TEST(TextoColumnas, ElFinDeLineaEsElPedido) {
    // "abc" has passed column 2, so the tab starts a new line with the requested "\n" and adds one
    // blank.
    TextoColumnas texto("\n");
    texto.texto("abc").tab(2).texto("d").finLinea();
    EXPECT_EQ(texto.contenido(), "abc\n d\n");
}

TEST(TextoColumnas, AnchoCuentaCaracteres) {
    // anchoTexto counts UTF-8 characters, not bytes: "Mojónº€" is 7 wide though it takes more
    // bytes.
    EXPECT_EQ(anchoTexto(""), 0);
    EXPECT_EQ(anchoTexto(" 12"), 3);
    EXPECT_EQ(anchoTexto("Mojónº€"), 7);
}

} // namespace
