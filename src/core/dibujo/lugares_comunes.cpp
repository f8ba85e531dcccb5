#include "dibujo/lugares_comunes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace trazalia {

namespace {

constexpr std::uint32_t LIBRE = std::numeric_limits<std::uint32_t>::max();

// A full document holds more than a million points: one table for all of them would not stay
// in the cache, and every look-up would wait for memory. The coordinates are first sorted into
// buckets by their hash, each small enough for its table to stay in the cache; a spot's
// coordinates all fall in one bucket.
constexpr std::size_t POR_CUBETA = 16384;

bool mismoLugar(PuntoPlano a, PuntoPlano b) {
    return a.x == b.x && a.y == b.y;
}

std::uint64_t bitsDe(double valor) {
    return std::bit_cast<std::uint64_t>(valor == 0 ? 0.0 : valor); // -0 is the same spot as 0
}

std::uint64_t mezclaLugar(PuntoPlano punto) {
    std::uint64_t h = bitsDe(punto.x) * 0x9E3779B97F4A7C15ULL ^ bitsDe(punto.y);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    return h ^ (h >> 29);
}

} // namespace

const std::vector<Coincidencia>&
BuscadorLugares::buscar(const std::vector<PuntoPlano>& coordenadas,
                        const std::vector<RangoCoordenadas>& rangos) {
    if (comoLaAnterior(coordenadas, rangos))
        return coincidencias_;
    recordar(coordenadas, rangos);
    coincidencias_.clear();
    const std::size_t cubetas = repartir(coordenadas, rangos);
    for (std::size_t c = 0; c < cubetas; ++c)
        buscarEnCubeta(coordenadas, inicios_[c], inicios_[c + 1]);
    std::ranges::sort(coincidencias_, {}, [](const Coincidencia& c) {
        return std::uint64_t{c.primero} << 32 | c.otro;
    });
    return coincidencias_;
}

bool BuscadorLugares::comoLaAnterior(const std::vector<PuntoPlano>& coordenadas,
                                     const std::vector<RangoCoordenadas>& rangos) const {
    if (rangos.size() != rangosAnteriores_.size())
        return false;
    const PuntoPlano* anterior = anteriores_.data();
    for (std::size_t r = 0; r < rangos.size(); ++r) {
        const RangoCoordenadas& rango = rangos[r];
        if (rango.primero != rangosAnteriores_[r].primero ||
            rango.cantidad != rangosAnteriores_[r].cantidad)
            return false;
        // Bit for bit: a coordinate that changed from 0 to -0 is searched again, harmlessly.
        if (std::memcmp(anterior, coordenadas.data() + rango.primero,
                        rango.cantidad * sizeof(PuntoPlano)) != 0)
            return false;
        anterior += rango.cantidad;
    }
    return true;
}

void BuscadorLugares::recordar(const std::vector<PuntoPlano>& coordenadas,
                               const std::vector<RangoCoordenadas>& rangos) {
    rangosAnteriores_ = rangos;
    anteriores_.clear();
    for (const RangoCoordenadas& rango : rangos)
        anteriores_.insert(anteriores_.end(), coordenadas.begin() + long(rango.primero),
                           coordenadas.begin() + long(rango.primero + rango.cantidad));
}

// Sorts the coordinates into buckets, each in the order given: bucket c holds
// entradas_[inicios_[c]..inicios_[c + 1]). Returns how many buckets there are.
std::size_t BuscadorLugares::repartir(const std::vector<PuntoPlano>& coordenadas,
                                      const std::vector<RangoCoordenadas>& rangos) {
    std::size_t total = 0;
    for (const RangoCoordenadas& rango : rangos)
        total += rango.cantidad;
    const std::size_t cubetas = std::bit_ceil(std::max<std::size_t>(total / POR_CUBETA, 1));
    const int bitsCubeta = std::countr_zero(cubetas);
    const auto cubetaDe = [bitsCubeta](std::uint64_t mezcla) {
        return bitsCubeta == 0 ? 0 : static_cast<std::size_t>(mezcla >> (64 - bitsCubeta));
    };

    mezclas_.resize(total);
    inicios_.assign(cubetas + 1, 0);
    std::size_t n = 0;
    for (const RangoCoordenadas& rango : rangos) {
        for (std::size_t k = rango.primero; k < rango.primero + rango.cantidad; ++k, ++n) {
            mezclas_[n] = mezclaLugar(coordenadas[k]);
            ++inicios_[cubetaDe(mezclas_[n]) + 1];
        }
    }
    for (std::size_t c = 0; c < cubetas; ++c)
        inicios_[c + 1] += inicios_[c];

    entradas_.resize(total);
    n = 0;
    for (const RangoCoordenadas& rango : rangos) {
        for (std::size_t k = rango.primero; k < rango.primero + rango.cantidad; ++k, ++n) {
            std::uint32_t& siguiente = inicios_[cubetaDe(mezclas_[n])];
            entradas_[siguiente++] = {static_cast<std::uint32_t>(k),
                                      static_cast<std::uint32_t>(mezclas_[n])};
        }
    }
    // Each bucket's start moved to the next one's: shifted back.
    std::copy_backward(inicios_.begin(), inicios_.end() - 1, inicios_.end());
    inicios_[0] = 0;
    return cubetas;
}

void BuscadorLugares::buscarEnCubeta(const std::vector<PuntoPlano>& coordenadas, std::size_t desde,
                                     std::size_t hasta) {
    const std::size_t capacidad = std::bit_ceil(std::max<std::size_t>(2 * (hasta - desde), 16));
    tabla_.assign(capacidad, LIBRE);
    for (std::size_t e = desde; e < hasta; ++e) {
        const Entrada entrada = entradas_[e];
        std::size_t ranura = entrada.clave & (capacidad - 1);
        for (; tabla_[ranura] != LIBRE; ranura = (ranura + 1) & (capacidad - 1)) {
            const Entrada primera = entradas_[tabla_[ranura]];
            if (primera.clave == entrada.clave &&
                mismoLugar(coordenadas[primera.coordenada], coordenadas[entrada.coordenada]))
                break;
        }
        if (tabla_[ranura] == LIBRE) {
            tabla_[ranura] = static_cast<std::uint32_t>(e);
        } else {
            coincidencias_.push_back({entradas_[tabla_[ranura]].coordenada, entrada.coordenada});
        }
    }
}

} // namespace trazalia
