#include "gml/validacion_esquema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace trazalia {
namespace {

const std::filesystem::path KIT = std::filesystem::path(TRAZALIA_VALIDACION) / "schemas";
const std::filesystem::path GML = std::filesystem::path(TRAZALIA_FIXTURES) / "gml";

std::string leer(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class ValidacionEsquema : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(roto_); }

    std::filesystem::path escribir(const std::string& texto) {
        std::ofstream(roto_, std::ios::binary) << texto;
        return roto_;
    }

    std::filesystem::path roto_ = std::filesystem::temp_directory_path() /
                                  ("validacion_" + std::to_string(::getpid()) + ".gml");
};

TEST_F(ValidacionEsquema, LosFicherosDeReferenciaSonValidos) {
    EXPECT_EQ(validarConEsquema(GML / "parcela_isla_recinto.gml", KIT, EsquemaGml::ParcelaEntrega),
              std::nullopt);
    EXPECT_EQ(validarConEsquema(GML / "parcela_isla_recinto_wfs.gml", KIT, EsquemaGml::ParcelaWfs),
              std::nullopt);
}

// An element the schema does not know: the message names its line.
TEST_F(ValidacionEsquema, UnFicheroQueNoCumpleDiceLaLinea) {
    std::string texto = leer(GML / "parcela_isla_recinto.gml");
    for (std::size_t p = texto.find("cp:beginLifespanVersion"); p != std::string::npos;
         p = texto.find("cp:beginLifespanVersion", p))
        texto.replace(p, 23, "cp:comienzoDeLaVersion");
    const std::optional<std::string> fallo =
        validarConEsquema(escribir(texto), KIT, EsquemaGml::ParcelaEntrega);
    ASSERT_TRUE(fallo);
    EXPECT_TRUE(fallo->starts_with("línea ")) << *fallo;
}

TEST_F(ValidacionEsquema, SinKitNiXmlSeDiceQuePasa) {
    EXPECT_TRUE(validarConEsquema(escribir("no es XML"), KIT, EsquemaGml::ParcelaEntrega));
    EXPECT_TRUE(validarConEsquema(GML / "parcela_isla_recinto.gml", "/no/existe",
                                  EsquemaGml::ParcelaEntrega));
    const std::filesystem::path carpetas[] = {"/no/existe", KIT.parent_path()};
    EXPECT_EQ(buscarEsquemas(carpetas), std::nullopt);
}

} // namespace
} // namespace trazalia
