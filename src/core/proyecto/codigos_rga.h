#pragma once

// A project file keeps every character as an I2 code: the character's byte, then a zero byte for
// the codes 0 to 255. These turn the one form into the other four characters at a time, since
// the texts of the points fill most of a file of 90 MB.

#include <cstddef>
#include <cstdint>

namespace trazalia::rga {

namespace detalle {

inline constexpr std::uint64_t BYTES_PARES = 0x00FF00FF00FF00FF;

// The bytes are put together and taken apart one by one, so the words mean the same on any
// machine; compilers turn each of these into a single load or store.
inline std::uint64_t byte(const char* origen, int i) {
    return static_cast<unsigned char>(origen[i]);
}

inline std::uint64_t leer8(const char* o) {
    return byte(o, 0) | byte(o, 1) << 8 | byte(o, 2) << 16 | byte(o, 3) << 24 | byte(o, 4) << 32 |
           byte(o, 5) << 40 | byte(o, 6) << 48 | byte(o, 7) << 56;
}

inline std::uint32_t leer4(const char* o) {
    return static_cast<std::uint32_t>(byte(o, 0) | byte(o, 1) << 8 | byte(o, 2) << 16 |
                                      byte(o, 3) << 24);
}

inline void escribir8(char* d, std::uint64_t palabra) {
    d[0] = static_cast<char>(palabra);
    d[1] = static_cast<char>(palabra >> 8);
    d[2] = static_cast<char>(palabra >> 16);
    d[3] = static_cast<char>(palabra >> 24);
    d[4] = static_cast<char>(palabra >> 32);
    d[5] = static_cast<char>(palabra >> 40);
    d[6] = static_cast<char>(palabra >> 48);
    d[7] = static_cast<char>(palabra >> 56);
}

inline void escribir4(char* d, std::uint32_t palabra) {
    d[0] = static_cast<char>(palabra);
    d[1] = static_cast<char>(palabra >> 8);
    d[2] = static_cast<char>(palabra >> 16);
    d[3] = static_cast<char>(palabra >> 24);
}

// c0 c1 c2 c3 -> c0 0 c1 0 c2 0 c3 0
inline std::uint64_t ensanchar4(std::uint32_t caracteres) {
    std::uint64_t palabra = caracteres;
    palabra = (palabra | palabra << 16) & 0x0000FFFF0000FFFF;
    return (palabra | palabra << 8) & BYTES_PARES;
}

// The even bytes of the word, packed: c0 x c1 x c2 x c3 x -> c0 c1 c2 c3
inline std::uint32_t estrechar4(std::uint64_t codigos) {
    std::uint64_t palabra = codigos & BYTES_PARES;
    palabra = (palabra | palabra >> 8) & 0x0000FFFF0000FFFF;
    return static_cast<std::uint32_t>(palabra | palabra >> 16);
}

} // namespace detalle

// Writes the 2 * cantidad bytes of the codes of texto at destino. Returns the bits set in any
// character: below 0x80 when all of them are ASCII.
inline unsigned char ensancharCodigos(const char* texto, std::size_t cantidad, char* destino) {
    std::uint32_t todos = 0;
    std::size_t i = 0;
    for (; i + 4 <= cantidad; i += 4) {
        const std::uint32_t caracteres = detalle::leer4(texto + i);
        todos |= caracteres;
        detalle::escribir8(destino + 2 * i, detalle::ensanchar4(caracteres));
    }
    for (; i < cantidad; ++i) {
        const auto caracter = static_cast<unsigned char>(texto[i]);
        todos |= caracter;
        destino[2 * i] = static_cast<char>(caracter);
        destino[2 * i + 1] = 0;
    }
    return static_cast<unsigned char>(todos | todos >> 8 | todos >> 16 | todos >> 24);
}

struct CodigosLeidos {
    unsigned char altos = 0; // bits set in any high byte: 0 when every code fits in a byte
    unsigned char bajos = 0; // bits set in any low byte: below 0x80 when all of them are ASCII
};

// Writes the low byte of each of the cantidad codes at origen to destino.
inline CodigosLeidos estrecharCodigos(const char* origen, std::size_t cantidad, char* destino) {
    std::uint64_t todos = 0;
    std::size_t i = 0;
    for (; i + 4 <= cantidad; i += 4) {
        const std::uint64_t codigos = detalle::leer8(origen + 2 * i);
        todos |= codigos;
        detalle::escribir4(destino + i, detalle::estrechar4(codigos));
    }
    for (; i < cantidad; ++i) {
        destino[i] = origen[2 * i];
        todos |= static_cast<unsigned char>(origen[2 * i]) |
                 std::uint64_t{static_cast<unsigned char>(origen[2 * i + 1])} << 8;
    }
    const std::uint32_t pares = detalle::estrechar4(todos);
    const std::uint32_t impares = detalle::estrechar4(todos >> 8);
    const auto unir = [](std::uint32_t bytes) {
        return static_cast<unsigned char>(bytes | bytes >> 8 | bytes >> 16 | bytes >> 24);
    };
    return {unir(impares), unir(pares)};
}

} // namespace trazalia::rga
