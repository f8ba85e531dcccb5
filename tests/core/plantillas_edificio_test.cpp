/*
 * Tests the building GML templates and the writer that uses them. lineasPlantilla turns a template
 * into items, and the shipped templates must have the lines and placeholders the writer relies on.
 * A fixture copies the shipped templates into a fresh temporary folder for each test and builds a
 * one-parcel set. It then calls generarGmlEdificio with a list of template folders and an output
 * path without extension. Missing templates, refusals and failed writes must leave any earlier
 * file untouched.
 */
#include "gml/gml_edificio.h"
#include "gml/plantillas_edificio.h"
#include "support/avisos.h"

#include "io/fichero_atomico.h"
#include "support/parcelas_gml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace trazalia {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::SizeIs;
using V = std::vector<std::string>;

const fs::path SHIPPED = TRAZALIA_SHIPPED;
const char* const TODAS[] = {PLANTILLA_CABECERA, PLANTILLA_CUERPO_ARRIBA, PLANTILLA_CUERPO_ABAJO,
                             PLANTILLA_PIE};

TEST(PlantillasEdificio, LinesAreReadAsItemsAndComeBackInUtf8) {
    // CR LF ends an item, blank lines are dropped and leading blanks go. The single byte F1 comes
    // back as the UTF-8 ñ.
    EXPECT_THAT(lineasPlantilla("<a>\r\n   <b c=\"1\">\r\n\r\n\t<!--Sue\xF1o-->\r\n</a>"),
                ElementsAre("<a>", "<b c=\"1\">", "<!--Sueño-->", "</a>"));
    // A comma also ends an item, even inside a tag.
    EXPECT_THAT(lineasPlantilla("<a x=\"1\",y>"), ElementsAre("<a x=\"1\"", "y>"));
    EXPECT_THAT(lineasPlantilla(""), SizeIs(0));
}

// What the writer counts on: one XML line per text line, CR LF ends, no comma and no leading
// quote to split or swallow a line, the placeholder lines where the writer puts its own.
TEST(PlantillasEdificio, TheShippedTemplatesHaveTheLinesTheWriterExpects) {
    const struct {
        const char* nombre;
        std::size_t lineas;
        std::vector<std::size_t> reservadas;
    } casos[] = {
        {PLANTILLA_CABECERA, 4, {3}},
        {PLANTILLA_CUERPO_ARRIBA, 25, {4, 7, 8, 14, 15, 21}},
        {PLANTILLA_CUERPO_ABAJO, 24, {8, 13, 14, 15, 16, 17, 18, 20, 21, 22}},
    };
    for (const auto& caso : casos) {
        const std::string contenido = leerFichero(SHIPPED / caso.nombre).value_or("");
        const V lineas = lineasPlantilla(contenido);
        ASSERT_THAT(lineas, SizeIs(caso.lineas)) << caso.nombre;
        // Reading must not change the lines: the items equal the file's CR LF lines, so nothing
        // was split, dropped or trimmed.
        EXPECT_EQ(prueba::lineasCrLf(contenido), lineas) << caso.nombre;
        for (std::size_t k = 1; k <= lineas.size(); ++k) {
            const bool reservada = std::find(caso.reservadas.begin(), caso.reservadas.end(), k) !=
                                   caso.reservadas.end();
            // A line is a placeholder exactly when it begins with [reservada, and positions count
            // from 1.
            EXPECT_EQ(lineas[k - 1].starts_with("[reservada"), reservada)
                << caso.nombre << " line " << k;
        }
    }
    const V cabecera = lineasPlantilla(leerFichero(SHIPPED / PLANTILLA_CABECERA).value_or(""));
    ASSERT_THAT(cabecera, SizeIs(4));
    EXPECT_EQ(cabecera[0], R"(<?xml version="1.0" encoding="utf-8"?>)");
    EXPECT_TRUE(cabecera[3].starts_with("<gml:FeatureCollection ")) << cabecera[3];
    // The foot template only has to exist.
    EXPECT_TRUE(fs::is_regular_file(SHIPPED / PLANTILLA_PIE));
}

