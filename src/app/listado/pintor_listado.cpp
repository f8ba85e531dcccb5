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
    if (!QFontInfo(fuente).fixedPitch())
        fuente.setFamily(QStringLiteral("DejaVu Sans Mono"));
    fuente.setStyleHint(QFont::TypeWriter);
    fuente.setKerning(false);
    return fuente;
}

// Where the print columns and the twips of the listing fall on this device, in its pixels.
struct Hoja {
    QFont fuente;
    double anchoColumna = 0;
    double alturaLinea = 0;
    double ascenso = 0;
    double pixelesTwip = 0;

    trazalia::MedidasPagina medidas(const QPagedPaintDevice& dispositivo) const {
        return {alturaLinea / pixelesTwip, dispositivo.height() / pixelesTwip};
    }
};

Hoja medirHoja(QPagedPaintDevice& dispositivo) {
    Hoja hoja{fuenteFija()};
    hoja.fuente.setPointSizeF(PUNTOS_FUENTE);
    const double avance = QFontMetricsF(hoja.fuente, &dispositivo).horizontalAdvance(u'0');
    const double columnaMaxima = dispositivo.width() / COLUMNAS_ANCHO;
    if (avance > columnaMaxima)
        hoja.fuente.setPointSizeF(PUNTOS_FUENTE * columnaMaxima / avance);
    const QFontMetricsF metricas(hoja.fuente, &dispositivo);
    hoja.anchoColumna = metricas.horizontalAdvance(u'0');
    hoja.alturaLinea = metricas.lineSpacing();
    hoja.ascenso = metricas.ascent();
    // The page must hold alturaMinimaPagina of the line height, a fixed depth plus one line.
    const double pixelesTwipReal = dispositivo.logicalDpiY() / TWIPS_PULGADA;
    const double pixelesTwipQueCabe =
        (dispositivo.height() - hoja.alturaLinea) / trazalia::alturaMinimaPagina(0);
    hoja.pixelesTwip = std::min(pixelesTwipReal, pixelesTwipQueCabe);
    return hoja;
}

void pintarLinea(QPainter& pintor, const Hoja& hoja, const trazalia::LineaImpresa& linea) {
    const double base = linea.y * hoja.pixelesTwip + hoja.ascenso;
    for (const trazalia::TextoColocado& texto : linea.textos) {
        QFont fuente = hoja.fuente;
        fuente.setUnderline(texto.subrayado);
        pintor.setFont(fuente);
        pintor.drawText(QPointF((texto.columna - 1) * hoja.anchoColumna, base),
                        QString::fromStdString(texto.texto));
    }
}

} // namespace

bool pintarListado(QPagedPaintDevice& dispositivo, QPainter& pintor,
                   const trazalia::ConjuntoParcelas& conjunto,
                   const trazalia::ContenidoListado& contenido) {
    const Hoja hoja = medirHoja(dispositivo);
    const auto paginas = trazalia::componerListado(conjunto, contenido, hoja.medidas(dispositivo));
    pintor.setPen(Qt::black);
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0 && !dispositivo.newPage())
            return false;
        for (const trazalia::LineaImpresa& linea : paginas[i].lineas)
            pintarLinea(pintor, hoja, linea);
    }
    return true;
}
