/*
 * Tests XML escaping, timestamp text and the GML save, which writes through the atomic write and
 * reports back with a Resultado. The fixture gives each test its own empty folder under the system
 * temporary directory and removes it afterwards. `escribirGml` adds ".Gml" to the path it is
 * given. Its message is either the one passed in or "Error. " followed by the cause of the
 * failure.
 */
#include "gml/escape_xml.h"
#include "gml/escritura_gml.h"
#include "gml/gml_parcela.h"
#include "gml/marca_tiempo.h"
#include "io/fichero_atomico.h"
#include "support/avisos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace trazalia;
namespace fs = std::filesystem;

// The cases cover empty input giving empty output, non-ASCII letters passing unchanged, all five
// markup characters, and "&amp;" becoming "&amp;amp;". The last one shows that an entity already
// in the text is escaped again, so escaping twice is not the same as escaping once.
TEST(EscaparXml, TheFiveMarkupCharactersBecomeEntitiesAndTheRestPasses) {
    struct Caso {
        const char* texto;
        const char* escapado;
    };
    for (const Caso& caso : {Caso{"", ""}, Caso{"Ñandú 1-2.b", "Ñandú 1-2.b"},
                             Caso{R"(a&b<c>d"e'f)", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
                             Caso{"&amp;", "&amp;amp;"}, Caso{"<<", "&lt;&lt;"}}) {
        EXPECT_EQ(escaparXml(caso.texto), caso.escapado);
    }
}

// The fields go year, month, day, hour, minute, second. Each part after the year is padded to two
// digits, and no zone suffix is added.
TEST(MarcaTiempo, DateAndTimeAreZeroPaddedWithoutZone) {
    EXPECT_EQ(textoMarcaTiempo({2024, 3, 5, 9, 7, 3}), "2024-03-05T09:07:03");
    EXPECT_EQ(textoMarcaTiempo({1999, 12, 31, 23, 59, 59}), "1999-12-31T23:59:59");
    EXPECT_EQ(textoMarcaTiempo({2030, 1, 1, 0, 0, 0}), "2030-01-01T00:00:00");
}

namespace {

class EscrituraGml : public testing::Test {
protected:
    void SetUp() override {
        // The random seed plus the test name give each test its own folder. The remove_all first
        // clears a folder left by a run that stopped before TearDown.
        carpeta_ =
            fs::temp_directory_path() /
            ("trazalia-gml-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // The names are sorted, so comparing against an expected vector does not depend on the order
    // the directory lists its entries.
    std::vector<std::string> ficheros() const {
        std::vector<std::string> nombres;
        for (const auto& entrada : fs::directory_iterator(carpeta_)) {
            nombres.push_back(entrada.path().filename().string());
        }
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    fs::path carpeta_;
};

} // namespace

TEST_F(EscrituraGml, WritesThePathWithGmlAddedAndReplacesAnEarlierFileWhole) {
    const std::string texto = "<a>\r\nÑ\r\n";
    // The earlier file is 5000 bytes, far longer than the new text. Reading back exactly `texto`
    // therefore proves the file is replaced whole, with no tail of the old content left.
    ASSERT_TRUE(escribirFicheroAtomico(carpeta_ / "linde.Gml", std::string(5000, 'x')));
    const Resultado resultado = escribirGml(carpeta_ / "linde", texto, MENSAJE_GML_PARCELA_CREADO);
    EXPECT_TRUE(resultado.hecho);
    EXPECT_EQ(::texto(resultado), "GML de parcela creado");
    EXPECT_EQ(leerFichero(carpeta_ / "linde.Gml"), texto);
    // Only the final file remains, so no temporary was left beside it.
    EXPECT_EQ(ficheros(), std::vector<std::string>{"linde.Gml"});
    // "obra.2024" already has a dot, yet ".Gml" is added after it rather than replacing ".2024".
    EXPECT_EQ(::texto(escribirGml(carpeta_ / "obra.2024", "x", MENSAJE_GML_PARCELAS_CREADO)),
              "GML de parcelas creado");
    EXPECT_TRUE(fs::exists(carpeta_ / "obra.2024.Gml"));
}

TEST_F(EscrituraGml, FailureReportsErrorWithTheCauseAndLeavesNothingBehind) {
    const fs::path sinCarpeta = carpeta_ / "no-existe" / "linde";
    const Resultado perdida = escribirGml(sinCarpeta, "x", MENSAJE_GML_PARCELA_CREADO);
    EXPECT_FALSE(perdida.hecho);
    // The cause names the missing folder, not the file inside it.
    EXPECT_EQ(texto(perdida), "Error. No existe la carpeta " + (carpeta_ / "no-existe").string());

    // A folder where the file should go makes the final step fail, even for root.
    fs::create_directories(carpeta_ / "ocupado.Gml" / "dentro");
    const Resultado ocupada = escribirGml(carpeta_ / "ocupado", "x", MENSAJE_GML_PARCELAS_CREADO);
    EXPECT_FALSE(ocupada.hecho);
    EXPECT_EQ(texto(ocupada),
              "Error. Ya existe una carpeta con el nombre " + (carpeta_ / "ocupado.Gml").string());
    // The folder standing in the way and its content are left untouched, and it is still the only
    // entry.
    EXPECT_TRUE(fs::is_directory(carpeta_ / "ocupado.Gml" / "dentro"));
    EXPECT_EQ(ficheros(), std::vector<std::string>{"ocupado.Gml"});
}
