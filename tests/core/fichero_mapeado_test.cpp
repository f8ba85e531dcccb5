#include "io/fichero_mapeado.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace trazalia {
namespace {

namespace fs = std::filesystem;

class FicheroMapeadoTest : public testing::Test {
protected:
    void TearDown() override { fs::remove(ruta_); }

    fs::path escribir(const std::string& contenido) {
        std::ofstream(ruta_, std::ios::binary) << contenido;
        return ruta_;
    }

    fs::path ruta_ = fs::temp_directory_path() / ("mapeado_" + std::to_string(::getpid()));
};

// Bytes given back to the system are read again from the file when looked at: a reading that
// looks back (a block defined early in a drawing) finds them as they were.
TEST_F(FicheroMapeadoTest, LoSoltadoSigueLegible) {
    std::string contenido;
    for (int i = 0; contenido.size() < (3 << 20); ++i)
        contenido += std::to_string(i) + (i % 7 == 0 ? "\r\n" : "\n");
    const auto fichero = FicheroMapeado::abrir(escribir(contenido));
    ASSERT_TRUE(fichero);
    ASSERT_EQ(fichero->bytes(), contenido);
    fichero->soltarHasta(fichero->bytes().data() + (2 << 20) + 5);
    EXPECT_EQ(fichero->bytes(), contenido);
    const std::string otro = "otro texto";
    fichero->soltarHasta(otro.data() + 3); // not in these bytes: nothing happens
    EXPECT_EQ(fichero->bytes(), contenido);
}

TEST_F(FicheroMapeadoTest, VacioEspecialYAusente) {
    const auto vacio = FicheroMapeado::abrir(escribir(""));
    ASSERT_TRUE(vacio);
    EXPECT_TRUE(vacio->bytes().empty());
    vacio->soltarHasta(vacio->bytes().data());

    const auto especial = FicheroMapeado::abrir("/proc/self/status"); // no size to map
    ASSERT_TRUE(especial);
    EXPECT_TRUE(especial->bytes().starts_with("Name:"));

    EXPECT_FALSE(FicheroMapeado::abrir("/no/existe/nada.dxf"));
}

TEST_F(FicheroMapeadoTest, AlMoverseLosBytesSiguenSiendoLosMismos) {
    auto fichero = FicheroMapeado::abrir(escribir("0\nSECTION\n"));
    ASSERT_TRUE(fichero);
    FicheroMapeado movido = std::move(*fichero);
    EXPECT_EQ(movido.bytes(), "0\nSECTION\n");
    auto especial = FicheroMapeado::abrir("/proc/self/status");
    ASSERT_TRUE(especial);
    const std::string esperado(especial->bytes());
    movido = std::move(*especial);
    EXPECT_EQ(movido.bytes(), esperado);
}

} // namespace
} // namespace trazalia
