/*
 * Checks and measures island ranges before the project file stores them. Ranges are floats, so
 * entero restricts them to finite whole values that convert to long exactly. rangoIslaValido
 * accepts a range, islasSolapadas marks every point index each range takes, and
 * puntosIslasNecesarios gives the length puntosIslas must reach. rangoIsla is meant only for
 * ranges already accepted.
 */
#include "proyecto/rango_islas.h"

#include "model/capacidades.h"
#include "proyecto/lugar_rga.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace trazalia {

namespace {

// Far beyond any real range, but small enough to count in a long; the program's own island
// ranges never leave 0..MAX_PUNTOS + 1.
constexpr float LIMITE_RANGO = 32767;

bool entero(float valor) {
    // NaN and infinities fail isfinite, and 3.5 fails trunc. 40000 fails the bound, which keeps
    // the long conversion and the loops of rangoIsla's callers small.
    return std::isfinite(valor) && std::trunc(valor) == valor && std::fabs(valor) <= LIMITE_RANGO;
}

std::string texto(float valor) {
    std::ostringstream salida;
    salida << valor;
    return salida.str();
}

} // namespace

bool rangoIslaValido(const Isla& isla) {
    // An empty range (fin < inicio) is accepted with any whole bounds, for example 0 and -1 or 5
    // and 2. A range with points must lie within 1..MAX_PUNTOS.
    return entero(isla.inicio) && entero(isla.fin) &&
           (isla.fin < isla.inicio || (isla.inicio >= 1 && isla.fin <= MAX_PUNTOS));
}

std::string motivoRangoIsla(const Isla& isla, int numeroIsla, int parcela) {
    return describir({"la isla", numeroIsla, {}, 0, parcela}) + " va del punto " +
           texto(isla.inicio) + " al " + texto(isla.fin) +
           " de las islas, y debe ir de un número entero a otro entre 1 y " +
           std::to_string(MAX_PUNTOS);
}

RangoIsla rangoIsla(const Isla& isla) {
    // Exact, because an accepted bound is a whole number well within long.
    return {static_cast<long>(isla.inicio), static_cast<long>(isla.fin)};
}

std::optional<std::string> islasSolapadas(const std::vector<Isla>& islas, int parcela) {
    if (islas.size() < 2)
        return std::nullopt;
    // Accepted ranges stay within 1..MAX_PUNTOS, so every k has a slot here and slot 0 is never
    // used. Empty ranges skip the inner loop.
    std::vector<bool> tomados(MAX_PUNTOS + 1, false);
    for (std::size_t j = 0; j < islas.size(); ++j) {
        const RangoIsla rango = rangoIsla(islas[j]);
        for (long k = rango.inicio; k <= rango.fin; ++k) {
            // The later island is named, at its first shared point. With islands 1–4 and 3–6,
            // island 2 is reported at point 3.
            if (tomados[std::size_t(k)])
                return describir({"la isla", int(j) + 1, {}, 0, parcela}) + " va del punto " +
                       texto(islas[j].inicio) + " al " + texto(islas[j].fin) +
                       " de las islas, y comparte puntos con otra isla anterior";
            tomados[std::size_t(k)] = true;
        }
    }
    return std::nullopt;
}

std::size_t puntosIslasNecesarios(const std::vector<Isla>& islas) {
    long necesarios = 0;
    for (const Isla& isla : islas) {
        // Ranges that are not accepted add nothing to the length.
        if (!rangoIslaValido(isla))
            continue;
        const RangoIsla rango = rangoIsla(isla);
        if (!rango.vacio())
            necesarios = std::max(necesarios, rango.fin);
    }
    return static_cast<std::size_t>(necesarios);
}

} // namespace trazalia
