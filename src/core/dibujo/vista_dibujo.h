#pragma once

#include "dibujo/escala_dibujo.h"
#include "dibujo/escena_dibujo.h"
#include "model/capacidades.h"

#include <array>
#include <optional>
#include <string_view>

namespace trazalia {

// The part of the picture the plan is fitted into, in pixels, and its box's outer width over its
// outer height, which the scale rules read; origen is its top-left corner in the picture.
struct Lienzo {
    double ancho = 0;
    double alto = 0;
    double razon = 1;
    PuntoPlano origen;
};

enum class BotonRaton { Izquierdo, Derecho, Otro };

inline constexpr std::string_view PISTA_AUMENTAR =
    "Clic izquierdo del ratón en un punto aumenta la imagen, clic con el botón derecho restaura "
    "imagen";
inline constexpr std::string_view PISTA_RESTAURAR =
    "Doble Clic izquierdo del ratón quita número de puntos. Nuevo doble clic restaura número de "
    "puntos";

// The drawing's view, kept from one redraw to the next: the zoom, the pan a click asks for, the
// scale in use and where each parcel was placed by the last redraw without zoom.
class VistaDibujo {
public:
    float zoom() const { return zoom_; }
    void setZoom(float zoom) { zoom_ = zoom; }
    const std::optional<EscalaDibujo>& escala() const { return escala_; }

    // A button released over the picture at a pixel of it: the left one magnifies by 1.5, the right
    // one goes back to the whole view; while magnified, any button pans so that the clicked
    // point moves towards the click centre. Returns the status line's new text, or nothing
    // when it stays as it is.
    std::string_view soltarBoton(BotonRaton boton, PuntoPlano pixel, const Lienzo& lienzo);

    // Sets the scale for the scene and turns its coordinates into pixels of the picture, noting
    // for each ring the points that leave the pixel of the one kept before them. Without
    // zoom every parcel drawn is placed afresh from the scene; while zoomed each keeps the
    // placing of its last redraw without zoom, moved by the pans, so the view holds still
    // while the document is edited. A parcel never placed is placed as it would be unzoomed.
    void colocar(EscenaDibujo& escena, double margen, const Lienzo& lienzo);

    // Where a ground point of a parcel falls on the picture, as the last redraw placed that
    // parcel; nothing when it was not placed.
    std::optional<PuntoPlano> pixelDe(int parcela, PuntoPlano suelo, const Lienzo& lienzo) const;

private:
    EscalaDibujo escalaEnUso(const Lienzo& lienzo) const;
    const Encuadre& situarParcela(int parcela, const Extension& extension,
                                  const EscalaDibujo& escala);

    float zoom_ = 1;
    PuntoPlano desplazamiento_;
    PuntoPlano centro_;
    std::optional<EscalaDibujo> escala_;
    std::array<std::optional<Encuadre>, MAX_PARCELAS> encuadres_;
};

} // namespace trazalia
