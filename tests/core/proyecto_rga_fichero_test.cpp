// A project file on disk is read a piece at a time, not whole: a file of several megabytes,
// with texts that straddle the pieces, must load as its bytes decode in memory, and a damaged
// one must be refused with the same words and the same byte position.
#include "proyecto/proyecto_rga.h"

#include "io/fichero_atomico.h"
#include "support/proyecto_ejemplo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

using namespace trazalia;
namespace fs = std::filesystem;

namespace {

// Some 4 MB: the example document, then parcels full of points with labels of every length up
// to the longest, and one text of the longest length a file admits.
ConjuntoParcelas documentoDeVariosMegas() {
    ConjuntoParcelas conjunto = prueba::proyectoCompleto();
    std::vector<Parcela> llenas(12);
    for (std::size_t p = 0; p < llenas.size(); ++p) {
        for (int k = 0; k < MAX_PUNTOS; ++k) {
            llenas[p].puntos.push_back({std::string(std::size_t(k % 23), 'n') + "º",
                                        440000.125 + k + 1000.0 * double(p), -4474000.5 - k / 7.0});
        }
    }
    llenas[5].identificativo = std::string(2 * 32767, '\0');
    for (std::size_t i = 0; i < llenas[5].identificativo.size(); i += 2)
        llenas[5].identificativo.replace(i, 2, "ñ");
    conjunto.colocarParcelas(conjunto.numParcelas() + 1, std::move(llenas));
    return conjunto;
}

class ProyectoRgaFichero : public testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("trazalia-rga-" +
                    std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    fs::path carpeta_;
};

TEST_F(ProyectoRgaFichero, AFileOfSeveralMegabytesLoadsBackIdentical) {
    const ConjuntoParcelas original = documentoDeVariosMegas();
    const fs::path ruta = carpeta_ / "grande.Rga";
    ASSERT_TRUE(guardarProyecto(ruta, original).hecho);
    ASSERT_GT(fs::file_size(ruta), 3'000'000u);
    const ResultadoCarga carga = cargarProyecto(ruta);
    ASSERT_EQ(carga.mensaje, "");
    prueba::esperarMismoContenido(*carga.conjunto, original);
}

struct Danio {
    const char* caso;
    std::function<void(std::string&)> danar;
};

void PrintTo(const Danio& danio, std::ostream* os) {
    *os << danio.caso;
}

class ProyectoRgaFicheroDanado : public ProyectoRgaFichero,
                                 public testing::WithParamInterface<Danio> {};

TEST_P(ProyectoRgaFicheroDanado, IsRefusedAsItsBytesAreInMemory) {
    std::string bytes = codificarProyecto(documentoDeVariosMegas()).bytes;
    GetParam().danar(bytes);
    const fs::path ruta = carpeta_ / "danado.Rga";
    ASSERT_TRUE(escribirFicheroAtomico(ruta, bytes));
    const ResultadoCarga enMemoria = decodificarProyecto(bytes, "danado.Rga");
    ASSERT_FALSE(enMemoria.conjunto);
    const ResultadoCarga delFichero = cargarProyecto(ruta);
    EXPECT_FALSE(delFichero.conjunto);
    EXPECT_EQ(delFichero.mensaje, enMemoria.mensaje);
}

INSTANTIATE_TEST_SUITE_P(Danios, ProyectoRgaFicheroDanado,
                         testing::Values(
                             // Whatever value the first of them falls on is the one refused.
                             Danio{"HighBytesSetInTheLastMegabyte",
                                   [](std::string& bytes) {
                                       for (std::size_t i = bytes.size() - 1'000'001;
                                            i < bytes.size(); i += 2)
                                           bytes[i] = '\x01';
                                   }},
                             Danio{"CutInTheMiddle",
                                   [](std::string& bytes) { bytes.resize(bytes.size() / 2 + 1); }},
                             Danio{"CutWithinTheLongestText",
                                   [](std::string& bytes) {
                                       std::string enes;
                                       for (int i = 0; i < 1000; ++i)
                                           enes += std::string("\xF1") + '\0';
                                       bytes.resize(bytes.find(enes) + 999);
                                   }}),
                         [](const auto& info) { return std::string(info.param.caso); });

} // namespace
