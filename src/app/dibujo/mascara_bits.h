#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// A mark's shape as rows of bits (bit k of a row's word w is pixel 64 w + k), trimmed to the
// pixels it sets, with its top-left corner given from the point it marks.
struct MascaraBits {
    int izquierda = 0;
    int arriba = 0;
    int ancho = 0;
    int alto = 0;
    int palabrasPorFila = 0;
    std::vector<std::uint64_t> bits;

    bool vacia() const { return ancho == 0; }
    // Pixel (x, y) counted from the mask's own top-left corner.
    bool marcado(int x, int y) const {
        return (bits[std::size_t(y * palabrasPorFila + x / 64)] >> (x % 64)) & 1;
    }
};

// The pixels of the image painted at least half opaque; ancla is the pixel of the point marked.
MascaraBits mascaraDe(const QImage& imagen, QPoint ancla);

// A label as the painter writes it without smoothing, its text cell's top-left on the point.
MascaraBits mascaraTexto(const QString& texto, const QFont& fuente);

// A round dot of that many pixels across, centred on the pixel of the point.
MascaraBits mascaraPunto(int diametro);
