/*
 * Tests the order of the folders where the program looks for its files. carpetasPrograma takes the
 * executable's folder and a system folder. It lists the executable's folder, then share/trazalia
 * beside that folder's parent, then the system folder, with paths normalised and without repeats.
 * The parameterised cases check that list on plain paths. The CarpetasInstaladas fixture builds a
 * real tree on disk to check that leerDePrimeraCarpeta and buscarEsquemas take each file from the
 * earliest folder that has it.
 */
#include "gml/validacion_esquema.h"
#include "io/carpetas_programa.h"
#include "io/fichero_atomico.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace trazalia;
namespace fs = std::filesystem;

namespace {

struct CasoCarpetas {
    const char* nombre;
    fs::path ejecutable;
    fs::path sistema;
    std::vector<fs::path> esperadas;
};

class CarpetasPrograma : public testing::TestWithParam<CasoCarpetas> {};

} // namespace

TEST_P(CarpetasPrograma, ListsOwnFolderThenShareBesideThenSystemOnce) {
    EXPECT_EQ(carpetasPrograma(GetParam().ejecutable, GetParam().sistema), GetParam().esperadas);
}

// In "installedInUsr" the derived /usr/share/trazalia equals the system folder, so it appears
// once. In "installedInOpt" the trailing slash is dropped before the parent is taken. In
// "dotsInTheFolder" the "." and ".." steps resolve to /usr/local/bin, and the system folder loses
// its trailing slash.
INSTANTIATE_TEST_SUITE_P(
    Casos, CarpetasPrograma,
    testing::Values(
        CasoCarpetas{"build",
                     "/home/ana/trazalia/build/src/app",
                     "/usr/share/trazalia",
                     {"/home/ana/trazalia/build/src/app",
                      "/home/ana/trazalia/build/src/share/trazalia", "/usr/share/trazalia"}},
        CasoCarpetas{"installedInUsr",
                     "/usr/bin",
                     "/usr/share/trazalia",
                     {"/usr/bin", "/usr/share/trazalia"}},
        CasoCarpetas{"installedInOpt",
                     "/opt/trazalia/bin/",
                     "/usr/share/trazalia",
                     {"/opt/trazalia/bin", "/opt/trazalia/share/trazalia", "/usr/share/trazalia"}},
        CasoCarpetas{"dotsInTheFolder",
                     "/usr/local/./bin/../bin",
                     "/usr/share/trazalia/",
                     {"/usr/local/bin", "/usr/local/share/trazalia", "/usr/share/trazalia"}}),
    [](const testing::TestParamInfo<CasoCarpetas>& caso) { return caso.param.nombre; });

namespace {

// An installed tree under a temporary root: prefix/bin, prefix/share/trazalia and a system
// folder of its own, each holding the files a case puts there.
class CarpetasInstaladas : public testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name make the root differ between tests, so two tests never
        // share a tree.
        raiz_ = fs::temp_directory_path() /
                ("trazalia-carpetas-" +
                 std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        // A tree left by an earlier interrupted run is removed before the folders are created
        // again.
        fs::remove_all(raiz_);
        for (const fs::path& carpeta : {bin(), share(), sistema()})
            fs::create_directories(carpeta);
    }
    void TearDown() override { fs::remove_all(raiz_); }

    fs::path bin() const { return raiz_ / "prefijo" / "bin"; }
    fs::path share() const { return raiz_ / "prefijo" / "share" / "trazalia"; }
    fs::path sistema() const { return raiz_ / "sistema"; }

    static void escribir(const fs::path& ruta, const std::string& contenido) {
        std::ofstream(ruta, std::ios::binary) << contenido;
    }

    std::optional<std::string> leer(const char* nombre) const {
        // bin() is passed as the executable's folder, so the share folder carpetasPrograma derives
        // is exactly share(): prefijo/share/trazalia.
        const auto carpetas = carpetasPrograma(bin(), sistema());
        return leerDePrimeraCarpeta(carpetas, nombre);
    }

    fs::path raiz_;
};

} // namespace

TEST_F(CarpetasInstaladas, EachFileComesFromTheFirstFolderHoldingIt) {
    // Pie.Txt sits in bin and share, findxf.txt in share and system, AYUDA.rtf only in system, and
    // Prin1dxf.txt nowhere. Each lookup must return the copy from the earliest folder in the list,
    // or nullopt when no folder holds the file.
    escribir(bin() / "Pie.Txt", "junto al ejecutable");
    escribir(share() / "Pie.Txt", "instalado");
    escribir(share() / "findxf.txt", "instalado");
    escribir(sistema() / "findxf.txt", "del sistema");
    escribir(sistema() / "AYUDA.rtf", "del sistema");

    EXPECT_EQ(leer("Pie.Txt"), "junto al ejecutable");
    EXPECT_EQ(leer("findxf.txt"), "instalado");
    EXPECT_EQ(leer("AYUDA.rtf"), "del sistema");
    EXPECT_EQ(leer("Prin1dxf.txt"), std::nullopt);
}

TEST_F(CarpetasInstaladas, SchemaKitIsFoundInTheInstalledShareFolder) {
    fs::create_directories(share() / "esquemas");
    escribir(share() / "esquemas" / "catalog.xml", "<catalog/>");
    fs::create_directories(sistema() / "esquemas");
    escribir(sistema() / "esquemas" / "catalog.xml", "<catalog/>");

    const auto carpetas = carpetasPrograma(bin(), sistema());
    // Both share and system hold an esquemas folder with a catalog, and the one earlier in the
    // list must win.
    EXPECT_EQ(buscarEsquemas(carpetas), share() / "esquemas");
}
