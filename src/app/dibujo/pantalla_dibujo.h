#pragma once

#include "dibujo/escena_dibujo.h"
#include "dibujo/pintor_dibujo.h"
#include "dibujo/vista_dibujo.h"
#include "model/conjunto_parcelas.h"

#include <QFont>
#include <QFrame>
#include <QImage>
#include <QMarginsF>

#include <optional>
#include <utility>

// What the drawing reads from the main window besides the document.
struct OpcionesDibujo {
    bool dibujarTodo = false; // the "Dibujar todo" box: every parcel on one scale
};

enum class ResultadoDibujo {
    Dibujado,
    DemasiadasParcelas, // more than MAX_PARCELAS: nothing drawn, the picture left as it was
};

// The plan of the main window: the current parcel, or all parcels, drawn to the frame with their
// vertex dots and labels. The picture is painted into an image kept between redraws; painting
// the widget only copies it. A left click magnifies around the clicked point, a right click
// goes back to the whole view, a double click hides or shows the labels. Room is kept round the
// plan for the labels even while they are hidden, so the plan stays put; points at one spot show
// one label, theirs joined, and a label that would lie on one drawn before it is left out, so
// those drawn can be read. The scale shows in the bottom-left corner.
class PantallaDibujo : public QFrame {
    Q_OBJECT

public:
    explicit PantallaDibujo(QWidget* padre = nullptr);

    // Draws the document as the options say. The widget keeps both to draw again after a click
    // or a resize, so the document must stay alive as long as the widget.
    ResultadoDibujo redibujar(const trazalia::ConjuntoParcelas& conjunto,
                              const OpcionesDibujo& opciones);
    // Leaves the picture blank until the next redraw.
    void limpiar();
    // A red mark at a ground point of a parcel, drawn until another is asked for or the picture
    // is cleared: where a finding of the geometry check lies.
    void marcarLugar(int parcela, QPointF suelo);

    // The part of the picture, in widget pixels, the plan is fitted into: the rest is kept
    // for the labels, which hang right and below their points, the dots, and the scale.
    QRectF zonaPlano() const;
    // What the corner shows: the scale and, while magnified, the zoom ("1:500  ×2,25"); empty
    // before a scale is set.
    QString textoEscala() const;

    float zoomDibujo() const { return vista_.zoom(); }
    void setZoomDibujo(float zoom) { vista_.setZoom(zoom); }
    bool numerosOcultos() const { return numerosOcultos_; }
    void setNumerosOcultos(bool ocultos) { numerosOcultos_ = ocultos; }

signals:
    void pulsado();                   // any button released over the picture, after its zoom
    void pista(const QString& texto); // new text for the status line under the picture
    // A redraw a click started was refused; the window shows texto.
    void aviso(const QString& texto);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    ResultadoDibujo dibujar();
    void redibujarPorSuCuenta();
    QSize tamanoImagen() const;
    trazalia::Lienzo lienzo() const;
    QFont fuenteEnImagen() const;
    QFont fuenteEscala() const;
    QMarginsF reservaEtiquetas() const;
    void pintarMarca();
    void pintarEscala(QPainter& pintor) const;

    const trazalia::ConjuntoParcelas* conjunto_ = nullptr;
    OpcionesDibujo opciones_;
    bool numerosOcultos_ = false;
    bool enBlanco_ = true;
    QString familia_;
    trazalia::VistaDibujo vista_;
    trazalia::EscenaDibujo escena_;
    PintorDibujo pintor_;
    QImage imagen_;
    QMarginsF reserva_; // image pixels kept clear round the plan, as of the last redraw
    std::optional<std::pair<int, QPointF>> marca_;
};
