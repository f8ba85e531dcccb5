#pragma once

#include "model/aviso.h"
#include "model/parcela.h"
#include "support/json_minimo.h"

#include <filesystem>
#include <string>
#include <vector>

namespace trazalia::prueba {

// The expected result that lies beside a fixture; throws when it cannot be read.
Json leerEsperado(const std::filesystem::path& ruta);

// The paths of every expected result (NAME.json) in a folder, sorted.
std::vector<std::filesystem::path> resultadosEsperados(const std::filesystem::path& carpeta);

std::vector<std::string> textos(const Json& lista);
std::vector<std::string> textos(const std::vector<Aviso>& avisos);
// Drawings whose reading changed on purpose since their expectations were made: arcs, hatches,
// lines on the parcel layer, layer names in any case, the bounds and the outside of the UTM
// range. What they give now is shown in dibujos_reales_test.cpp.
bool lecturaCambiada(const std::filesystem::path& esperado);

// An island's expected points as coordinate texts. Every copy of the first point at the end is
// dropped now, as in every ring the program reads; the later islands' positions move with it.
std::vector<std::vector<std::string>> coordenadasSinCierres(const Json& isla);

// A point of an expectation ([numero, x, y] or an object) as textos(Punto) gives it.
std::vector<std::string> textosPunto(const Json& punto);
// A point as the document shows it: its number, and its coordinates with 3 decimals.
std::vector<std::string> textos(const Punto& punto);

// A stored ring against its expectation: point_count, first, last and, for short rings,
// every point as [numero, x, y].
void compararAnillo(const Json& esperado, const std::vector<Punto>& puntos);

} // namespace trazalia::prueba
