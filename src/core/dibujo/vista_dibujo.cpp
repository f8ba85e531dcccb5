/*
 * Keeps the drawing's zoom, pan and per-parcel placing between redraws, and turns scene
 * coordinates into picture pixels. soltarBoton changes the zoom and records a pan in
 * desplazamiento_. The next colocar passes that pan to situarParcela, which adds it to each stored
 * Encuadre, and then clears it. colocar also thins each ring into nuevosPixeles for drawing.
 * pixelDe maps single ground points with the Encuadre the last colocar left.
 */
#include "dibujo/vista_dibujo.h"

#include "dibujo/trazo_pixeles.h"

namespace trazalia {

std::string_view VistaDibujo::soltarBoton(BotonRaton boton, PuntoPlano pixel,
                                          const Lienzo& lienzo) {
    std::string_view pista;
    if (boton == BotonRaton::Izquierdo) {
        // Each left click multiplies the zoom: 1, 1.5, 2.25 and so on.
        zoom_ *= 1.5f;
        pista = PISTA_AUMENTAR;
    } else if (boton == BotonRaton::Derecho) {
        zoom_ = 1;
        pista = PISTA_RESTAURAR;
    }
    // The pan is cleared first, so at zoom 1 or on an empty canvas no offset carries into the next
    // colocar.
    desplazamiento_ = {};
    if (zoom_ > 1 && lienzo.ancho > 0 && lienzo.alto > 0) {
        const EscalaDibujo escala = escalaEnUso(lienzo);
        // The click is turned from pixels into scale units from the canvas origin, less the centre
        // the last colocar stored. For example, canvas width 800, scale width 400 and a click 200
        // px right of the origin give 100 units; with centro_.x at 100 the x pan is 0.
        desplazamiento_ = {(pixel.x - lienzo.origen.x) * escala.ancho / lienzo.ancho - centro_.x,
                           (pixel.y - lienzo.origen.y) * escala.alto / lienzo.alto - centro_.y};
    }
    return pista;
}

void VistaDibujo::colocar(EscenaDibujo& escena, double margen, const Lienzo& lienzo) {
    const Extension& extension = escena.extension;
    // When calcularEscala gives no scale, the previous one stays in use.
    if (auto nueva = calcularEscala(extension.dx(), extension.dy(), margen, lienzo.razon, zoom_))
        escala_ = nueva;
    const EscalaDibujo escala = escalaEnUso(lienzo);
    // Stored for the next soltarBoton, which measures its pan from this centre.
    centro_ = centroZoom(escala, lienzo.razon);
    const double porUnidadX = lienzo.ancho / escala.ancho;
    const double porUnidadY = lienzo.alto / escala.alto;

    // A parcel's rings follow one another, so each parcel is placed (and panned) once.
    const Encuadre* encuadre = nullptr;
    int parcela = 0;
    // Both lists are rebuilt on every call and grow in step, so entry k of one belongs with entry
    // k of the other.
    escena.nuevosPixeles.clear();
    escena.indicesNuevos.clear();
    for (AnilloDibujo& anillo : escena.anillos) {
        if (anillo.parcela != parcela) {
            parcela = anillo.parcela;
            encuadre = &situarParcela(parcela, extension, escala);
        }
        // The points that leave the pixel of the one kept before them are noted in the same
        // pass (see AnilloDibujo::primerPixel).
        anillo.primerPixel = escena.nuevosPixeles.size();
        Pixel guardado;
        for (std::size_t i = 0; i < anillo.cantidad; ++i) {
            // Coordinates are replaced by pixels in place. A second colocar on the same scene
            // would treat those pixels as ground points.
            PuntoPlano& punto = escena.coordenadas[anillo.primero + i];
            const PuntoPlano unidades = encuadre->aUnidades(punto);
            punto = {unidades.x * porUnidadX + lienzo.origen.x,
                     unidades.y * porUnidadY + lienzo.origen.y};
            const Pixel pixel = trazalia::pixelDe(punto);
            // The first point of each ring is always kept. After it, a point is kept when its
            // pixel differs from the last kept one or cannot be compared.
            if (i == 0 || !mismoPixel(pixel, guardado)) {
                escena.nuevosPixeles.push_back(punto);
                escena.indicesNuevos.push_back(static_cast<std::uint32_t>(i));
                guardado = pixel;
            }
        }
        // At least 1 whenever the ring has a point, because its first point is always kept.
        anillo.pixeles = escena.nuevosPixeles.size() - anillo.primerPixel;
    }
    // A pan applies to one colocar only.
    desplazamiento_ = {};
}

std::optional<PuntoPlano> VistaDibujo::pixelDe(int parcela, PuntoPlano suelo,
                                               const Lienzo& lienzo) const {
    // Parcels are numbered 1..MAX_PARCELAS; out-of-range numbers and parcels never placed give
    // nothing.
    if (parcela < 1 || parcela > MAX_PARCELAS)
        return std::nullopt;
    const std::optional<Encuadre>& encuadre = encuadres_[static_cast<std::size_t>(parcela - 1)];
    if (!encuadre)
        return std::nullopt;
    const EscalaDibujo escala = escalaEnUso(lienzo);
    const PuntoPlano unidades = encuadre->aUnidades(suelo);
    return PuntoPlano{unidades.x * lienzo.ancho / escala.ancho + lienzo.origen.x,
                      unidades.y * lienzo.alto / escala.alto + lienzo.origen.y};
}

EscalaDibujo VistaDibujo::escalaEnUso(const Lienzo& lienzo) const {
    // Before any scale was set, one unit is one pixel.
    return escala_.value_or(EscalaDibujo{lienzo.ancho, lienzo.alto});
}

const Encuadre& VistaDibujo::situarParcela(int parcela, const Extension& extension,
                                           const EscalaDibujo& escala) {
    std::optional<Encuadre>& encuadre = encuadres_.at(static_cast<std::size_t>(parcela - 1));
    // Without zoom, the parcel is placed afresh from the extent and scale on every redraw, and the
    // pan is ignored.
    if (zoom_ <= 1) {
        encuadre = encuadrar(extension, escala);
        return *encuadre;
    }
    if (!encuadre)
        encuadre = encuadrar(extension, {escala.ancho * zoom_, escala.alto * zoom_});
    // Pans accumulate on the stored placing, so each click moves it further.
    encuadre->desplazamiento.x += desplazamiento_.x;
    encuadre->desplazamiento.y += desplazamiento_.y;
    return *encuadre;
}

} // namespace trazalia
