#include "proyecto/fuente_rga.h"

#include <algorithm>
#include <cstring>

namespace trazalia::rga {

namespace {

// Far more than the longest value (a text of 32767 characters) and small enough to stay in the
// processor's cache.
constexpr std::size_t TROZO = std::size_t{1} << 20;

} // namespace

// The bytes not taken yet move to the front of the piece, and the file fills the rest.
const char* FuenteRga::leerMas(std::size_t posicion, std::size_t cantidad) {
    if (fichero_ == nullptr || posicion > tamano_ || cantidad > tamano_ - posicion)
        return nullptr;
    // In a file, the bytes in hand always start the piece.
    const std::size_t desde = posicion - inicio_;
    const std::size_t quedan = datos_.size() - desde;
    const std::size_t pedidos = std::min(std::max(TROZO, cantidad), tamano_ - posicion);
    if (trozo_.size() < pedidos)
        trozo_.resize(pedidos);
    std::memmove(trozo_.data(), trozo_.data() + desde, quedan);
    fichero_->read(trozo_.data() + quedan, static_cast<std::streamsize>(pedidos - quedan));
    const auto leidos = static_cast<std::size_t>(fichero_->gcount());
    falloLectura_ = falloLectura_ || leidos < pedidos - quedan;
    inicio_ = posicion;
    datos_ = {trozo_.data(), quedan + leidos};
    return cantidad <= datos_.size() ? trozo_.data() : nullptr;
}

} // namespace trazalia::rga
