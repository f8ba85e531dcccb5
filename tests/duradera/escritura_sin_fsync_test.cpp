// Run with a shim that makes every fsync fail: a save the disk does not confirm is a failed
// save, and the earlier file stays as it was.
#include "io/fichero_atomico.h"
#include "proyecto/proyecto_rga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace trazalia {
namespace {

// Pairs a label, which names the test instance, with a save action that returns true only when the
// save succeeded.
struct Guardado {
    const char* caso;
    std::function<bool(const std::filesystem::path&)> guardar;
};

// Lets googletest print a parameter by its label rather than as raw bytes.
void PrintTo(const Guardado& guardado, std::ostream* os) {
    *os << guardado.caso;
}

ConjuntoParcelas unaParcela() {
    ConjuntoParcelas conjunto;
    conjunto.vaciarConjunto();
    // Three points give the project save some parcel content to write.
    conjunto.actual().puntos = {{"1", 10, 20}, {"2", 11.5, 20}, {"3", 11, 21}};
    return conjunto;
}

class EscrituraDuradera : public testing::TestWithParam<Guardado> {};

TEST_P(EscrituraDuradera, UnFsyncFallidoEsUnaEscrituraFallida) {
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("sin_fsync_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::filesystem::path ruta = carpeta / "finca.Rga";
    ASSERT_TRUE(std::filesystem::is_directory(carpeta));
    { std::ofstream(ruta) << "anterior"; }

    // Under the failing-fsync shim, the save must report failure.
    EXPECT_FALSE(GetParam().guardar(ruta));
    EXPECT_EQ(leerFichero(ruta), std::optional<std::string>("anterior"));
    // Exactly one entry in the folder means the save left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(carpeta);
}

// The last lambda names each instance after its label, for example FicheroAtomico.
INSTANTIATE_TEST_SUITE_P(Guardados, EscrituraDuradera,
                         testing::Values(Guardado{"FicheroAtomico",
                                                  [](const std::filesystem::path& ruta) {
                                                      return escribirFicheroAtomico(ruta, "nuevo");
                                                  }},
                                         Guardado{
                                             "ProyectoRga",
                                             [](const std::filesystem::path& ruta) {
                                                 // Only the hecho field of the save result is
                                                 // checked.
                                                 return guardarProyecto(ruta, unaParcela()).hecho;
                                             }}),
                         [](const auto& info) { return std::string(info.param.caso); });

} // namespace
} // namespace trazalia