class GenerarGmlEdificio : public testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name give each test its own folder, and anything left from
        // an earlier run is removed first.
        carpeta_ = fs::temp_directory_path() /
                   ("trazalia-edificio-" +
                    std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        plantillas_ = carpeta_ / "programa";
        // Templates are looked up in these folders in order, and tests may append more.
        carpetas_ = {plantillas_};
        fs::create_directories(plantillas_);
        for (const char* nombre : TODAS) {
            fs::copy_file(SHIPPED / nombre, plantillas_ / nombre);
        }
        Parcela parcela =
            prueba::parcelaLocal("FINCA1", prueba::rectangulo(440005, 4474005, 12, 10));
        parcela.edificio.condicion = "functional";
        conjunto_ = prueba::conjuntoDe({parcela});
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    Resultado generar(const std::string& sistema = "ETRS89 HUSO 30") {
        return generarGmlEdificio(conjunto_, sistema, OpcionesGml{}, carpetas_,
                                  carpeta_ / "edificio");
    }

    // What the same templates, read apart, make of the document.
    std::string esperado() {
        V avisos;
        // A pool reads a different set of templates, so the flag goes along.
        const PlantillasEdificio leidas =
            leerPlantillasEdificio(carpetas_, conjunto_.actual().edificio.esPiscina == 1, avisos);
        EXPECT_THAT(avisos, SizeIs(0));
        return gmlEdificio(conjunto_, "ETRS89 HUSO 30", OpcionesGml{}, leidas).texto;
    }

    // The writer adds the .Gml extension to the path it is given.
    fs::path salida() const { return carpeta_ / "edificio.Gml"; }

    fs::path carpeta_;
    fs::path plantillas_;
    std::vector<fs::path> carpetas_;
    ConjuntoParcelas conjunto_;
};

TEST_F(GenerarGmlEdificio, WritesTheFileWithAGmlExtensionAndSaysSo) {
    const Resultado resultado = generar();
    EXPECT_TRUE(resultado.hecho);
    EXPECT_THAT(textos(resultado.avisos), ElementsAre("GML edificio creado"));
    const std::string escrito = leerFichero(salida()).value_or("");
    EXPECT_EQ(escrito, esperado());
    EXPECT_TRUE(escrito.starts_with("<?xml")) << "no byte-order mark";
}

TEST_F(GenerarGmlEdificio, AMissingTemplateIsReportedAndNothingIsWritten) {
    for (const char* nombre : TODAS) {
        // Each pass starts with an earlier file in place, which a failed run must leave as it is.
        ASSERT_TRUE(escribirFicheroAtomico(salida(), "anterior"));
        // The template is moved out of the searched folder rather than deleted, so only one is
        // missing per pass and it can be put back.
        fs::rename(plantillas_ / nombre, carpeta_ / nombre);
        const Resultado resultado = generar();
        EXPECT_FALSE(resultado.hecho) << nombre;
        EXPECT_THAT(textos(resultado.avisos),
                    ElementsAre("Error. No se ha encontrado el archivo " + std::string(nombre) +
                                ". Fichero incompleto"));
        EXPECT_EQ(leerFichero(salida()), "anterior") << nombre;
        fs::rename(carpeta_ / nombre, plantillas_ / nombre);
    }
}

TEST_F(GenerarGmlEdificio, EveryMissingTemplateIsReportedInReadingOrder) {
    fs::remove(plantillas_ / PLANTILLA_PIE);
    fs::remove(plantillas_ / PLANTILLA_CUERPO_ARRIBA);
    fs::remove(plantillas_ / PLANTILLA_CABECERA);
    // A folder with the header template's name does not count as that template.
    fs::create_directory(plantillas_ / PLANTILLA_CABECERA); // a folder is no template
    // Messages follow reading order, not the order of removal. The lower body is still present, so
    // it is not reported.
    EXPECT_THAT(textos(generar().avisos), ElementsAre(mensajePlantillaAusente("Cabezerae.Txt"),
                                                      mensajePlantillaAusente("CuerpoUpe.Txt"),
                                                      mensajePlantillaAusente("Pie.Txt")));
    EXPECT_FALSE(fs::exists(salida()));
}

