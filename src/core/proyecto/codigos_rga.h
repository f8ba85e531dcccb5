#pragma once

// A project file keeps every character as an I2 code: the character's byte, then a zero byte for
// the codes 0 to 255. These turn the one form into the other four characters at a time, since
// the texts of the points fill most of a file of 90 MB.

#include <cstddef>

namespace trazalia::rga {

// Writes the 2 * cantidad bytes of the codes of texto at destino. Returns the bits set in any
// character: below 0x80 when all of them are ASCII.
unsigned char ensancharCodigos(const char* texto, std::size_t cantidad, char* destino);

struct CodigosLeidos {
    unsigned char altos = 0; // bits set in any high byte: 0 when every code fits in a byte
    unsigned char bajos = 0; // bits set in any low byte: below 0x80 when all of them are ASCII
};

// Writes the low byte of each of the cantidad codes at origen to destino.
CodigosLeidos estrecharCodigos(const char* origen, std::size_t cantidad, char* destino);

} // namespace trazalia::rga
