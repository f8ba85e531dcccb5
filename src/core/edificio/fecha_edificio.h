#pragma once

#include <string>
#include <string_view>

namespace trazalia {

// A building date is stored as "yyyy-mm-dd", the form the building file writes, and typed and
// shown as "dd/mm/yyyy".

// What the date box shows when no date is stored.
inline constexpr std::string_view FECHA_EN_BLANCO = "//";

enum class FalloFecha { Ninguno, Formato, Dia, Mes, Anio };

struct FechaComprobada {
    FalloFecha fallo = FalloFecha::Ninguno;
    std::string guardada; // "yyyy-mm-dd" when fallo is Ninguno
};

// The stored date in the form the box shows: characters 9-10, 6-7 and 1-4 of the stored text
// joined by '/', so an empty date shows as "//".
std::string fechaMostrada(std::string_view guardada);

// Checks a typed date in the order the user is told about it: the slashes, the day, the month
// and the year, each read as the leading number of its characters. A text that passes those
// must also be two, two and four digits and a day that the month has; otherwise it fails as a
// bad format or a bad day, so that only real dates reach the building file.
FechaComprobada comprobarFecha(std::string_view tecleada);

// The message the user reads for a refused date.
std::string_view mensajeFecha(FalloFecha fallo);

} // namespace trazalia
