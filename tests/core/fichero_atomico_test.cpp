/*
 * Tests the whole-file atomic write, the read back with `leerFichero`, and the piece-by-piece
 * writer `EscrituraAtomica`, which puts its file in place only on `confirmar`. Each test gets its
 * own emptied temporary folder. The count of folder entries is how the tests show that no
 * temporary file is left behind.
 */
#include "io/fichero_atomico.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace trazalia;
namespace fs = std::filesystem;

namespace {

class FicheroAtomico : public testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("trazalia-atomico-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    std::size_t ficherosEnCarpeta() const {
        // The distance from a directory_iterator to the default end iterator is the number of
        // entries, and folders count as entries too.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(carpeta_), {}));
    }

    fs::path carpeta_;
};

} // namespace

TEST_F(FicheroAtomico, ReplacesTheWholeContent) {
    const fs::path ruta = carpeta_ / "salida.txt";
    ASSERT_TRUE(escribirFicheroAtomico(ruta, "una version bastante larga"));
    // The length 7 is passed explicitly because the literal holds a NUL that would otherwise end
    // it. Reading back the exact 7 bytes shows that binary content is kept and no tail of the
    // longer earlier content remains.
    ASSERT_TRUE(escribirFicheroAtomico(ruta, std::string("corta\0\xFF", 7)));
    EXPECT_EQ(leerFichero(ruta), std::string("corta\0\xFF", 7));
    EXPECT_EQ(ficherosEnCarpeta(), 1u);
}

TEST_F(FicheroAtomico, FailureLeavesTheEarlierFileAndNoTemporary) {
    // A folder standing where the file should go makes the final rename fail, even for root.
    const fs::path ruta = carpeta_ / "ocupado";
    fs::create_directories(ruta / "dentro");
    EXPECT_FALSE(escribirFicheroAtomico(ruta, "nuevo"));
    EXPECT_TRUE(fs::is_directory(ruta / "dentro"));
    // The single entry is the occupying folder itself, so the temporary made for the write was
    // removed.
    EXPECT_EQ(ficherosEnCarpeta(), 1u);
}

TEST_F(FicheroAtomico, MissingFolderFails) {
    EXPECT_FALSE(escribirFicheroAtomico(carpeta_ / "no-existe" / "f.txt", "x"));
    // For a missing file, `leerFichero` gives nullopt rather than an empty string.
    EXPECT_EQ(leerFichero(carpeta_ / "no-existe" / "f.txt"), std::nullopt);
}

// A file made piece by piece is in place only once confirmed; one left halfway (its content
// was refused) leaves the earlier file and no temporary behind.
TEST_F(FicheroAtomico, PiecesAreInPlaceOnlyWhenConfirmed) {
    const fs::path ruta = carpeta_ / "trozos.gml";
    ASSERT_TRUE(escribirFicheroAtomico(ruta, "anterior"));
    {
        // This writer leaves scope without `confirmar`, so the earlier file and the entry count
        // stay as they were.
        EscrituraAtomica escritura(ruta);
        EXPECT_TRUE(escritura.anadir("<a>"));
        EXPECT_TRUE(escritura.anadir("medio"));
        EXPECT_EQ(leerFichero(ruta), "anterior");
    }
    EXPECT_EQ(leerFichero(ruta), "anterior");
    EXPECT_EQ(ficherosEnCarpeta(), 1u);

    EscrituraAtomica escritura(ruta);
    // An empty piece is accepted and adds nothing.
    for (const char* trozo : {"<a>", "", "medio", "</a>"})
        EXPECT_TRUE(escritura.anadir(trozo));
    EXPECT_TRUE(escritura.confirmar());
    // A second `confirmar` on the same writer returns false.
    EXPECT_FALSE(escritura.confirmar()); // once only
    EXPECT_EQ(leerFichero(ruta), "<a>medio</a>");
    EXPECT_EQ(ficherosEnCarpeta(), 1u);
}
