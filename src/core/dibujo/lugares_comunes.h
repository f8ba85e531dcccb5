#pragma once

#include "dibujo/escala_dibujo.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trazalia {

// The coordinates coordenadas[primero..primero + cantidad).
struct RangoCoordenadas {
    std::size_t primero = 0;
    std::size_t cantidad = 0;
};

// A coordinate at the spot of an earlier one: otro lies where primero, the first there, lies.
struct Coincidencia {
    std::uint32_t primero = 0;
    std::uint32_t otro = 0;

    bool operator==(const Coincidencia&) const = default;
};

// Finds the coordinates that share a spot. Spots are compared exactly, -0 being the same as 0:
// points typed or read at one spot are equal. Keeps the coordinates of its last search and, when
// the next one is asked about the same coordinates (a redraw that moved no point), gives its
// answer again; comparing them costs a fraction of a search. Keeps its buffers between
// searches, so a search allocates nothing once they have grown.
class BuscadorLugares {
public:
    // Every coordinate of the ranges, taken in increasing order, that lies at the spot of an
    // earlier one, paired with the first at that spot; ordered by the first, then by the other.
    const std::vector<Coincidencia>& buscar(const std::vector<PuntoPlano>& coordenadas,
                                            const std::vector<RangoCoordenadas>& rangos);

private:
    struct Entrada {
        std::uint32_t coordenada;
        std::uint32_t clave; // the hash bits that pick a slot of the bucket's table
    };

    bool comoLaAnterior(const std::vector<PuntoPlano>& coordenadas,
                        const std::vector<RangoCoordenadas>& rangos) const;
    void recordar(const std::vector<PuntoPlano>& coordenadas,
                  const std::vector<RangoCoordenadas>& rangos);
    std::size_t repartir(const std::vector<PuntoPlano>& coordenadas,
                         const std::vector<RangoCoordenadas>& rangos);
    void buscarEnCubeta(const std::vector<PuntoPlano>& coordenadas, std::size_t desde,
                        std::size_t hasta);

    std::vector<std::uint64_t> mezclas_;
    std::vector<std::uint32_t> inicios_;
    std::vector<Entrada> entradas_;
    std::vector<std::uint32_t> tabla_;
    std::vector<Coincidencia> coincidencias_;
    std::vector<RangoCoordenadas> rangosAnteriores_;
    std::vector<PuntoPlano> anteriores_; // the coordinates searched last, range after range
};

} // namespace trazalia
