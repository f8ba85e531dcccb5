#include "dibujo/pintor_dibujo.h"

#include "dibujo/recorte.h"

#include <QPainter>

#include <cmath>

using trazalia::AnilloDibujo;
using trazalia::ColorTrazo;
using trazalia::EscenaDibujo;
using trazalia::PasoDibujo;
using trazalia::PuntoPlano;

namespace {

constexpr double HOLGURA_RECORTE = 8; // wider than half the widest pen

// Beyond this a coordinate is never compared by pixel; its line is cut to the picture anyway.
constexpr double LIMITE_PIXEL = 1e15;

// The pixel a coordinate falls in, without a call into the maths library.
double pixel(double coordenada) {
    const auto truncada = double(static_cast<long long>(coordenada));
    return truncada - (coordenada < truncada ? 1 : 0);
}

bool mismoPixel(PuntoPlano a, PuntoPlano b) {
    if (!(std::abs(a.x) < LIMITE_PIXEL && std::abs(a.y) < LIMITE_PIXEL &&
          std::abs(b.x) < LIMITE_PIXEL && std::abs(b.y) < LIMITE_PIXEL))
        return false;
    return pixel(a.x) == pixel(b.x) && pixel(a.y) == pixel(b.y);
}

} // namespace

void PintorDibujo::pintar(QImage& imagen, const EscenaDibujo& escena, bool numerosOcultos,
                          const QFont& fuente, qreal escala) {
    imagen.fill(COLOR_FONDO_DIBUJO);
    capa_.preparar(imagen.size(), fuente, qRound(DIAMETRO_PUNTO * escala));
    QPainter pintor(&imagen);
    for (const PasoDibujo& paso : escena.pasos) {
        if (paso.tipo == PasoDibujo::Tipo::Marcas) {
            marcarAnillo(escena, escena.anillos[paso.anillo], !numerosOcultos);
            continue;
        }
        // Lines drawn after the marks go over them.
        if (!capa_.vacia()) {
            pintor.end();
            capa_.volcar(imagen, COLOR_MARCAS.rgb());
            pintor.begin(&imagen);
        }
        pintarLinea(pintor, escena, paso, escala, imagen.size());
    }
    pintor.end();
    capa_.volcar(imagen, COLOR_MARCAS.rgb());
}

void PintorDibujo::pintarLinea(QPainter& pintor, const EscenaDibujo& escena, const PasoDibujo& paso,
                               qreal escala, QSize tamano) {
    const PuntoPlano* puntos = escena.coordenadas.data() + escena.anillos[paso.anillo].primero;
    const trazalia::Rectangulo marco{-HOLGURA_RECORTE, -HOLGURA_RECORTE,
                                     tamano.width() + HOLGURA_RECORTE,
                                     tamano.height() + HOLGURA_RECORTE};
    pares_.clear();
    PuntoPlano anterior = puntos[paso.desde];
    const auto unir = [&](PuntoPlano siguiente) {
        PuntoPlano a = anterior;
        PuntoPlano b = siguiente;
        if (trazalia::recortarSegmento(a, b, marco)) {
            pares_.emplace_back(a.x, a.y);
            pares_.emplace_back(b.x, b.y);
        }
        anterior = siguiente;
    };
    for (std::size_t i = paso.desde + 1; i <= paso.hasta; ++i) {
        const bool ultimo = i == paso.hasta && !paso.cerrada;
        if (ultimo || !mismoPixel(puntos[i], anterior))
            unir(puntos[i]);
    }
    if (paso.cerrada)
        unir(puntos[paso.desde]);

    const QColor& color = paso.color == ColorTrazo::Rojo ? COLOR_TRAMO_CARGADO : COLOR_ANILLO;
    // Square caps close the corners between separately drawn segments, at a fraction of the
    // cost of round ones.
    pintor.setPen(QPen(color, paso.grosor * escala, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor.drawLines(pares_.data(), int(pares_.size() / 2));
}

void PintorDibujo::marcarAnillo(const EscenaDibujo& escena, const AnilloDibujo& anillo,
                                bool conEtiquetas) {
    const std::string sinEtiqueta;
    const PuntoPlano* puntos = escena.coordenadas.data() + anillo.primero;
    for (std::size_t i = 0; i < anillo.cantidad; ++i)
        capa_.marcarVertice(QPointF(puntos[i].x, puntos[i].y),
                            conEtiquetas ? trazalia::rotuloDe(escena, anillo, i) : sinEtiqueta);
}
