#include "dibujo/pantalla_dibujo.h"

#include "model/capacidades.h"
#include "model/superficie.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

using namespace trazalia;

namespace {

constexpr double PUNTOS_ETIQUETA = 12;

BotonRaton botonDe(Qt::MouseButton boton) {
    switch (boton) {
    case Qt::LeftButton:
        return BotonRaton::Izquierdo;
    case Qt::RightButton:
        return BotonRaton::Derecho;
    default:
        return BotonRaton::Otro;
    }
}

} // namespace

PantallaDibujo::PantallaDibujo(QWidget* padre)
    : QFrame(padre)
    , familia_(QFontDatabase::families().contains(QStringLiteral("Verdana"))
                   ? QStringLiteral("Verdana")
                   : QStringLiteral("DejaVu Sans")) {
    setObjectName(QStringLiteral("PantallaDibujo"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

ResultadoDibujo PantallaDibujo::redibujar(const ConjuntoParcelas& conjunto,
                                          const OpcionesDibujo& opciones) {
    conjunto_ = &conjunto;
    opciones_ = opciones;
    return dibujar();
}

void PantallaDibujo::limpiar() {
    enBlanco_ = true;
    marca_.reset();
    imagen_ = QImage();
    update();
}

void PantallaDibujo::marcarLugar(int parcela, QPointF suelo) {
    marca_ = {parcela, suelo};
    if (conjunto_)
        dibujar();
}

void PantallaDibujo::pintarMarca() {
    if (!marca_)
        return;
    const auto pixel =
        vista_.pixelDe(marca_->first, {marca_->second.x(), marca_->second.y()}, lienzo());
    if (!pixel)
        return;
    QPainter pintor(&imagen_);
    pintor.setRenderHint(QPainter::Antialiasing);
    const double radio = 9 * devicePixelRatioF();
    pintor.setPen(QPen(QColor(0xD3, 0x2F, 0x2F), 2.5 * devicePixelRatioF()));
    const QPointF centro(pixel->x, pixel->y);
    pintor.drawEllipse(centro, radio, radio);
    pintor.drawLine(centro - QPointF(radio * 1.6, 0), centro + QPointF(radio * 1.6, 0));
    pintor.drawLine(centro - QPointF(0, radio * 1.6), centro + QPointF(0, radio * 1.6));
}

ResultadoDibujo PantallaDibujo::dibujar() {
    if (conjunto_->numParcelas() > MAX_PARCELAS)
        return ResultadoDibujo::DemasiadasParcelas;
    enBlanco_ = false;
    const QSize tamano = tamanoImagen();
    if (tamano.isEmpty()) {
        imagen_ = QImage();
        return ResultadoDibujo::Dibujado;
    }
    if (imagen_.size() != tamano)
        imagen_ = QImage(tamano, QImage::Format_RGB32);
    imagen_.setDevicePixelRatio(1); // painted pixel by pixel, shown at the widget's scale
    componerEscena(*conjunto_, opciones_.dibujarTodo, escena_);
    if (!escena_.vacia())
        vista_.colocar(escena_, margenDibujo(escena_.superficie, opciones_.dibujarTodo), lienzo());
    pintor_.pintar(imagen_, escena_, numerosOcultos_, fuenteEnImagen(), devicePixelRatioF());
    pintarMarca();
    imagen_.setDevicePixelRatio(devicePixelRatioF());
    update();
    return ResultadoDibujo::Dibujado;
}

void PantallaDibujo::redibujarPorSuCuenta() {
    if (conjunto_ && dibujar() == ResultadoDibujo::DemasiadasParcelas)
        emit aviso(QString::fromUtf8(MENSAJE_DEMASIADAS_PARCELAS));
}

QSize PantallaDibujo::tamanoImagen() const {
    return contentsRect().size() * devicePixelRatioF();
}

Lienzo PantallaDibujo::lienzo() const {
    const QSize tamano = tamanoImagen();
    return {double(tamano.width()), double(tamano.height()), double(width()) / height()};
}

QFont PantallaDibujo::fuenteEnImagen() const {
    QFont fuente(familia_);
    fuente.setBold(true);
    fuente.setPixelSize(qRound(PUNTOS_ETIQUETA * logicalDpiY() / 72.0 * devicePixelRatioF()));
    return fuente;
}

void PantallaDibujo::paintEvent(QPaintEvent* evento) {
    // The window redraws after laying itself out, and says so if it cannot; a resize on its
    // own is caught up here, silently.
    if (!enBlanco_ && imagen_.size() != tamanoImagen())
        dibujar();
    QFrame::paintEvent(evento);
    QPainter pintor(this);
    pintor.fillRect(contentsRect(), COLOR_FONDO_DIBUJO);
    if (!enBlanco_)
        pintor.drawImage(contentsRect().topLeft(), imagen_);
}

void PantallaDibujo::mousePressEvent(QMouseEvent* evento) {
    evento->accept();
}

void PantallaDibujo::mouseReleaseEvent(QMouseEvent* evento) {
    const QPointF pixel = (evento->position() - contentsRect().topLeft()) * devicePixelRatioF();
    const std::string_view texto =
        vista_.soltarBoton(botonDe(evento->button()), {pixel.x(), pixel.y()}, lienzo());
    if (!texto.empty())
        emit pista(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
    redibujarPorSuCuenta();
    emit pulsado();
}

void PantallaDibujo::mouseDoubleClickEvent(QMouseEvent* evento) {
    // The releases around the double click zoom as any release does; this only toggles.
    numerosOcultos_ = !numerosOcultos_;
    evento->accept();
}
