/*
 * Holds the fixed Spanish texts the point commands show when they refuse, as compile-time C
 * strings shared by the files that include it.
 */
#pragma once

// What the point commands tell the user when they refuse.
namespace trazalia {

inline constexpr const char* MENSAJE_SIN_FILA = "Seleccione primero una fila del cuadro";
inline constexpr const char* MENSAJE_BLOQUE_ELEGIDO =
    "Haz clic en el botón cortar para eliminar la selección del bloque para después pegar en "
    "otra parte del listado.";
inline constexpr const char* MENSAJE_BLOQUE_ELEGIDO_ELIMINAR =
    "Haz clic en el botón cortar para eliminar la selección del bloque para después pegar en "
    "otra parte del listado, sino selecciona de nuevo una fila";
inline constexpr const char* MENSAJE_SIN_COPIA_BLOQUE =
    "No existe la opción copiar, solo la opción cortar";
inline constexpr const char* MENSAJE_SIN_CORTE = "Corta primero una fila";
inline constexpr const char* MENSAJE_SIN_CORTE_BLOQUE = "Debe seleccionar primero cortar bloque";

inline constexpr const char* MENSAJE_FILA_SIN_PUNTO =
    "La fila seleccionada no tiene punto. Seleccione un punto del listado";
// Returned by anadirPuntoInterseccion when the ring already holds MAX_PUNTOS points, before it
// adds a crossing point.
inline constexpr const char* MENSAJE_MAXIMO_PUNTOS =
    "La parcela no admite más puntos: el máximo es de 5000";
// Goes with a false result from renumerarPuntos, whose limit is the int16_t maximum 32 767.
inline constexpr const char* MENSAJE_NUMERO_EXCESIVO =
    "El último número de punto pasaría de 32767. Introduzca un número inicial menor";

} // namespace trazalia
