#pragma once

#include "dibujo/mascara_bits.h"

#include <QFont>
#include <QImage>
#include <QPointF>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The vertex dots and point labels of a redraw, gathered as bits and laid on the picture at
// once. A mark costs a few word operations however many others fall on the same pixels, which
// keeps thousands of points piled on a small plan cheap; and as every mark is the same opaque
// colour, the picture does not depend on the order they were made in.
class CapaMarcas {
public:
    // Empties the layer for a picture of this size. A new font or dot size drops the shapes
    // kept from earlier redraws.
    void preparar(QSize tamano, const QFont& fuente, int diametroPunto);

    // A dot centred on the point and, unless etiqueta is empty, the label with its text cell's
    // top-left corner on the point.
    void marcarVertice(QPointF punto, const std::string& etiqueta);

    bool vacia() const { return vacia_; }

    // Paints every marked pixel of a 32-bit image of the prepared size in the colour, and
    // empties the layer.
    void volcar(QImage& imagen, QRgb color);

private:
    const MascaraBits& mascaraDeTexto(const std::string& texto);
    void olvidarTextos();
    void marcar(const MascaraBits& mascara, QPoint pixel);

    int ancho_ = 0;
    int alto_ = 0;
    int palabrasPorFila_ = 0;
    std::vector<std::uint64_t> bits_;
    bool vacia_ = true;
    std::optional<QPoint> ultimoPunto_;
    QFont fuente_;
    int diametroPunto_ = 0;
    MascaraBits punto_;
    std::unordered_map<std::string, MascaraBits> textos_;
    std::vector<const MascaraBits*> porNumero_; // into textos_, by the number a label reads
};
