#pragma once

#include "model/parcela.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Edits of a ring's point list. Positions count from 1, as the grid shows them. Ranges are
// given by their two ends in either order and are cut to the points that exist, so a range
// ending on the empty row after the list reaches the last point and no further.
namespace trazalia {

void intercambiarPuntos(std::vector<Punto>& puntos, int a, int b);

// Inserts before position (count + 1 appends). False, and nothing inserted, when the ring
// would pass MAX_PUNTOS.
bool insertarPuntos(std::vector<Punto>& puntos, int posicion, std::span<const Punto> nuevos);

void eliminarPuntos(std::vector<Punto>& puntos, int extremo1, int extremo2);
void invertirPuntos(std::vector<Punto>& puntos, int extremo1, int extremo2);
std::vector<Punto> copiarPuntos(const std::vector<Punto>& puntos, int extremo1, int extremo2);

// The point halfway between two, in full precision, under the number given.
Punto puntoMedio(const Punto& anterior, const Punto& siguiente, std::string numero);

// Numbers the points from the start number upwards, each with the leading blank of a number
// text. False, and nothing renumbered, when the last number would pass 32 767.
bool renumerarPuntos(std::vector<Punto>& puntos, int numeroInicial);

// What a typed answer leaves: only its digits for a point number; its digits and decimal
// points for a coordinate, a decimal comma read as a point.
std::string digitosTecleados(std::string_view respuesta);
std::string coordenadaTecleada(std::string_view respuesta);

// The whole number the digits of an answer make (0 without digits); nothing when it passes
// 32 767.
std::optional<int> numeroTecleado(std::string_view respuesta);

} // namespace trazalia
