/*
 * Checks the conversions between Windows-1252 bytes and UTF-8 text. Every byte must survive a
 * round trip through UTF-8, and the characters where the table differs from Latin-1 must map
 * correctly both ways. Any UTF-8 that has no byte, or is malformed, must become question marks.
 */
#include "model/texto_ansi.h"

#include <gtest/gtest.h>

#include <string>

namespace trazalia {
namespace {

TEST(TextoAnsi, CadaByteVaYVuelve) {
    std::string todos;
    // All 256 bytes in order. caracterAnsi and codigoAnsi must be inverse for each of them, so no
    // two bytes share a character.
    for (int b = 0; b < 256; ++b) {
        todos += static_cast<char>(b);
    }
    const std::string utf8 = ansiAUtf8(todos);
    EXPECT_EQ(utf8AAnsi(utf8), todos);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(codigoAnsi(caracterAnsi(static_cast<unsigned char>(b))), b) << b;
    }
}

TEST(TextoAnsi, CaracteresDeLaTabla) {
    // The cases cover the 0x80–0x9F range, where Windows-1252 differs from Latin-1, including the
    // five bytes it leaves unassigned, which map to the C1 control of the same number, plus a
    // mixed sentence.
    const struct {
        const char* utf8;
        const char* ansi;
    } casos[] = {
        {"ñ", "\xF1"},
        {"º", "\xBA"},
        {"€", "\x80"},
        {"‚", "\x82"},
        {"ƒ", "\x83"},
        {"…", "\x85"},
        {"‰", "\x89"},
        {"Š", "\x8A"},
        {"Œ", "\x8C"},
        {"Ž", "\x8E"},
        {"‘’“”", "\x91\x92\x93\x94"},
        {"•–—", "\x95\x96\x97"},
        {"˜™", "\x98\x99"},
        {"šœžŸ", "\x9A\x9C\x9E\x9F"},
        {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
        {"\u00A0ÿ", "\xA0\xFF"},
        {"Parcela nº 7, ¿seguro?", "Parcela n\xBA 7, \xBFseguro?"},
    };
    for (const auto& caso : casos) {
        // Each case is checked in both directions.
        EXPECT_EQ(utf8AAnsi(caso.utf8), caso.ansi) << caso.utf8;
        EXPECT_EQ(ansiAUtf8(caso.ansi), caso.utf8) << caso.utf8;
    }
}

TEST(TextoAnsi, LoQueNoCabeEsInterrogacion) {
    using namespace std::string_literals;
    // Malformed UTF-8 gives one '?' per bad byte, as the overlong and surrogate cases show. A
    // well-formed character without a byte gives a single '?' however many bytes it takes, as the
    // emoji shows. A zero byte passes through unchanged.
    const struct {
        std::string utf8;
        std::string ansi;
    } casos[] = {
        {"中"s, "?"s},
        {"a😀b"s, "a?b"s},
        {"\u0080"s, "?"s},              // the control character 0x80 stands where € is
        {"\u0100"s, "?"s},              // Ā: beyond Latin-1 and not in the table
        {"\xC3"s, "?"s},                // truncated at the end
        {"\xC3("s, "?("s},              // continuation missing
        {"\x80x"s, "?x"s},              // stray continuation
        {"\xC0\xAF"s, "??"s},           // overlong '/'
        {"\xE0\x80\xAF"s, "???"s},      // overlong, three bytes
        {"\xED\xA0\x80"s, "???"s},      // surrogate
        {"\xF4\x90\x80\x80"s, "????"s}, // beyond U+10FFFF
        {"\xFF\xFE"s, "??"s},
        {"a\0b"s, "a\0b"s},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(utf8AAnsi(caso.utf8), caso.ansi) << caso.utf8;
    }
    // codigoAnsi reports -1 for a character without a byte, including U+0080, whose slot holds €.
    EXPECT_EQ(codigoAnsi(U'\u4E2D'), -1);
    EXPECT_EQ(codigoAnsi(U'\u0080'), -1);
}

} // namespace
} // namespace trazalia
