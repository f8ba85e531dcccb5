#pragma once

#include "model/conjunto_parcelas.h"

#include <string>
#include <vector>

namespace trazalia::prueba {

// An axis-parallel rectangle, corners anticlockwise from (x, y).
std::vector<Punto> rectangulo(double x, double y, double ancho, double alto);

// A parcel named by a cadastral reference (esRefCatastral) or by a local identifier.
Parcela parcelaCatastral(const std::string& referencia, std::vector<Punto> puntos,
                         const std::string& sistema = "ETRS89 HUSO 30");
Parcela parcelaLocal(const std::string& identificativo, std::vector<Punto> puntos,
                     const std::string& sistema = "ETRS89 HUSO 30");

// Appends an island after the parcel's island points, or a recinto (setting tieneRecintos).
void anadirIsla(Parcela& parcela, const std::vector<Punto>& puntos);
void anadirRecinto(Parcela& parcela, std::vector<Punto> puntos);

// A document holding exactly these parcels, with parcel `actual` current.
ConjuntoParcelas conjuntoDe(std::vector<Parcela> parcelas, int actual = 1);

// The lines of a text whose every line ends in CR LF, without their ends. A line feed without
// its carriage return, or a last line without an end, makes the test fail.
std::vector<std::string> lineasCrLf(const std::string& texto);

} // namespace trazalia::prueba
