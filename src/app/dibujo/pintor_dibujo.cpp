#include "dibujo/pintor_dibujo.h"

#include "dibujo/recorte.h"

#include <QPainter>

#include <span>

using trazalia::AnilloDibujo;
using trazalia::ColorTrazo;
using trazalia::EscenaDibujo;
using trazalia::PasoDibujo;
using trazalia::PuntoPlano;

namespace {

constexpr double HOLGURA_RECORTE = 8; // wider than half the widest pen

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
    const AnilloDibujo& anillo = escena.anillos[paso.anillo];
    if (paso.desde == 0 && paso.hasta + 1 == anillo.cantidad && paso.cerrada && anillo.pixeles > 0)
        trazo_.trazarAnillo(escena, anillo, marco);
    else
        trazo_.trazar(puntos, paso.desde, paso.hasta, paso.cerrada, marco);
    pares_.clear();
    for (std::size_t i = 0; i < trazo_.polilineas(); ++i) {
        const std::span<const PuntoPlano> vertices = trazo_.polilinea(i);
        for (std::size_t j = 1; j < vertices.size(); ++j) {
            pares_.emplace_back(vertices[j - 1].x, vertices[j - 1].y);
            pares_.emplace_back(vertices[j].x, vertices[j].y);
        }
    }
    const QColor& color = paso.color == ColorTrazo::Rojo ? COLOR_TRAMO_CARGADO : COLOR_ANILLO;
    // Separate segments with square caps, which close the corners between them: a polyline's
    // joins cost the painter several times as much.
    pintor.setPen(QPen(color, paso.grosor * escala, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor.drawLines(pares_.data(), int(pares_.size() / 2));
}

// A label tries to go down at each pixel the ring comes to, carried by the first point there
// that has one: the labels of the points after it in that pixel would lie on it, or where it
// did not fit.
void PintorDibujo::marcarAnillo(const EscenaDibujo& escena, const AnilloDibujo& anillo,
                                bool conEtiquetas) {
    const PuntoPlano* nuevos = escena.nuevosPixeles.data() + anillo.primerPixel;
    const std::uint32_t* indices = escena.indicesNuevos.data() + anillo.primerPixel;
    for (std::size_t j = 0; j < anillo.pixeles; ++j) {
        // The labels are read from the document, a point here and there among a million:
        // asked for ahead, they are in the cache when their turn comes.
        constexpr std::size_t ADELANTO = 8;
        if (conEtiquetas && j + ADELANTO < anillo.pixeles)
            __builtin_prefetch(anillo.puntos + indices[j + ADELANTO]);
        const QPointF punto(nuevos[j].x, nuevos[j].y);
        capa_.marcarPunto(punto);
        const std::size_t fin = j + 1 < anillo.pixeles ? indices[j + 1] : anillo.cantidad;
        for (std::size_t i = indices[j]; conEtiquetas && i < fin; ++i) {
            const std::string& rotulo = trazalia::rotuloDe(escena, anillo, i);
            if (!rotulo.empty()) {
                capa_.ponerRotulo(punto, rotulo);
                break;
            }
        }
    }
}
