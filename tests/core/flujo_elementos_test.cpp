#include "import/flujo_elementos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trazalia {
namespace {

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

} // namespace
} // namespace trazalia
