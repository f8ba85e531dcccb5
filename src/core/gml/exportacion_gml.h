#pragma once

// The checks a GML export makes before asking where to write, the same for the window and
// the converter.

#include "model/conjunto_parcelas.h"

#include <optional>
#include <string>

namespace trazalia {

inline constexpr const char* MENSAJE_REFERENCIA_LONGITUD =
    "Referencia catastral con menor o mayor número de caracteres de los indicados";
inline constexpr const char* MENSAJE_SIN_NOMBRE =
    "Introduzca una referencia catastral o identificativo de parcela";
inline constexpr const char* MENSAJE_SIN_PUNTOS = "Es necesario cargar un fichero de Puntos o Dxf";

// The first reason a parcel cannot be exported, in the order the user fixes them: a cadastral
// reference that is not 14 characters long (characters, not bytes), no reference nor
// identifier at all (both texts are looked at, whichever names the parcel), no points.
// Checks every parcel in order (todas), or the current one. Names no parcel.
std::optional<std::string> comprobarParcelasExportables(const ConjuntoParcelas& conjunto,
                                                        bool todas);

} // namespace trazalia
