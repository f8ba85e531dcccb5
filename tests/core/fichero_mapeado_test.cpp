#include "io/fichero_mapeado.h"

#include "import/fichero_entrada.h"
#include "import/lector_dxf.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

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

// Another program cuts the file short while it is read: the program goes on, the missing
// bytes read as zeros, and the reading knows the file was cut.
TEST_F(FicheroMapeadoTest, UnFicheroCortadoAlLeerloNoDetieneElPrograma) {
    const std::string contenido(3 * 4096 + 100, 'x');
    const auto fichero = FicheroMapeado::abrir(escribir(contenido));
    ASSERT_TRUE(fichero);
    EXPECT_FALSE(fichero->cortado());
    fs::resize_file(ruta_, 4096);
    std::size_t equis = 0;
    std::size_t ceros = 0;
    for (const char c : fichero->bytes()) {
        equis += c == 'x' ? 1 : 0;
        ceros += c == '\0' ? 1 : 0;
    }
    EXPECT_EQ(equis, 4096u);
    EXPECT_EQ(ceros, contenido.size() - 4096);
    EXPECT_TRUE(fichero->cortado());

    const auto entero = FicheroMapeado::abrir(escribir(contenido));
    ASSERT_TRUE(entero);
    EXPECT_EQ(entero->bytes(), contenido);
    EXPECT_FALSE(entero->cortado());
}

// A drawing cut short while it is read gives nothing: the document stays as it was.
TEST_F(FicheroMapeadoTest, UnDibujoCortadoAlLeerloNoSeToma) {
    std::string dibujo = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 100; ++i) {
        dibujo += "0\nLWPOLYLINE\n8\nParcela\n90\n4\n70\n1\n";
        for (const auto& [dx, dy] : {std::pair{0, 0}, {20, 0}, {20, 20}, {0, 20}})
            dibujo += "10\n" + std::to_string(440000 + 50 * i + dx) + ".5\n20\n" +
                      std::to_string(4470000 + dy) + ".25\n";
    }
    dibujo += "0\nENDSEC\n0\nEOF\n";
    ConjuntoParcelas conjunto;
    ASSERT_TRUE(leerDxfParcelas(conjunto, escribir(dibujo), false).leido);
    const int antes = conjunto.numParcelas();

    const auto fichero = FicheroMapeado::abrir(escribir(dibujo));
    ASSERT_TRUE(fichero);
    fs::resize_file(ruta_, 8192);
    const ResultadoParcelasDxf leido =
        leerDxfParcelasDeContenido(conjunto, fichero->bytes(), true, CAPA_PARCELAS, &*fichero);
    EXPECT_FALSE(leido.leido);
    ASSERT_EQ(leido.avisos.size(), 1u);
    EXPECT_EQ(leido.avisos[0].texto, AVISO_FICHERO_CORTADO);
    EXPECT_EQ(conjunto.numParcelas(), antes);
}

} // namespace
} // namespace trazalia
