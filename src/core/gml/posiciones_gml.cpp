#include "gml/posiciones_gml.h"

#include "model/numeros.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace trazalia {

namespace {

constexpr std::array<std::int64_t, 4> ESCALAS{1, 10, 100, 1000};
constexpr double TOPE_CIFRAS = 1e15; // textoNumero's 15 significant digits

// A value rounded to d decimals (d <= 3) is the double nearest to n / 10^d for a whole n, and
// n * 10^d recovers n exactly while n stays far below 2^53. With at most 15 digits in n,
// textoNumero writes exactly n's digits with the point put back and the trailing zeros of the
// fraction dropped, never an exponent (a nonzero value is at least 0.001), which is what this
// writes without formatting a double: the files are mostly coordinates, and the general
// formatting would take most of the time of the largest file. Returns false, appending
// nothing, for values it does not cover.
bool anadirMilesimas(std::string& destino, double redondeado, int decimales) {
    if (decimales < 0 || decimales >= static_cast<int>(ESCALAS.size())) {
        return false;
    }
    const std::int64_t escala = ESCALAS[static_cast<std::size_t>(decimales)];
    const double escalado = redondeado * static_cast<double>(escala);
    if (!(std::abs(escalado) < TOPE_CIFRAS)) {
        return false;
    }
    const std::int64_t n = std::llround(escalado);
    const auto absoluto = static_cast<std::uint64_t>(n < 0 ? -n : n);
    const auto entero = absoluto / static_cast<std::uint64_t>(escala);
    auto fraccion = absoluto % static_cast<std::uint64_t>(escala);
    std::array<char, 32> texto;
    char* p = texto.data();
    if (n < 0) {
        *p++ = '-';
    }
    if (entero != 0 || fraccion == 0) {
        p = std::to_chars(p, texto.data() + texto.size(), entero).ptr;
    }
    if (fraccion != 0) {
        int cifras = decimales;
        while (fraccion % 10 == 0) {
            fraccion /= 10;
            --cifras;
        }
        *p++ = '.';
        for (int i = cifras - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraccion % 10);
            fraccion /= 10;
        }
        p += cifras;
    }
    destino.append(texto.data(), p);
    return true;
}

} // namespace

void anadirCoordenadaGml(std::string& destino, double coordenada, int decimales) {
    const double redondeado = redondear(coordenada, decimales);
    if (!anadirMilesimas(destino, redondeado, decimales)) {
        const std::string texto = textoNumero(redondeado);
        destino.append(texto, texto.front() == ' ' ? 1 : 0);
    }
}

void anadirPosicionesGml(std::string& destino, std::span<const Punto> anillo, int decimales) {
    auto anadirPunto = [&](const Punto& punto) {
        destino += ' ';
        anadirCoordenadaGml(destino, punto.x, decimales);
        destino += ' ';
        anadirCoordenadaGml(destino, punto.y, decimales);
    };
    for (const Punto& punto : anillo) {
        anadirPunto(punto);
    }
    if (!anillo.empty()) {
        anadirPunto(anillo.front());
    }
}

std::optional<std::span<const Punto>> puntosIsla(const Parcela& parcela, const Isla& isla) {
    const auto total = static_cast<float>(parcela.puntosIslas.size());
    const bool enteros = std::floor(isla.inicio) == isla.inicio && std::floor(isla.fin) == isla.fin;
    if (!enteros || isla.inicio < 1 || isla.fin < isla.inicio || isla.fin > total) {
        return std::nullopt;
    }
    const auto inicio = static_cast<std::size_t>(isla.inicio);
    const auto fin = static_cast<std::size_t>(isla.fin);
    return std::span<const Punto>(parcela.puntosIslas).subspan(inicio - 1, fin - inicio + 1);
}

} // namespace trazalia
