#include "dibujo/capa_marcas.h"

#include <algorithm>
#include <bit>

namespace {

// Labels are point numbers as a rule; this bounds the shapes kept for documents that label
// their points otherwise.
constexpr std::size_t TEXTOS_GUARDADOS = 20000;

// The bits of a word shifted up by desplazamiento (0..63) that overflow into the next word.
std::uint64_t partePorEncima(std::uint64_t valor, int desplazamiento) {
    return (valor >> 1) >> (63 - desplazamiento);
}

// Bits desde..hasta (0..63, inclusive) of a word.
std::uint64_t tramoDeBits(int desde, int hasta) {
    return (~std::uint64_t{0} << desde) & (~std::uint64_t{0} >> (63 - hasta));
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

QRect cajaDe(const MascaraBits& tinta) {
    return {tinta.izquierda, tinta.arriba, tinta.ancho, tinta.alto};
}

} // namespace

void CapaMarcas::preparar(QSize tamano, const QFont& fuente, int diametroPunto) {
    ancho_ = tamano.width();
    alto_ = tamano.height();
    palabrasPorFila_ = (ancho_ + 63) / 64;
    bits_.assign(std::size_t(palabrasPorFila_) * std::size_t(alto_), 0);
    cajas_.assign(bits_.size(), 0);
    tope_.reset();
    vacia_ = true;
    ultimoPunto_.reset();
    if (fuente != fuente_) {
        fuente_ = fuente;
        olvidarRotulos();
    }
    if (diametroPunto != diametroPunto_) {
        diametroPunto_ = diametroPunto;
        punto_ = mascaraPunto(diametroPunto);
    }
}

void CapaMarcas::marcarPuntoEn(QPoint pixel) {
    ultimoPunto_ = pixel;
    marcar(punto_, pixel);
}

bool CapaMarcas::ponerRotulo(QPointF punto, const std::string& texto) {
    const std::optional<QPoint> pixel = pixelDe(punto);
    if (texto.empty() || !pixel)
        return false;
    const Rotulo rotulo = rotuloDe(texto);
    const QRect caja = rotulo.caja.translated(*pixel);
    const bool enLaCapa = !caja.isEmpty() && caja.left() < ancho_ && caja.top() < alto_ &&
                          caja.right() >= 0 && caja.bottom() >= 0;
    if (!enLaCapa || !cajaLibre(caja.adjusted(-1, -1, 1, 1)))
        return false;
    marcar(*rotulo.tinta, *pixel);
    recorrerFilas(cajas_.data(), caja, [](std::uint64_t& palabra, std::uint64_t bits) {
        palabra |= bits;
        return true;
    });
    return true;
}

CapaMarcas::Rotulo CapaMarcas::rotuloDe(const std::string& texto) {
    const int numero = numeroDeEtiqueta(texto);
    if (numero >= 0 && std::size_t(numero) < porNumero_.size() &&
        porNumero_[std::size_t(numero)].tinta)
        return porNumero_[std::size_t(numero)];
    auto guardado = textos_.find(texto);
    if (guardado == textos_.end()) {
        if (textos_.size() >= TEXTOS_GUARDADOS)
            olvidarRotulos();
        guardado =
            textos_.emplace(texto, mascaraTexto(QString::fromStdString(texto), fuente_)).first;
    }
    const Rotulo rotulo{cajaDe(guardado->second), &guardado->second};
    if (numero >= 0) {
        if (std::size_t(numero) >= porNumero_.size())
            porNumero_.resize(std::size_t(numero) + 1);
        porNumero_[std::size_t(numero)] = rotulo;
    }
    return rotulo;
}

void CapaMarcas::olvidarRotulos() {
    textos_.clear();
    porNumero_.clear();
}

// Whether no laid label's box has a pixel in the box. A pixel found in one is kept: the labels
// of points that follow along a ring have nearly the same box, and it settles theirs at once.
bool CapaMarcas::cajaLibre(QRect caja) {
    if (tope_ && caja.contains(*tope_))
        return false;
    // Where labels pile up the box nearly always lies on another: its middle or a corner
    // settles it before the rows are read.
    for (const QPoint sonda :
         {caja.center(), caja.topLeft(), caja.topRight(), caja.bottomLeft(), caja.bottomRight()}) {
        if (sonda.x() < 0 || sonda.y() < 0 || sonda.x() >= ancho_ || sonda.y() >= alto_)
            continue;
        const std::uint64_t palabra =
            cajas_[std::size_t(sonda.y()) * std::size_t(palabrasPorFila_) +
                   std::size_t(sonda.x() / 64)];
        if ((palabra >> (sonda.x() % 64)) & 1) {
            tope_ = sonda;
            return false;
        }
    }
    const std::uint64_t* inicio = cajas_.data();
    recorrerFilas(inicio, caja, [&](const std::uint64_t& palabra, std::uint64_t bits) {
        if ((palabra & bits) == 0)
            return true;
        const auto indice = int(&palabra - inicio);
        tope_ = QPoint((indice % palabrasPorFila_) * 64 + std::countr_zero(palabra & bits),
                       indice / palabrasPorFila_);
        return false;
    });
    return !(tope_ && caja.contains(*tope_));
}

// Hands operacion every word of the layer that a box covers, with the bits it covers, row by
// row, for as long as it returns true. The box is cut to the layer.
template <typename Palabra, typename Operacion>
void CapaMarcas::recorrerFilas(Palabra* capa, QRect caja, Operacion operacion) const {
    caja &= QRect(0, 0, ancho_, alto_);
    if (caja.isEmpty())
        return;
    const int primera = caja.left() / 64;
    const int ultima = caja.right() / 64;
    for (int y = caja.top(); y <= caja.bottom(); ++y) {
        Palabra* fila = capa + std::size_t(y) * std::size_t(palabrasPorFila_);
        for (int w = primera; w <= ultima; ++w) {
            const int desde = w == primera ? caja.left() % 64 : 0;
            const int hasta = w == ultima ? caja.right() % 64 : 63;
            if (!operacion(fila[w], tramoDeBits(desde, hasta)))
                return;
        }
    }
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
