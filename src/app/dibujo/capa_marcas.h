#pragma once

#include "dibujo/mascara_bits.h"

#include <QFont>
#include <QImage>
#include <QPointF>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The vertex dots and point labels of a redraw, gathered as bits and laid on the picture at
// once. A mark costs a few word operations however many others fall on the same pixels, which
// keeps thousands of points piled on a small plan cheap; and as every mark is the same opaque
// colour, the picture does not depend on the order they were made in. A label is only laid
// where it can be read: its box clear of the boxes of the labels laid before it.
class CapaMarcas {
public:
    // Empties the layer, and forgets the labels laid, for a picture of this size. A new font or
    // dot size drops the shapes kept from earlier redraws.
    void preparar(QSize tamano, const QFont& fuente, int diametroPunto);

    // A dot centred on the point.
    void marcarPunto(QPointF punto) {
        // Dots are all alike: one on the pixel of the dot before it adds nothing. A run of
        // points in one pixel, thousands on a plan seen whole, stops here.
        const std::optional<QPoint> pixel = pixelDe(punto);
        if (pixel && pixel != ultimoPunto_)
            marcarPuntoEn(*pixel);
    }

    // The label with its text cell's top-left corner on the point, unless the box round its
    // ink would overlap or touch (corners included) the box of a label laid since the layer
    // was prepared, or lie wholly outside the picture. Returns whether it was laid.
    bool ponerRotulo(QPointF punto, const std::string& rotulo);

    bool vacia() const { return vacia_; }

    // The pixel a point falls in, or nothing for a point too far out to touch the picture.
    static std::optional<QPoint> pixelDe(QPointF punto) {
        if (!(std::abs(punto.x()) < LEJOS && std::abs(punto.y()) < LEJOS))
            return std::nullopt;
        return QPoint(suelo(punto.x()), suelo(punto.y()));
    }

    // Paints every marked pixel of a 32-bit image of the prepared size in the colour, and
    // empties the layer; the labels laid are still remembered.
    void volcar(QImage& imagen, QRgb color);

private:
    // A label's shape: the box round its ink, from the point, and the ink.
    struct Rotulo {
        QRect caja;
        const MascaraBits* tinta = nullptr;
    };

    // Beyond this a point cannot touch the picture; it also keeps the pixel within an int.
    static constexpr double LEJOS = 1e7;

    // The pixel a coordinate falls in, for coordinates within LEJOS.
    static int suelo(double coordenada) {
        const int truncada = int(coordenada);
        return truncada - (coordenada < truncada ? 1 : 0);
    }

    void marcarPuntoEn(QPoint pixel);
    Rotulo rotuloDe(const std::string& texto);
    void olvidarRotulos();
    bool cajaLibre(QRect caja);
    void marcar(const MascaraBits& mascara, QPoint pixel);
    template <typename Palabra, typename Operacion>
    void recorrerFilas(Palabra* capa, QRect caja, Operacion operacion) const;

    int ancho_ = 0;
    int alto_ = 0;
    int palabrasPorFila_ = 0;
    std::vector<std::uint64_t> bits_;  // what the next volcar paints
    std::vector<std::uint64_t> cajas_; // the box of every label laid since preparar
    std::optional<QPoint> tope_;       // a pixel of cajas_ found set
    bool vacia_ = true;
    std::optional<QPoint> ultimoPunto_;
    QFont fuente_;
    int diametroPunto_ = 0;
    MascaraBits punto_;
    std::unordered_map<std::string, MascaraBits> textos_;
    // By the number a label reads, kept side by side: where a hundred thousand labels pile up,
    // most are refused by their box alone, and their ink is never read.
    std::vector<Rotulo> porNumero_;
};
