// Every save of the program goes through the atomic write. On a disk that fails under it, in
// each way a disk fails, the earlier file stays byte for byte, nothing is left half written,
// and the cause the user is given is the right one.
#include "io/fallo_escritura.h"
#include "io/fichero_atomico.h"
#include "support/disco_fallido.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace trazalia;
using prueba::DiscoFallido;
using prueba::Fallo;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t PAGINA = 4096;
const std::string ANTERIOR = "la versión que el usuario ya tenía\r\n";

// Far beyond the page every way leaves free.
std::string contenidoGrande() {
    std::string contenido;
    for (int i = 0; contenido.size() < 16 * PAGINA; ++i)
        contenido += "<gml:pos>" + std::to_string(440000 + i) + " 4474000.125</gml:pos>\r\n";
    return contenido;
}

class EscrituraFallida : public testing::TestWithParam<Fallo> {
protected:
    void SetUp() override {
        std::string plantilla = (fs::temp_directory_path() / "trazalia-disco-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        carpeta_ = plantilla;
        disco_ = std::make_unique<DiscoFallido>(GetParam(), carpeta_);
        if (!disco_->omision().empty())
            GTEST_SKIP() << disco_->omision();
        ASSERT_TRUE(escribirFicheroAtomico(ruta(), ANTERIOR));
    }

    void TearDown() override {
        disco_.reset();
        fs::remove_all(carpeta_);
    }

    fs::path ruta() const { return carpeta_ / "obra.Gml"; }

    fs::path carpeta_;
    std::unique_ptr<DiscoFallido> disco_;
};

std::string nombreDelCaso(const testing::TestParamInfo<Fallo>& caso) {
    return prueba::nombreFallo(caso.param);
}

} // namespace

TEST_P(EscrituraFallida, ElAnteriorQuedaIntactoYNadaAMedias) {
    const auto antes = disco_->ficheros();
    disco_->activar(PAGINA);
    const bool escrito = escribirFicheroAtomico(ruta(), contenidoGrande());
    const std::string causa = causaFalloEscritura(ruta());
    disco_->desactivar();

    EXPECT_FALSE(escrito);
    if (GetParam() == Fallo::CarpetaBorrada) {
        EXPECT_FALSE(fs::exists(carpeta_)) << "nada vuelve a crear la carpeta";
        EXPECT_EQ(causa, "No existe la carpeta " + carpeta_.string());
        return;
    }
    EXPECT_EQ(leerFichero(ruta()), ANTERIOR);
    EXPECT_EQ(disco_->ficheros(), antes);
    EXPECT_EQ(causa, "No se ha podido escribir el fichero " + ruta().string() +
                         ". Compruebe que la carpeta admite escritura y que queda espacio en el "
                         "disco");
}

TEST_P(EscrituraFallida, UnFicheroNuevoTampocoQuedaAMedias) {
    const auto antes = disco_->ficheros();
    disco_->activar(PAGINA);
    const bool escrito = escribirFicheroAtomico(carpeta_ / "nuevo.Rga", contenidoGrande());
    disco_->desactivar();
    EXPECT_FALSE(escrito);
    EXPECT_EQ(disco_->ficheros(), GetParam() == Fallo::CarpetaBorrada ? decltype(antes){} : antes);
}

INSTANTIATE_TEST_SUITE_P(CadaManera, EscrituraFallida,
                         testing::Values(Fallo::DiscoLleno, Fallo::TmpfsLleno, Fallo::SoloLectura,
                                         Fallo::CarpetaBorrada),
                         nombreDelCaso);

// The full disks fail in the middle of a write, not at its opening: written straight, the file
// would stay cut short. So the tests above do reach the atomic write's clean-up.
class DiscoLlenoAMedias : public EscrituraFallida {};

TEST_P(DiscoLlenoAMedias, EscritoSinMasDejariaUnFicheroCortado) {
    const std::string contenido = contenidoGrande();
    const fs::path directo = carpeta_ / "directo.Gml";
    disco_->activar(PAGINA);
    {
        std::ofstream salida(directo, std::ios::binary);
        salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    }
    disco_->desactivar();
    ASSERT_TRUE(fs::exists(directo));
    EXPECT_GT(fs::file_size(directo), 0u);
    EXPECT_LT(fs::file_size(directo), contenido.size());
}

INSTANTIATE_TEST_SUITE_P(CadaManera, DiscoLlenoAMedias,
                         testing::Values(Fallo::DiscoLleno, Fallo::TmpfsLleno), nombreDelCaso);
