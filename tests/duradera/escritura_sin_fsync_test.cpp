// Run with a shim that makes every fsync fail: a save the disk does not confirm is a failed
// save, and the earlier file stays as it was.
#include "io/fichero_atomico.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace trazalia {
namespace {

TEST(EscrituraDuradera, UnFsyncFallidoEsUnaEscrituraFallida) {
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("sin_fsync_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::filesystem::path ruta = carpeta / "finca.Rga";
    ASSERT_TRUE(std::filesystem::is_directory(carpeta));
    { std::ofstream(ruta) << "anterior"; }

    EXPECT_FALSE(escribirFicheroAtomico(ruta, "nuevo"));
    EXPECT_EQ(leerFichero(ruta), std::optional<std::string>("anterior"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(carpeta);
}

} // namespace
} // namespace trazalia
