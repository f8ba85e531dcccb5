/*
 * Checks the building precision text. precisionAdmitida accepts a decimal written with a dot, with
 * spaces allowed around it but not inside, that rounds to a tenth from 0.1 to 0.4.
 * precisionMostrada shows an admitted stored text as it is and 0.2 for anything else.
 */
#include "edificio/precision_edificio.h"

#include <gtest/gtest.h>

namespace trazalia {
namespace {

TEST(PrecisionEdificio, AdmittedWhenItRoundsToAtMostFourTenths) {
    // Ties round to the even tenth: 0.45 goes to 0.4 and is admitted, while 0.05 goes to 0.0 and
    // is refused.
    const struct {
        const char* texto;
        bool admitida;
    } casos[] = {
        {"0.2", true},   {"0.44", true},  {"0.45", true}, // a half goes to the even tenth
        {"0.46", false}, {"0.5", false},  {"0.04", false},  {"0.05", false}, {"0.06", true},
        {"0", false},    {"", false},     {".3", true},     {" 0.3 ", true}, {"-0.3", false},
        {"0,3", false},  {"0.3m", false}, {"0.1.2", false}, {".", false},    {"0. 3", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(precisionAdmitida(c.texto), c.admitida) << '"' << c.texto << '"';
}

TEST(PrecisionEdificio, BoxProposesTwoTenthsInPlaceOfWhatWouldBeRefused) {
    const struct {
        const char* guardada;
        const char* mostrada;
    } casos[] = {
        {"", "0.2"},     {"0.3", "0.3"}, {"0.44", "0.44"}, {"0.5", "0.2"},
        {"-0.1", "0.2"}, {"0", "0.2"},   {"0,3", "0.2"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(precisionMostrada(c.guardada), c.mostrada) << c.guardada;
}

} // namespace
} // namespace trazalia
