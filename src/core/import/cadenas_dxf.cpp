/*
 * Rebuilds outlines from loose pieces by joining ends that lie within TOLERANCIA_UNION. encadenar
 * drops pieces with fewer than two points and indexes every remaining end in a grid of cells one
 * tolerance wide. Then, for each unused piece in file order, it starts a chain and grows it with
 * crecer, first at its end and then, reversed, at its start. IndiceExtremos holds the used marks
 * that both growth passes share, so each piece goes into one chain only.
 */
#include "import/cadenas_dxf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace trazalia {

namespace {

// Names one end of one piece: esFinal picks the last point, otherwise the first.
struct Extremo {
    std::size_t pieza;
    bool esFinal;
};

// The ends of every piece by grid cell of the joining tolerance: a match lies in the cell of
// the point or in one of its eight neighbours.
class IndiceExtremos {
public:
    explicit IndiceExtremos(const std::vector<Pieza>& piezas)
        : piezas_(piezas)
        , usada_(piezas.size(), false) {
        for (std::size_t i = 0; i < piezas.size(); ++i) {
            // Both ends are indexed, so a piece can be found from either side; a piece whose two
            // ends fall in one cell has two entries there.
            celdas_[clave(celda(piezas[i].puntos.front()))].push_back({i, false});
            celdas_[clave(celda(piezas[i].puntos.back()))].push_back({i, true});
        }
    }

    bool usada(std::size_t pieza) const { return usada_[pieza]; }
    void usar(std::size_t pieza) { usada_[pieza] = true; }

    // The first unused piece, in file order, with an end at the point.
    std::optional<Extremo> buscar(Coordenada punto) const {
        const auto [cx, cy] = celda(punto);
        std::optional<Extremo> mejor;
        // An end within the tolerance is at most one cell away on each axis, so the 3×3 block of
        // cells around the point's cell covers every possible match.
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto encontrada = celdas_.find(clave({cx + dx, cy + dy}));
                if (encontrada == celdas_.end())
                    continue;
                for (const Extremo& extremo : encontrada->second)
                    if (!usada_[extremo.pieza] && (!mejor || extremo.pieza < mejor->pieza) &&
                        juntos(punto, puntoDe(extremo)))
                        mejor = extremo;
            }
        return mejor;
    }

private:
    using Celda = std::pair<std::int64_t, std::int64_t>;

    // Coordinates too large for a cell (the range check refuses them later) share one.
    static std::int64_t indice(double v) {
        const double cociente = std::floor(v / TOLERANCIA_UNION);
        // The bound keeps the conversion to int64 within range: |v| must stay under 1e12 m. For
        // example, v = 500000.0004 gives cell 500000000.
        return std::abs(cociente) < 1e15 ? static_cast<std::int64_t>(cociente) : 0;
    }
    static Celda celda(Coordenada p) { return {indice(p.x), indice(p.y)}; }
    static std::uint64_t clave(Celda c) {
        // Mixes the pair into one key. Two cells that happen to share a key share a bucket, and
        // juntos still filters every end, so such a clash only costs time.
        return static_cast<std::uint64_t>(c.first) * 0x9E3779B97F4A7C15ULL ^
               static_cast<std::uint64_t>(c.second);
    }
    Coordenada puntoDe(Extremo e) const {
        const std::vector<Coordenada>& puntos = piezas_[e.pieza].puntos;
        return e.esFinal ? puntos.back() : puntos.front();
    }

    // Holds a reference, so the index must not outlive the vector it was built from.
    const std::vector<Pieza>& piezas_;
    std::vector<bool> usada_;
    std::unordered_map<std::uint64_t, std::vector<Extremo>> celdas_;
};

// Grows the chain at its end while a piece touches it; the touching point is not repeated.
void crecer(Cadena& cadena, IndiceExtremos& indice, std::vector<Pieza>& piezas) {
    // Stops once the chain closes on itself, so a ring does not take in a further piece that
    // touches its end.
    while (!juntos(cadena.puntos.back(), cadena.puntos.front())) {
        const std::optional<Extremo> extremo = indice.buscar(cadena.puntos.back());
        if (!extremo)
            return;
        indice.usar(extremo->pieza);
        Pieza& pieza = piezas[extremo->pieza];
        // A piece that touches by its last point is reversed in place so that it runs away from
        // the chain. Its first point then repeats the chain's end and is skipped.
        if (extremo->esFinal)
            std::ranges::reverse(pieza.puntos);
        // For example, the chain (0,0),(10,0) and the piece (10,0),(10,5) give
        // (0,0),(10,0),(10,5).
        cadena.puntos.insert(cadena.puntos.end(), pieza.puntos.begin() + 1, pieza.puntos.end());
        ++cadena.piezas;
        cadena.arcos += pieza.arcos;
        cadena.ladosDeArcos += pieza.ladosDeArcos;
    }
}

} // namespace

bool juntos(Coordenada a, Coordenada b) {
    return std::abs(a.x - b.x) <= TOLERANCIA_UNION && std::abs(a.y - b.y) <= TOLERANCIA_UNION;
}

std::vector<Cadena> encadenar(std::vector<Pieza> piezas) {
    // Pieces of 0 or 1 point have no two ends to join. They are dropped before indexing, so the
    // index's positions match the vector's.
    std::erase_if(piezas, [](const Pieza& p) { return p.puntos.size() < 2; });
    IndiceExtremos indice(piezas);
    std::vector<Cadena> cadenas;
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        if (indice.usada(i))
            continue;
        indice.usar(i);
        // The points are moved out of piezas[i], which buscar never reads because i was marked
        // used first.
        Cadena cadena{std::move(piezas[i].puntos), false, 1, false, piezas[i].arcos,
                      piezas[i].ladosDeArcos};
        crecer(cadena, indice, piezas);
        if (!juntos(cadena.puntos.back(), cadena.puntos.front())) {
            // The start is grown by reversing, growing at the end and reversing back, so the chain
            // keeps the direction of its first piece.
            std::ranges::reverse(cadena.puntos);
            crecer(cadena, indice, piezas);
            std::ranges::reverse(cadena.puntos);
        }
        // A closed chain's last point repeats its first within tolerance and is dropped; the four
        // lines of a square give five points, then four.
        cadena.cerrada = juntos(cadena.puntos.back(), cadena.puntos.front());
        if (cadena.cerrada)
            cadena.puntos.pop_back();
        // piezas[i] still holds its esPolilinea flag even though its points were moved out.
        cadena.esPolilinea = cadena.piezas == 1 && piezas[i].esPolilinea;
        cadenas.push_back(std::move(cadena));
    }
    return cadenas;
}

} // namespace trazalia
