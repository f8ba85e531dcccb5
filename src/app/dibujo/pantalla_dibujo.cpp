/*
 * Draws the parcel plan into an image kept between redraws and copies it onto the frame. A redraw
 * first builds the scene from the document and joins its labels unless they are hidden. It then
 * measures the margin needed for labels, dots and the scale line, fits the view into what is left,
 * paints, and lays any red mark on top. paintEvent copies the image and writes the scale text
 * beneath it. A mouse release is passed to the view, which may return a status text, and then the
 * plan is redrawn. The image is in device pixels and the widget in logical ones, converted through
 * devicePixelRatioF.
 */
#include "dibujo/pantalla_dibujo.h"

#include "model/capacidades.h"
#include "model/superficie.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace trazalia;

namespace {

// Label size in points, turned into image pixels by fuenteEnImagen.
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

// The family is chosen once; the label and scale fonts are both built from it.
PantallaDibujo::PantallaDibujo(QWidget* padre)
    : QFrame(padre)
    , familia_(QFontDatabase::families().contains(QStringLiteral("Verdana"))
                   ? QStringLiteral("Verdana")
                   : QStringLiteral("DejaVu Sans")) {
    setObjectName(QStringLiteral("PantallaDibujo"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    // paintEvent fills the whole content rect itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

ResultadoDibujo PantallaDibujo::redibujar(const ConjuntoParcelas& conjunto,
                                          const OpcionesDibujo& opciones) {
    // Only a pointer is kept; later clicks, marks and resizes redraw from it.
    conjunto_ = &conjunto;
    opciones_ = opciones;
    return dibujar();
}

// conjunto_ is kept, so a later click or mark draws the last document again.
void PantallaDibujo::limpiar() {
    enBlanco_ = true;
    marca_.reset();
    imagen_ = QImage();
    update();
}

void PantallaDibujo::marcarLugar(int parcela, QPointF suelo) {
    // The point is in ground coordinates; it is mapped to pixels only while painting, so it
    // follows zoom changes.
    marca_ = {parcela, suelo};
    if (conjunto_)
        dibujar();
}

void PantallaDibujo::pintarMarca() {
    if (!marca_)
        return;
    // The view's current placement maps the point; when it gives no pixel, nothing is painted.
    const auto pixel =
        vista_.pixelDe(marca_->first, {marca_->second.x(), marca_->second.y()}, lienzo());
    if (!pixel)
        return;
    QPainter pintor(&imagen_);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The radius is 9 widget pixels scaled to the image; the cross arms reach 1.6 radii, 14.4
    // widget pixels, each way.
    const double radio = 9 * devicePixelRatioF();
    pintor.setPen(QPen(QColor(0xD3, 0x2F, 0x2F), 2.5 * devicePixelRatioF()));
    const QPointF centro(pixel->x, pixel->y);
    pintor.drawEllipse(centro, radio, radio);
    pintor.drawLine(centro - QPointF(radio * 1.6, 0), centro + QPointF(radio * 1.6, 0));
    pintor.drawLine(centro - QPointF(0, radio * 1.6), centro + QPointF(0, radio * 1.6));
}

ResultadoDibujo PantallaDibujo::dibujar() {
    // Checked before anything is painted, so a refused redraw leaves the image as it was.
    if (conjunto_->numParcelas() > MAX_PARCELAS)
        return ResultadoDibujo::DemasiadasParcelas;
    enBlanco_ = false;
    const QSize tamano = tamanoImagen();
    // A zero-sized content area leaves a null image but still counts as drawn.
    if (tamano.isEmpty()) {
        imagen_ = QImage();
        return ResultadoDibujo::Dibujado;
    }
    // Reallocated only when the size changes, so repeated redraws reuse the same buffer.
    if (imagen_.size() != tamano)
        imagen_ = QImage(tamano, QImage::Format_RGB32);
    imagen_.setDevicePixelRatio(1); // painted pixel by pixel, shown at the widget's scale
    componerEscena(*conjunto_, opciones_.dibujarTodo, escena_);
    if (!numerosOcultos_)
        unirRotulos(escena_);
    // The margin depends on the longest label of the scene just built, so it comes after the scene
    // and before the view is fitted into what is left.
    reserva_ = reservaEtiquetas();
    // With an empty scene the view keeps its previous placement.
    if (!escena_.vacia())
        vista_.colocar(escena_, margenDibujo(escena_.superficie, opciones_.dibujarTodo), lienzo());
    pintor_.pintar(imagen_, escena_, numerosOcultos_, fuenteEnImagen(), devicePixelRatioF());
    // Painted after the plan, so the mark lies on top of it.
    pintarMarca();
    // Set after painting, so drawImage in paintEvent shows the image at the widget's logical size.
    imagen_.setDevicePixelRatio(devicePixelRatioF());
    update();
    return ResultadoDibujo::Dibujado;
}

void PantallaDibujo::redibujarPorSuCuenta() {
    // No caller receives the result here, so a refusal is reported through aviso.
    if (conjunto_ && dibujar() == ResultadoDibujo::DemasiadasParcelas)
        emit aviso(QString::fromUtf8(MENSAJE_DEMASIADAS_PARCELAS));
}

QSize PantallaDibujo::tamanoImagen() const {
    // Content size in device pixels: 300x200 at a ratio of 1.5 gives 450x300.
    return contentsRect().size() * devicePixelRatioF();
}

// The zone the plan is fitted into, and its proportions as the box's less the room kept.
Lienzo PantallaDibujo::lienzo() const {
    // The floors of 1.0 keep both sizes and the proportion positive when the margin outgrows the
    // box; the zone's origin is the margin's top-left.
    const QSize tamano = tamanoImagen();
    const double horizontal = reserva_.left() + reserva_.right();
    const double vertical = reserva_.top() + reserva_.bottom();
    const double escala = devicePixelRatioF();
    return {std::max(tamano.width() - horizontal, 1.0),
            std::max(tamano.height() - vertical, 1.0),
            std::max(width() - horizontal / escala, 1.0) /
                std::max(height() - vertical / escala, 1.0),
            {reserva_.left(), reserva_.top()}};
}

QRectF PantallaDibujo::zonaPlano() const {
    const Lienzo zona = lienzo();
    const double escala = devicePixelRatioF();
    // Image pixels are divided by the ratio to get widget pixels, offset from the content rect's
    // corner.
    return {QPointF(contentsRect().topLeft()) + QPointF(reserva_.left(), reserva_.top()) / escala,
            QSizeF(zona.ancho, zona.alto) / escala};
}

// Room for the dots on every side; right and below, for the widest label, which hangs from its
// point, and below that a line for the scale.
QMarginsF PantallaDibujo::reservaEtiquetas() const {
    const double escala = devicePixelRatioF();
    // Half a dot in image pixels, rounded up, plus one: DIAMETRO_PUNTO 5 at ratio 1 gives
    // ceil(2.5) + 1 = 4.
    const double punto = std::ceil(DIAMETRO_PUNTO * escala / 2) + 1;
    const std::string& mayor = rotuloMasLargo(escena_);
    const QFontMetricsF letra(fuenteEnImagen());
    // Measured even while labels are hidden, so the plan does not move when they are toggled.
    const double ancho = letra.horizontalAdvance(QString::fromStdString(mayor));
    // Glyphs may reach a pixel or two past their advance and cell.
    constexpr double DESBORDE = 3;
    // The scale font is set in points, while the label font is already sized in image pixels, so
    // only the scale's height is multiplied by the ratio.
    const double lineaEscala = QFontMetricsF(fuenteEscala()).height() * escala;
    // Margins are left, top, right and bottom; the bottom adds the scale line under the label
    // room.
    return {punto, punto, std::max(punto, ancho + DESBORDE),
            std::max(punto, letra.height() + DESBORDE) + lineaEscala};
}

QString PantallaDibujo::textoEscala() const {
    const std::optional<EscalaDibujo>& escala = vista_.escala();
    if (enBlanco_ || escena_.vacia() || !escala)
        return {};
    const Lienzo zona = lienzo();
    const double porPixel = devicePixelRatioF();
    // Each axis is measured over the plan's zone in widget pixels at the screen's logical DPI for
    // that axis.
    const double horizontal =
        denominadorEscala(escala->ancho, zona.ancho / porPixel, logicalDpiX());
    const double vertical = denominadorEscala(escala->alto, zona.alto / porPixel, logicalDpiY());
    const QLocale idioma;
    const auto uno = [&idioma](double denominador) {
        return QStringLiteral("1:") + idioma.toString(qRound64(denominador));
    };
    // The plan is stretched to its box: the two axes may differ, and then both are told.
    const bool iguales = std::abs(horizontal - vertical) <= 0.01 * std::max(horizontal, vertical);
    const QString texto = iguales
                              ? uno(horizontal)
                              : QStringLiteral("H %1 · V %2").arg(uno(horizontal), uno(vertical));
    // The zoom is always appended, with up to four significant digits in the user's locale.
    return texto + QStringLiteral("   ×") + idioma.toString(double(vista_.zoom()), 'g', 4);
}

QFont PantallaDibujo::fuenteEscala() const {
    QFont fuente(familia_);
    fuente.setPointSizeF(8);
    return fuente;
}

void PantallaDibujo::pintarEscala(QPainter& pintor) const {
    const QString texto = textoEscala();
    if (texto.isEmpty())
        return;
    pintor.setFont(fuenteEscala());
    pintor.setPen(QColor(0x40, 0x40, 0x40));
    // Drawn straight onto the widget over the copied image, inset 4 pixels from the sides and 2
    // from the bottom, in the line reserved below the plan.
    const QRect zona = contentsRect().adjusted(4, 0, -4, -2);
    pintor.drawText(zona, Qt::AlignLeft | Qt::AlignBottom, texto);
}

QFont PantallaDibujo::fuenteEnImagen() const {
    QFont fuente(familia_);
    fuente.setBold(true);
    // Points to pixels: at 96 DPI and a ratio of 2, 12 · 96 / 72 · 2 = 32 pixels.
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
    // The background is filled first, because the widget is marked opaque; while blank, the
    // background is all that shows.
    pintor.fillRect(contentsRect(), COLOR_FONDO_DIBUJO);
    if (enBlanco_)
        return;
    // The image's device pixel ratio makes it cover the content rect at logical size.
    pintor.drawImage(contentsRect().topLeft(), imagen_);
    pintarEscala(pintor);
}

void PantallaDibujo::mousePressEvent(QMouseEvent* evento) {
    // Accepted so the press stops here instead of travelling to the parent.
    evento->accept();
}

void PantallaDibujo::mouseReleaseEvent(QMouseEvent* evento) {
    // The position is made relative to the content rect and scaled into image pixels, the same
    // space lienzo uses.
    const QPointF pixel = (evento->position() - contentsRect().topLeft()) * devicePixelRatioF();
    const std::string_view texto =
        vista_.soltarBoton(botonDe(evento->button()), {pixel.x(), pixel.y()}, lienzo());
    if (!texto.empty())
        emit pista(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
    // The view may have changed, so the plan is redrawn before pulsado is sent and listeners see
    // the new state.
    redibujarPorSuCuenta();
    emit pulsado();
}

void PantallaDibujo::mouseDoubleClickEvent(QMouseEvent* evento) {
    // The releases around the double click zoom as any release does; this only toggles.
    numerosOcultos_ = !numerosOcultos_;
    evento->accept();
}
