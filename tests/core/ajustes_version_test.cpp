/*
 * Tests the settings format. A settings value is three texts, each written as a 16-bit count
 * followed by one 16-bit Windows-1252 code per character, all little-endian. codificarAjustes also
 * takes the previous file's bytes, and leerAjustes decodes, keeping whatever texts were complete
 * before a fault.
 */
#include "io/ajustes_version.h"

#include <gtest/gtest.h>

using namespace trazalia;

namespace {

// Builds the bytes of a file from 16-bit values, little-endian.
std::string palabras(std::initializer_list<int> valores) {
    std::string bytes;
    for (int v : valores) {
        // Low byte first. For example, 0x141 gives 0x41 then 0x01, and -2 gives 0xFE then 0xFF
        // through the mask.
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    return bytes;
}

} // namespace

TEST(AjustesVersion, SaveWritesCountsAndAnsiCodesAsLittleEndianWords) {
    const Ajustes ajustes{"DXF", "N,X,Y", "ETRS89 HUSO 30"};
    // The counts are 3 for "DXF", 5 for "N,X,Y" and 14 for the system name, whose characters are
    // appended next.
    std::string esperado = palabras({3, 'D', 'X', 'F', 5, 'N', ',', 'X', ',', 'Y', 14});
    for (char c : std::string("ETRS89 HUSO 30"))
        esperado += palabras({c});
    EXPECT_EQ(codificarAjustes(ajustes, ""), esperado);
}

TEST(AjustesVersion, EmptySettingsAreThreeZeroCounts) {
    EXPECT_EQ(codificarAjustes(Ajustes{}, ""), palabras({0, 0, 0}));
}

TEST(AjustesVersion, AccentedLettersTravelAsTheirWindows1252Codes) {
    const Ajustes ajustes{"Ñ", "", "€"};
    // The empty middle text is a lone zero count between the two one-character texts.
    EXPECT_EQ(codificarAjustes(ajustes, ""), palabras({1, 0xD1, 0, 1, 0x80}));
    EXPECT_EQ(leerAjustes(palabras({1, 0xD1, 0, 1, 0x80})), ajustes);
}

TEST(AjustesVersion, ShorterSaveOverwritesFromTheStartAndKeepsTheOldTail) {
    const std::string anterior = codificarAjustes({"TXT", "N,X,Y,Z,C", "REGCAN95 HUSO 27"}, "");
    // The old bytes are passed as the base, so the new encoding overwrites them from offset 0.
    const std::string nuevo = codificarAjustes({"DXF", "X Y ..", ""}, anterior);

    const std::string cabeza = codificarAjustes({"DXF", "X Y ..", ""}, "");
    ASSERT_EQ(nuevo.size(), anterior.size());
    EXPECT_EQ(nuevo.substr(0, cabeza.size()), cabeza);
    // Past the fresh encoding's length, the old bytes survive untouched, and the size stays that
    // of the old file.
    EXPECT_EQ(nuevo.substr(cabeza.size()), anterior.substr(cabeza.size()));
    // Reading stops after three texts, so the leftover tail does not leak into the result.
    EXPECT_EQ(leerAjustes(nuevo), (Ajustes{"DXF", "X Y ..", ""}));
}

TEST(AjustesVersion, RoundTrip) {
    const Ajustes ajustes{"TXT", "N Y X ..", "REGCAN95 HUSO 28"};
    EXPECT_EQ(leerAjustes(codificarAjustes(ajustes, "")), ajustes);
}

struct CasoDefectuoso {
    const char* nombre;
    std::string bytes;
    Ajustes esperado;
};

class AjustesDefectuosos : public testing::TestWithParam<CasoDefectuoso> {};

TEST_P(AjustesDefectuosos, KeepWhatWasReadBeforeTheFault) {
    EXPECT_EQ(leerAjustes(GetParam().bytes), GetParam().esperado);
}

// In "HugeCount" the second text is empty and the third claims 32767 words that are not there. In
// "CodeAbove255" the code 0x141 cannot be one byte. Both keep only "DXF". A single byte cannot
// form a word, so "OddByte" yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Version, AjustesDefectuosos,
    testing::Values(
        CasoDefectuoso{"Empty", "", {}}, CasoDefectuoso{"OddByte", std::string(1, '\3'), {}},
        CasoDefectuoso{"CutInsideFirstText", palabras({3, 'T', 'X'}), {}},
        CasoDefectuoso{
            "CutInsideSecondText", palabras({3, 'D', 'X', 'F', 6, 'N'}), {"DXF", "", ""}},
        CasoDefectuoso{
            "NegativeCount", palabras({3, 'D', 'X', 'F', -2, 'A', 'B'}), {"DXF", "", ""}},
        CasoDefectuoso{"HugeCount", palabras({3, 'D', 'X', 'F', 0, 32767}), {"DXF", "", ""}},
        CasoDefectuoso{"CodeAbove255", palabras({3, 'D', 'X', 'F', 1, 0x141}), {"DXF", "", ""}},
        CasoDefectuoso{"MissingThirdText", palabras({3, 'T', 'X', 'T', 0}), {"TXT", "", ""}}),
    [](const auto& info) { return std::string(info.param.nombre); });
