/*
 * Tests FlujoElementos, which yields the items of a text one at a time. It splits them by a
 * separator (a comma unless another is given) and by line breaks, and handles quoted items.
 * Besides the items themselves, the tests check that terminado agrees with what siguiente returns,
 * the offset where each item starts, and whether it opens its line. They also check saltarLinea,
 * which moves reading to the start of the line after the one holding a given offset.
 */
#include "import/flujo_elementos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trazalia {
namespace {

// Asking terminado before each siguiente checks that it foretells the end: it must be true exactly
// when siguiente returns nothing.
std::vector<std::string> todosLosElementos(std::string_view texto) {
    FlujoElementos flujo(texto);
    std::vector<std::string> elementos;
    while (true) {
        const bool terminado = flujo.terminado();
        const auto elemento = flujo.siguiente();
        EXPECT_EQ(terminado, !elemento.has_value()) << "tras " << elementos.size();
        if (!elemento)
            return elementos;
        elementos.emplace_back(*elemento);
    }
}

TEST(FlujoElementos, SeparaPorComasYSaltosDeLinea) {
    using V = std::vector<std::string>;
    // CR, LF and CRLF each end a line, and blank lines give no items. Leading spaces and tabs are
    // dropped, but trailing spaces and inner tabs stay. An empty item between two separators is
    // kept, yet a separator that closes a line or the text adds none.
    const struct {
        std::string texto;
        V esperado;
    } casos[] = {
        {"", {}},
        {"a,b\r\nc", {"a", "b", "c"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"a\r\r\nb", {"a", "b"}},
        {"a\r\n\r\n\n\rb\r\n\r\n", {"a", "b"}},
        {"\r\n\r\n", {}},
        {"   \r\n\t \r\nb", {"b"}},
        {"   ", {}},
        {"  a,\t b", {"a", "b"}},
        {"a b ,c", {"a b ", "c"}},
        {"a\tb", {"a\tb"}},
        {"a,,b", {"a", "", "b"}},
        {"a,\r\nb", {"a", "b"}},
        {"a,  \r\nb", {"a", "b"}},
        {"a,", {"a"}},
        {"ab\"c,d", {"ab\"c", "d"}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(todosLosElementos(caso.texto), caso.esperado) << caso.texto;
}

TEST(FlujoElementos, LasComillasEncierranComasYSaltos) {
    using V = std::vector<std::string>;
    // A quoted item keeps separators, line breaks and spaces. Text after the closing quote, up to
    // the separator, is dropped. An unclosed quote takes the rest of the text, and a lone quote
    // gives one empty item.
    const struct {
        std::string texto;
        V esperado;
    } casos[] = {
        {"\"V1, esquina NE\",235401.171", {"V1, esquina NE", "235401.171"}},
        {"  \"x\",y", {"x", "y"}},
        {"\" a \"", {" a "}},
        {"\"\",b", {"", "b"}},
        {"\"a\"resto ignorado,b", {"a", "b"}},
        {"\"a\r\nb\",c", {"a\r\nb", "c"}},
        {"\"sin cerrar, a\r\nb", {"sin cerrar, a\r\nb"}},
        {"\"a\"\r\n\"b\"", {"a", "b"}},
        {"\"", {""}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(todosLosElementos(caso.texto), caso.esperado) << caso.texto;
}

// Files written with a decimal comma separate their items with ';'.
TEST(FlujoElementos, ElSeparadorPuedeSerPuntoYComa) {
    // With ';' as separator, the comma stays inside the numbers, the space after a separator is
    // dropped, and the closing ';' adds no item.
    FlujoElementos flujo("\"P 1; norte\";441143,768; 4090054,38\r\n2;", ';');
    std::vector<std::string> elementos;
    while (const auto elemento = flujo.siguiente())
        elementos.emplace_back(*elemento);
    EXPECT_EQ(elementos, (std::vector<std::string>{"P 1; norte", "441143,768", "4090054,38", "2"}));
}

// Where each item starts, and whether it is the first of its line, as the point reader needs
// them to name lines and to tell points that stand alone on theirs.
TEST(FlujoElementos, SabeDondeEmpiezaCadaElementoYSiAbreSuLinea) {
    // Offsets count from the start of the text. c begins at 7 after its two spaces, and a quoted
    // item begins at its opening quote (9). \r\r counts as two breaks, so g at 18 opens a line,
    // while f, which follows the quoted item that spans a break, does not.
    const std::string_view texto = "a,b\r\n  c\n\"d\ne\",f\r\rg";
    const struct {
        const char* elemento;
        std::size_t inicio;
        bool primero;
    } esperados[] = {{"a", 0, true},    {"b", 2, false},  {"c", 7, true},
                     {"d\ne", 9, true}, {"f", 15, false}, {"g", 18, true}};
    FlujoElementos flujo(texto);
    for (const auto& esperado : esperados) {
        const auto elemento = flujo.siguiente();
        ASSERT_TRUE(elemento);
        EXPECT_EQ(*elemento, esperado.elemento);
        EXPECT_EQ(flujo.inicioUltimo(), esperado.inicio) << esperado.elemento;
        EXPECT_EQ(flujo.primeroDeLinea(), esperado.primero) << esperado.elemento;
    }
}

// A header is skipped whole, from wherever the reading stands: still on its line, or already on
// the next one when the header was shorter than a point.
TEST(FlujoElementos, SaltarLineaSigueEnLaSiguiente) {
    FlujoElementos enLaLinea("X,Y,Z,C\r\n1,2");
    enLaLinea.siguiente();
    enLaLinea.saltarLinea(enLaLinea.inicioUltimo());
    EXPECT_EQ(enLaLinea.siguiente(), "1");
    EXPECT_TRUE(enLaLinea.primeroDeLinea());

    FlujoElementos pasada("X,Y\n1,2,3\n4");
    for (int k = 0; k < 3; ++k)
        pasada.siguiente();
    // Offset 0 lies on the header line, so reading goes back to the start of the next line even
    // though 1 was already read.
    pasada.saltarLinea(0);
    EXPECT_EQ(pasada.siguiente(), "1");

    FlujoElementos ultima("a b c");
    ultima.siguiente();
    // With no line after the one holding the offset, the stream ends.
    ultima.saltarLinea(0);
    EXPECT_TRUE(ultima.terminado());
}

} // namespace
} // namespace trazalia
