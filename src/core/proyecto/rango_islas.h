#pragma once

#include "model/parcela.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace trazalia {

// The points an island takes in puntosIslas, 1-based. Empty (fin < inicio) when the island has
// none; the project file still keeps its range and its reference.
struct RangoIsla {
    long inicio = 0;
    long fin = -1;
    bool vacio() const { return fin < inicio; }
};

// Whether the project file can keep an island's range: both bounds whole numbers, and an island
// with points within 1..MAX_PUNTOS.
bool rangoIslaValido(const Isla& isla);

// Why it cannot, for the user.
std::string motivoRangoIsla(const Isla& isla, int numeroIsla, int parcela);

// Only for a range that rangoIslaValido accepts.
RangoIsla rangoIsla(const Isla& isla);

// Why two islands of the parcel share points, or nothing. Each island is a stretch of its own
// in puntosIslas; the file stores the points once for every island that takes them, so shared
// points could come back from a file with two different values. Only for ranges that
// rangoIslaValido accepts.
std::optional<std::string> islasSolapadas(const std::vector<Isla>& islas, int parcela);

// How long puntosIslas must be for every acceptable island's points: the last fin.
std::size_t puntosIslasNecesarios(const std::vector<Isla>& islas);

} // namespace trazalia
