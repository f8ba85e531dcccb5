/*
 * Lays the composed coordinate listing out on a printer or PDF device. medirPapel picks a
 * fixed-pitch font and sizes both the font and the twip to the device. componerListado turns the
 * parcels into pages of lines placed in twips and print columns, and pintarLinea draws each text
 * at its column and baseline. Pages after the first are started with newPage.
 */
#include "listado/pintor_listado.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double PUNTOS_FUENTE = 10;
constexpr double COLUMNAS_ANCHO = 120; // the widest line of the listing ends in column 112
constexpr double TWIPS_PULGADA = 1440;

QFont fuenteFija() {
    QFont fuente = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // When the system's fixed font is not fixed-pitch here, a named monospace family is tried
    // instead.
    if (!QFontInfo(fuente).fixedPitch())
        fuente.setFamily(QStringLiteral("DejaVu Sans Mono"));
    fuente.setStyleHint(QFont::TypeWriter);
    fuente.setKerning(false);
    return fuente;
}

// Where the print columns and the twips of the listing fall on this device, in its pixels.
struct Papel {
    QFont fuente;
    double anchoColumna = 0;
    double alturaLinea = 0;
    double ascenso = 0;
    double pixelesTwip = 0;

    trazalia::MedidasPagina medidas(const QPagedPaintDevice& dispositivo) const {
        // Both measures are in twips: the line height and the page height divided by the pixels
        // per twip.
        return {alturaLinea / pixelesTwip, dispositivo.height() / pixelesTwip};
    }
};

Papel medirPapel(QPagedPaintDevice& dispositivo) {
    Papel papel{fuenteFija()};
    papel.fuente.setPointSizeF(PUNTOS_FUENTE);
    const double avance = QFontMetricsF(papel.fuente, &dispositivo).horizontalAdvance(u'0');
    const double columnaMaxima = dispositivo.width() / COLUMNAS_ANCHO;
    // With a width of 4800 px, each column may take 40 px. A digit advance of 50 px then shrinks
    // the font to 10 × 40 / 50 = 8 points.
    if (avance > columnaMaxima)
        papel.fuente.setPointSizeF(PUNTOS_FUENTE * columnaMaxima / avance);
    const QFontMetricsF metricas(papel.fuente, &dispositivo);
    papel.anchoColumna = metricas.horizontalAdvance(u'0');
    papel.alturaLinea = metricas.lineSpacing();
    papel.ascenso = metricas.ascent();
    // The page must hold alturaMinimaPagina of the line height, a fixed depth plus one line.
    const double pixelesTwipReal = dispositivo.logicalDpiY() / TWIPS_PULGADA;
    // This is the twip size at which alturaMinimaPagina(0) twips plus one line fill the page
    // height exactly.
    const double pixelesTwipQueCabe =
        (dispositivo.height() - papel.alturaLinea) / trazalia::alturaMinimaPagina(0);
    papel.pixelesTwip = std::min(pixelesTwipReal, pixelesTwipQueCabe);
    return papel;
}

void pintarLinea(QPainter& pintor, const Papel& papel, const trazalia::LineaImpresa& linea) {
    // The twip y is turned into pixels and the ascent is added, so y marks the top of the line and
    // base is where the glyphs stand.
    const double base = linea.y * papel.pixelesTwip + papel.ascenso;
    for (const trazalia::TextoColocado& texto : linea.textos) {
        QFont fuente = papel.fuente;
        fuente.setUnderline(texto.subrayado);
        pintor.setFont(fuente);
        // Columns are 1-based: column 1 starts at x 0.
        pintor.drawText(QPointF((texto.columna - 1) * papel.anchoColumna, base),
                        QString::fromStdString(texto.texto));
    }
}

} // namespace

bool pintarListado(QPagedPaintDevice& dispositivo, QPainter& pintor,
                   const trazalia::ConjuntoParcelas& conjunto,
                   const trazalia::ContenidoListado& contenido) {
    const Papel papel = medirPapel(dispositivo);
    const auto paginas = trazalia::componerListado(conjunto, contenido, papel.medidas(dispositivo));
    pintor.setPen(Qt::black);
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0 && !dispositivo.newPage())
            return false;
        for (const trazalia::LineaImpresa& linea : paginas[i].lineas)
            pintarLinea(pintor, papel, linea);
    }
    return true;
}
