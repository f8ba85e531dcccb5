/*
 * Turns painted marks into bit masks. A label or a dot is painted black on a transparent canvas
 * with room to spare. mascaraDe then scans the canvas for pixels at least half opaque, trims to
 * their bounding box and packs each row into 64-bit words. The mask's corner is stored relative to
 * the anchor pixel handed in, so a caller places it by adding the point the mark belongs to.
 */
#include "dibujo/mascara_bits.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// A pixel counts as set when its alpha is at least 128 of 255.
constexpr int OPACIDAD_MINIMA = 128;
constexpr int BORDE = 2; // room for glyphs that reach outside their advance

bool marcado(const QImage& imagen, int x, int y) {
    // Reads the pixel as a 32-bit QRgb, so the image must already be in a 32-bit ARGB format;
    // mascaraDe converts before calling.
    return qAlpha(reinterpret_cast<const QRgb*>(imagen.constScanLine(y))[x]) >= OPACIDAD_MINIMA;
}

QRect cajaMarcada(const QImage& imagen) {
    // Starts as a null rect; uniting a 1x1 rect for each set pixel grows it to their bounding box,
    // and it stays empty when no pixel qualifies.
    QRect caja;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            if (marcado(imagen, x, y))
                caja |= QRect(x, y, 1, 1);
        }
    }
    return caja;
}

QImage lienzoTransparente(QSize tamano) {
    QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    return imagen;
}

} // namespace

MascaraBits mascaraDe(const QImage& imagen, QPoint ancla) {
    const QImage argb = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect caja = cajaMarcada(argb);
    MascaraBits mascara;
    if (caja.isEmpty())
        return mascara;
    // Example: a box starting at (3, 5) with anchor (5, 5) gives izquierda -2 and arriba 0.
    mascara.izquierda = caja.left() - ancla.x();
    mascara.arriba = caja.top() - ancla.y();
    mascara.ancho = caja.width();
    mascara.alto = caja.height();
    // Words per row, rounded up: a width of 64 needs 1 word, a width of 65 needs 2.
    mascara.palabrasPorFila = (caja.width() + 63) / 64;
    // Every word starts at zero, so only set pixels are written and the padding bits past ancho
    // stay clear.
    mascara.bits.assign(std::size_t(mascara.palabrasPorFila) * std::size_t(mascara.alto), 0);
    for (int y = 0; y < caja.height(); ++y) {
        std::uint64_t* fila = mascara.bits.data() + std::size_t(y * mascara.palabrasPorFila);
        for (int x = 0; x < caja.width(); ++x) {
            if (marcado(argb, caja.left() + x, caja.top() + y))
                fila[x / 64] |= std::uint64_t{1} << (x % 64);
        }
    }
    return mascara;
}

MascaraBits mascaraTexto(const QString& texto, const QFont& fuente) {
    QFont nitida = fuente;
    nitida.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics medidas(nitida);
    const QRect tinta = medidas.boundingRect(texto);
    if (tinta.isEmpty())
        return {};
    // The text cell starts at the baseline's origin, an ascent above it.
    const QPoint origen(BORDE - std::min(tinta.left(), 0), BORDE + medidas.ascent());
    // Wide enough for the ink's right edge or the advance, whichever is greater; the +1 is there
    // because QRect's right and bottom are inclusive.
    QImage imagen = lienzoTransparente(
        {origen.x() + std::max(tinta.right(), medidas.horizontalAdvance(texto)) + BORDE + 1,
         origen.y() + std::max(tinta.bottom(), medidas.descent()) + BORDE + 1});
    QPainter pintor(&imagen);
    pintor.setFont(nitida);
    pintor.setPen(Qt::black);
    pintor.drawText(origen, texto);
    pintor.end();
    // The anchor is the text cell's top-left, the origin less one ascent.
    return mascaraDe(imagen, {origen.x(), origen.y() - medidas.ascent()});
}

MascaraBits mascaraPunto(int diametro) {
    // Example: diametro 5 gives centro 4 and a 9x9 canvas, with the dot's pixel in the middle.
    const int centro = diametro / 2 + BORDE;
    QImage imagen = lienzoTransparente({2 * centro + 1, 2 * centro + 1});
    QPainter pintor(&imagen);
    // A round-capped pen as wide as diametro makes drawPoint paint a disc of that diameter.
    pintor.setPen(QPen(Qt::black, diametro, Qt::SolidLine, Qt::RoundCap));
    pintor.drawPoint(QPointF(centro + 0.5, centro + 0.5)); // the middle of the anchor pixel
    pintor.end();
    return mascaraDe(imagen, {centro, centro});
}
