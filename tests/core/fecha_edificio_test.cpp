/*
 * Tests two conversions. `fechaMostrada` turns a stored year-month-day text into day/month/year by
 * position. `comprobarFecha` checks a typed dd/mm/yyyy date and reports a single fault, checking
 * format first, then day, month and year. A stored text comes back only when there is no fault and
 * stays empty otherwise.
 */
#include "edificio/fecha_edificio.h"

#include <gtest/gtest.h>

#include <string>

namespace trazalia {
namespace {

// The stored text is sliced by position without any checking. For "1999", the day and month
// positions lie past the end and come out empty, and the year is the first four characters. That
// gives "//1999", and empty input gives "//".
TEST(FechaEdificio, StoredDateIsShownDayFirst) {
    const struct {
        const char* guardada;
        const char* mostrada;
    } casos[] = {
        {"2020-02-01", "01/02/2020"},
        {"", "//"},
        {"1999", "//1999"},
        {"2020-ñ2-01", "01/ñ2/2020"}, // positions count characters, not bytes
    };
    for (const auto& c : casos)
        EXPECT_EQ(fechaMostrada(c.guardada), c.mostrada) << c.guardada;
}

// Only the first fault in the order format, day, month, year is reported. "xx/13/1700" reports Dia
// even though the month and year are also out of range, and "15/13/1700" reports Mes. Years are
// accepted from 1800 to 2100 inclusive. "-1/01/2020" has its slashes in place, so it passes the
// format check and fails on the day.
TEST(FechaEdificio, TypedDateIsCheckedInTheOrderTheUserIsTold) {
    const struct {
        const char* tecleada;
        FalloFecha fallo;
        const char* guardada;
    } casos[] = {
        {"01/02/2020", FalloFecha::Ninguno, "2020-02-01"},
        {"31/12/2100", FalloFecha::Ninguno, "2100-12-31"},
        {"01/01/1800", FalloFecha::Ninguno, "1800-01-01"},
        {"29/02/2024", FalloFecha::Ninguno, "2024-02-29"},
        {"1/02/2020", FalloFecha::Formato, ""},
        {"", FalloFecha::Formato, ""},
        {"01-02-2020", FalloFecha::Formato, ""},
        {"00/02/2020", FalloFecha::Dia, ""},
        {"32/01/2020", FalloFecha::Dia, ""},
        {"-1/01/2020", FalloFecha::Dia, ""},
        {"01/00/2020", FalloFecha::Mes, ""},
        {"01/13/2020", FalloFecha::Mes, ""},
        {"01/02/1799", FalloFecha::Anio, ""},
        {"01/02/2101", FalloFecha::Anio, ""},
        {"01/02/20201", FalloFecha::Anio, ""}, // the year is the last four characters
        {"xx/13/1700", FalloFecha::Dia, ""},
        {"15/13/1700", FalloFecha::Mes, ""},
        {"ñ1/02/2020", FalloFecha::Dia, ""}, // slashes at characters 3 and 6, not bytes
    };
    for (const auto& c : casos) {
        const FechaComprobada fecha = comprobarFecha(c.tecleada);
        EXPECT_EQ(fecha.fallo, c.fallo) << c.tecleada;
        EXPECT_EQ(fecha.guardada, c.guardada) << c.tecleada;
    }
}

// The building file takes only real dates written with digits.
TEST(FechaEdificio, DatesTheCalendarDoesNotHaveAreRefused) {
    const struct {
        const char* tecleada;
        FalloFecha fallo;
    } casos[] = {
        {"31/02/2020", FalloFecha::Dia},      {"29/02/2023", FalloFecha::Dia},
        {"31/04/2020", FalloFecha::Dia},      {"29/02/1900", FalloFecha::Dia},
        {"1a/02/2020", FalloFecha::Formato},  {" 1/02/2020", FalloFecha::Formato},
        {"01/1./2020", FalloFecha::Formato},  {"01/02/x2020", FalloFecha::Formato},
        {"01/02/ 2020", FalloFecha::Formato},
    };
    // 29/02/2024 was accepted above, while 29/02/1900 and 29/02/2023 are refused, since neither is
    // a leap year. A blank or a letter mixed into a field with a digit gives Formato. This differs
    // from the wholly non-numeric day "xx", which gave Dia above.
    for (const auto& c : casos)
        EXPECT_EQ(comprobarFecha(c.tecleada).fallo, c.fallo) << c.tecleada;
}

} // namespace
} // namespace trazalia