TEST_F(GenerarGmlEdificio, APoolNeedsOnlyTheHeaderTemplate) {
    conjunto_.actual().edificio.esPiscina = 1;
    for (const char* nombre : {PLANTILLA_CUERPO_ARRIBA, PLANTILLA_CUERPO_ABAJO, PLANTILLA_PIE}) {
        fs::remove(plantillas_ / nombre);
    }
    const Resultado resultado = generar();
    EXPECT_TRUE(resultado.hecho);
    EXPECT_THAT(textos(resultado.avisos), ElementsAre(MENSAJE_GML_EDIFICIO_CREADO));
    EXPECT_EQ(leerFichero(salida()), esperado());
}

TEST_F(GenerarGmlEdificio, EachTemplateIsTakenFromTheFirstFolderThatHoldsIt) {
    const fs::path compartida = carpeta_ / "share";
    fs::create_directories(compartida);
    fs::rename(plantillas_ / PLANTILLA_CUERPO_ABAJO, compartida / PLANTILLA_CUERPO_ABAJO);
    // The header in the later folder is ignored, because the first folder still holds one.
    ASSERT_TRUE(escribirFicheroAtomico(compartida / PLANTILLA_CABECERA, "<otra/>\r\n"));
    carpetas_.push_back(compartida);
    EXPECT_TRUE(generar().hecho);
    const V lineas = prueba::lineasCrLf(leerFichero(salida()).value_or(""));
    ASSERT_THAT(lineas, SizeIs(testing::Gt(3u)));
    // The shipped declaration shows the first folder won, and the full document shows the lower
    // body was found in the second folder.
    EXPECT_EQ(lineas[0], R"(<?xml version="1.0" encoding="utf-8"?>)");
    EXPECT_EQ(lineas[lineas.size() - 2], "</gml:featureMember>");
}

TEST_F(GenerarGmlEdificio, ARefusalWritesNothing) {
    ASSERT_TRUE(escribirFicheroAtomico(salida(), "anterior"));
    // A refused zone gives one message naming it, and the earlier file stays.
    const Resultado resultado = generar("ETRS89 HUSO 32");
    EXPECT_FALSE(resultado.hecho);
    ASSERT_THAT(textos(resultado.avisos), SizeIs(1));
    EXPECT_THAT(textos(resultado.avisos)[0], testing::HasSubstr("ETRS89 HUSO 32"));
    EXPECT_EQ(leerFichero(salida()), "anterior");
}

TEST_F(GenerarGmlEdificio, AFailedWriteKeepsTheEarlierFileAndReportsAnError) {
    // A non-empty folder holds the output name, so the file cannot take its place.
    fs::create_directories(salida() / "dentro"); // a folder holds the name
    Resultado resultado = generar();
    EXPECT_FALSE(resultado.hecho);
    ASSERT_THAT(textos(resultado.avisos), SizeIs(1));
    EXPECT_TRUE(textos(resultado.avisos)[0].starts_with("Error. ")) << textos(resultado.avisos)[0];
    EXPECT_TRUE(fs::is_directory(salida() / "dentro"));

    // An output inside a folder that does not exist fails the same way.
    resultado = generarGmlEdificio(conjunto_, "ETRS89 HUSO 30", OpcionesGml{}, carpetas_,
                                   carpeta_ / "no-existe" / "edificio");
    EXPECT_FALSE(resultado.hecho);
    ASSERT_THAT(textos(resultado.avisos), SizeIs(1));
    EXPECT_TRUE(textos(resultado.avisos)[0].starts_with("Error. ")) << textos(resultado.avisos)[0];
}

} // namespace
} // namespace trazalia
