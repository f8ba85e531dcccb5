#pragma once

#include "proyecto/proyecto_rga.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace trazalia::rga {

// The bytes of a project file as the reader walks them, always forward: all at once from
// memory, or a piece at a time from a file. A file of 90 MB read whole costs five times what
// it costs in pieces, most of it in giving the memory to the program page by page.
class FuenteRga {
public:
    explicit FuenteRga(std::string_view todos)
        : datos_(todos)
        , tamano_(todos.size()) {}

    // tamano: the file's size; reading stops there.
    FuenteRga(std::istream& fichero, std::size_t tamano)
        : fichero_(&fichero)
        , tamano_(tamano) {}

    std::size_t tamano() const { return tamano_; }

    // Whether the file gave fewer bytes than its size said: it could not be read whole.
    bool falloLectura() const { return falloLectura_; }

    // The cantidad bytes from posicion on, valid until the next call; nullptr when the input
    // ends before them. posicion is never before the end of the bytes taken last.
    const char* tomar(std::size_t posicion, std::size_t cantidad) {
        const std::size_t desde = posicion - inicio_;
        if (desde <= datos_.size() && cantidad <= datos_.size() - desde)
            return datos_.data() + desde;
        return leerMas(posicion, cantidad);
    }

private:
    const char* leerMas(std::size_t posicion, std::size_t cantidad);

    std::istream* fichero_ = nullptr;
    std::string trozo_;      // the piece of the file in hand
    std::string_view datos_; // the bytes in hand, from inicio_ on
    std::size_t inicio_ = 0;
    std::size_t tamano_ = 0;
    bool falloLectura_ = false;
};

// decodificarProyecto over bytes taken as they are needed.
ResultadoCarga decodificarProyecto(FuenteRga& fuente, std::string_view nombreFichero);

} // namespace trazalia::rga
