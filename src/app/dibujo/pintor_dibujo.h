#pragma once

#include "dibujo/capa_marcas.h"
#include "dibujo/escena_dibujo.h"
#include "dibujo/trazo_pixeles.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>

#include <vector>

inline const QColor COLOR_FONDO_DIBUJO(224, 224, 224);
inline const QColor COLOR_ANILLO(0, 255, 0);
inline const QColor COLOR_TRAMO_CARGADO(255, 0, 0);
inline const QColor COLOR_MARCAS(0, 0, 0);
inline constexpr int DIAMETRO_PUNTO = 5; // widget pixels

// Paints a scene already placed in the image's pixels: the box's background, then its steps
// in order. Lines are drawn without smoothing, as the plan's pixels are its whole message and
// a smoothed wide line costs three times as much; a run of vertices within one pixel is drawn
// as one. Labels are laid in the order the points are marked,
// each only where it can be read, one at most where a run of points shares a pixel. Keeps its
// buffers between redraws, so a redraw allocates nothing once they have grown.
class PintorDibujo {
public:
    // The image must be of a 32-bit RGB format. escala is the image's pixels per widget pixel:
    // pen widths and the dots grow with it; the font is given already at the image's size.
    void pintar(QImage& imagen, const trazalia::EscenaDibujo& escena, bool numerosOcultos,
                const QFont& fuente, qreal escala);

private:
    void pintarLinea(QPainter& pintor, const trazalia::EscenaDibujo& escena,
                     const trazalia::PasoDibujo& paso, qreal escala, QSize tamano);
    void marcarAnillo(const trazalia::EscenaDibujo& escena, const trazalia::AnilloDibujo& anillo,
                      bool conEtiquetas);

    CapaMarcas capa_;
    trazalia::TrazoPixeles trazo_;
    std::vector<QPointF> pares_;
};
