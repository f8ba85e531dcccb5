#include "dibujo/capa_marcas.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Labels are point numbers as a rule; this bounds the shapes kept for documents that label
// their points otherwise.
constexpr std::size_t TEXTOS_GUARDADOS = 20000;

// Beyond this a point cannot touch the picture; it also keeps the pixel within an int.
constexpr double LEJOS = 1e7;

// The pixel a coordinate falls in, for coordinates within LEJOS.
int suelo(double coordenada) {
    const int truncada = int(coordenada);
    return truncada - (coordenada < truncada ? 1 : 0);
}

// The bits of a word shifted up by desplazamiento (0..63) that overflow into the next word.
std::uint64_t partePorEncima(std::uint64_t valor, int desplazamiento) {
    return (valor >> 1) >> (63 - desplazamiento);
}

// The number a label of plain digits stands for, or -1. Such labels, the usual ones, find
// their shape by index rather than by hashing.
int numeroDeEtiqueta(const std::string& texto) {
    if (texto.empty() || texto.size() > 5 || texto[0] == '0')
        return -1;
    int numero = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9')
            return -1;
        numero = numero * 10 + (c - '0');
    }
    return numero;
}

} // namespace

void CapaMarcas::preparar(QSize tamano, const QFont& fuente, int diametroPunto) {
    ancho_ = tamano.width();
    alto_ = tamano.height();
    palabrasPorFila_ = (ancho_ + 63) / 64;
    bits_.assign(std::size_t(palabrasPorFila_) * std::size_t(alto_), 0);
    vacia_ = true;
    ultimoPunto_.reset();
    if (fuente != fuente_) {
        fuente_ = fuente;
        olvidarTextos();
    }
    if (diametroPunto != diametroPunto_) {
        diametroPunto_ = diametroPunto;
        punto_ = mascaraPunto(diametroPunto);
    }
}

void CapaMarcas::marcarVertice(QPointF punto, const std::string& etiqueta) {
    if (!(std::abs(punto.x()) < LEJOS && std::abs(punto.y()) < LEJOS))
        return;
    const QPoint pixel(suelo(punto.x()), suelo(punto.y()));
    // Dots are all alike: one on the pixel of the dot before it adds nothing.
    if (pixel != ultimoPunto_) {
        ultimoPunto_ = pixel;
        marcar(punto_, pixel);
    }
    if (!etiqueta.empty())
        marcar(mascaraDeTexto(etiqueta), pixel);
}

const MascaraBits& CapaMarcas::mascaraDeTexto(const std::string& texto) {
    const int numero = numeroDeEtiqueta(texto);
    if (numero >= 0 && std::size_t(numero) < porNumero_.size() && porNumero_[std::size_t(numero)])
        return *porNumero_[std::size_t(numero)];
    auto guardada = textos_.find(texto);
    if (guardada == textos_.end()) {
        if (textos_.size() >= TEXTOS_GUARDADOS)
            olvidarTextos();
        guardada =
            textos_.emplace(texto, mascaraTexto(QString::fromStdString(texto), fuente_)).first;
    }
    if (numero >= 0) {
        if (std::size_t(numero) >= porNumero_.size())
            porNumero_.resize(std::size_t(numero) + 1, nullptr);
        porNumero_[std::size_t(numero)] = &guardada->second;
    }
    return guardada->second;
}

void CapaMarcas::olvidarTextos() {
    textos_.clear();
    porNumero_.clear();
}

void CapaMarcas::marcar(const MascaraBits& mascara, QPoint pixel) {
    if (mascara.vacia())
        return;
    const int x = pixel.x() + mascara.izquierda;
    const int y = pixel.y() + mascara.arriba;
    if (x >= ancho_ || y >= alto_ || x + mascara.ancho <= 0 || y + mascara.alto <= 0)
        return;
    const int primeraFila = std::max(0, -y);
    const int filas = std::min(mascara.alto, alto_ - y) - primeraFila;
    const std::uint64_t* origen =
        mascara.bits.data() + std::size_t(primeraFila * mascara.palabrasPorFila);
    std::uint64_t* destino =
        bits_.data() + std::size_t(y + primeraFila) * std::size_t(palabrasPorFila_);
    const int desplazamiento = ((x % 64) + 64) % 64;
    const int palabra = (x - desplazamiento) / 64;
    vacia_ = false;
    if (mascara.palabrasPorFila == 1 && palabra >= 0 && palabra + 1 < palabrasPorFila_) {
        // The usual mark, a dot or a number: one word a row, wholly within the layer.
        for (int fila = 0; fila < filas; ++fila, destino += palabrasPorFila_) {
            destino[palabra] |= origen[fila] << desplazamiento;
            destino[palabra + 1] |= partePorEncima(origen[fila], desplazamiento);
        }
        return;
    }
    for (int fila = 0; fila < filas;
         ++fila, destino += palabrasPorFila_, origen += mascara.palabrasPorFila) {
        for (int w = 0; w < mascara.palabrasPorFila; ++w) {
            const int destinoBajo = palabra + w;
            if (destinoBajo >= 0 && destinoBajo < palabrasPorFila_)
                destino[destinoBajo] |= origen[w] << desplazamiento;
            if (destinoBajo + 1 >= 0 && destinoBajo + 1 < palabrasPorFila_)
                destino[destinoBajo + 1] |= partePorEncima(origen[w], desplazamiento);
        }
    }
}

void CapaMarcas::volcar(QImage& imagen, QRgb color) {
    if (vacia_)
        return;
    for (int y = 0; y < alto_; ++y) {
        auto* pixeles = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        std::uint64_t* fila = bits_.data() + std::size_t(y) * std::size_t(palabrasPorFila_);
        for (int w = 0; w < palabrasPorFila_; ++w) {
            for (std::uint64_t resto = fila[w]; resto != 0; resto &= resto - 1) {
                const int x = w * 64 + std::countr_zero(resto);
                if (x < ancho_)
                    pixeles[x] = color;
            }
            fila[w] = 0;
        }
    }
    vacia_ = true;
}
