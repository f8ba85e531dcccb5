/*
 * Tests the GML schema check, both on a written file and piece by piece while the text is being
 * produced. validarConEsquema returns nullopt when the file passes, or a message otherwise.
 * ValidacionEnParalelo takes the text through repeated anadir calls and gives the same kind of
 * answer from terminar. The fixture writes each test text to one temporary path and deletes it
 * after every test. The tests expect a missing kit or non-XML text to yield a message rather than
 * nullopt, and expect piecewise results to equal the file check exactly.
 */
#include "gml/validacion_esquema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace trazalia {
namespace {

// Both roots come from TRAZALIA_VALIDACION and TRAZALIA_FIXTURES, which must be defined when this
// test is compiled.
const std::filesystem::path KIT = std::filesystem::path(TRAZALIA_VALIDACION) / "schemas";
const std::filesystem::path GML = std::filesystem::path(TRAZALIA_FIXTURES) / "gml";

// Reads the whole file byte for byte; a file that cannot be opened yields an empty string.
std::string leer(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class ValidacionEsquema : public testing::Test {
protected:
    // A path that was never written is not an error for std::filesystem::remove, so tests that
    // never call escribir still tear down cleanly.
    void TearDown() override { std::filesystem::remove(roto_); }

    // Each call overwrites the same path. The temporary stream is closed at the end of the
    // statement, so the file is complete before the path is returned.
    std::filesystem::path escribir(const std::string& texto) {
        std::ofstream(roto_, std::ios::binary) << texto;
        return roto_;
    }

    // The process id in the name keeps test processes that run at the same time from sharing one
    // file.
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
    // Both the opening and the closing tags are renamed. The search resumes at p, and the
    // replacement does not contain the searched name, so the loop ends. 23 is the length of the
    // old name.
    for (std::size_t p = texto.find("cp:beginLifespanVersion"); p != std::string::npos;
         p = texto.find("cp:beginLifespanVersion", p))
        texto.replace(p, 23, "cp:comienzoDeLaVersion");
    const std::optional<std::string> fallo =
        validarConEsquema(escribir(texto), KIT, EsquemaGml::ParcelaEntrega);
    ASSERT_TRUE(fallo);
    EXPECT_TRUE(fallo->starts_with("línea ")) << *fallo;
}

TEST_F(ValidacionEsquema, SinKitNiXmlSeDiceQuePasa) {
    // Non-XML text and a kit folder that does not exist must both produce a message, never
    // nullopt.
    EXPECT_TRUE(validarConEsquema(escribir("no es XML"), KIT, EsquemaGml::ParcelaEntrega));
    EXPECT_TRUE(validarConEsquema(GML / "parcela_isla_recinto.gml", "/no/existe",
                                  EsquemaGml::ParcelaEntrega));
    // The kit's parent folder is a candidate, not the kit folder itself, and the test expects no
    // schema folder to be found.
    const std::filesystem::path carpetas[] = {"/no/existe", KIT.parent_path()};
    EXPECT_EQ(buscarEsquemas(carpetas), std::nullopt);
}

// The check made while the text is being made, in pieces of any size, answers as the check of
// the written file does: the same valid files, and the same first problem of a faulty one.
std::optional<std::string> validarPorTrozos(std::string_view texto, std::size_t trozo,
                                            EsquemaGml esquema,
                                            const std::filesystem::path& kit = KIT) {
    // The order is fixed: build, add every piece, then call terminar once.
    ValidacionEnParalelo validacion(kit, esquema);
    // The last piece may be shorter: for example, a 250-byte text in pieces of 97 is split as 97,
    // 97 and 56, because substr stops at the end of the view.
    for (std::size_t p = 0; p < texto.size(); p += trozo)
        validacion.anadir(texto.substr(p, trozo));
    return validacion.terminar();
}

TEST_F(ValidacionEsquema, PorTrozosAlHacerseDaLoMismoQueElFicheroEscrito) {
    std::string conElementoAjeno = leer(GML / "parcela_isla_recinto.gml");
    // 11 is the length of "<cp:label/>". Only its first occurrence is replaced, and the fixture
    // must contain it, or replace throws.
    conElementoAjeno.replace(conElementoAjeno.find("<cp:label/>"), 11, "<cp:etiqueta/>");
    const struct {
        std::string texto;
        EsquemaGml esquema;
    } casos[] = {
        {leer(GML / "parcela_isla_recinto.gml"), EsquemaGml::ParcelaEntrega},
        {leer(GML / "parcela_isla_recinto_wfs.gml"), EsquemaGml::ParcelaWfs},
        {leer(GML / "parcela_isla_recinto_wfs.gml"), EsquemaGml::ParcelaEntrega},
        {conElementoAjeno, EsquemaGml::ParcelaEntrega},
        {"no es XML", EsquemaGml::ParcelaEntrega},
        {leer(GML / "parcela_isla_recinto.gml").substr(0, 3000), EsquemaGml::ParcelaEntrega},
    };
    for (const auto& caso : casos) {
        const std::optional<std::string> esperado =
            validarConEsquema(escribir(caso.texto), KIT, caso.esquema);
        // A piece size of 1 splits every tag, 97 rarely divides the text evenly, and the full size
        // sends everything in one piece.
        for (const std::size_t trozo : {std::size_t{1}, std::size_t{97}, caso.texto.size()})
            EXPECT_EQ(validarPorTrozos(caso.texto, trozo, caso.esquema), esperado)
                << caso.texto.substr(0, 60) << " en trozos de " << trozo;
    }
}

TEST_F(ValidacionEsquema, PorTrozosSinKitSeDiceQuePasa) {
    const std::string texto = leer(GML / "parcela_isla_recinto.gml");
    // With no kit, the piecewise check must also answer with a message.
    EXPECT_TRUE(validarPorTrozos(texto, 4096, EsquemaGml::ParcelaEntrega, "/no/existe"));
}

} // namespace
} // namespace trazalia
