#pragma once

#include "dibujo/escala_dibujo.h"
#include "dibujo/lugares_comunes.h"
#include "model/conjunto_parcelas.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

enum class TipoAnillo { Exterior, Recinto, Isla };

// One ring to draw: its points' labels are read from the document, its coordinates, read once
// per redraw, from the scene's own list.
struct AnilloDibujo {
    int parcela = 0;               // 1-based
    const Punto* puntos = nullptr; // the ring's first point in the document, for its label
    std::size_t primero = 0;       // its first coordinate in EscenaDibujo::coordenadas
    std::size_t cantidad = 0;
    TipoAnillo tipo = TipoAnillo::Exterior;
    std::size_t masLargo = 0; // the point whose own label is longest, the first of them
    // Once placed, the points that leave the pixel of the point kept before them, the first
    // always, in pixels: EscenaDibujo::nuevosPixeles[primerPixel..primerPixel + pixeles). Side
    // by side, so lines and dots read a few thousand points rather than every one.
    std::size_t primerPixel = 0;
    std::size_t pixeles = 0;
};

enum class ColorTrazo { Verde, Rojo };

// What the picture is made of, in the order it is painted; rings are marked in the order they
// were added. A line joins the ring's points
// desde..hasta (0-based, inclusive) one after the other and, when cerrada, hasta back to desde.
// A set of marks is a dot and, unless labels are hidden, a label at every point of the ring.
struct PasoDibujo {
    enum class Tipo { Linea, Marcas };

    Tipo tipo = Tipo::Linea;
    std::size_t anillo = 0; // index in EscenaDibujo::anillos
    std::size_t desde = 0;
    std::size_t hasta = 0;
    bool cerrada = false;
    ColorTrazo color = ColorTrazo::Verde;
    int grosor = 0; // pixels

    bool operator==(const PasoDibujo&) const = default;
};

// What a point's mark shows beside its dot. Points at one spot show one label, their labels
// joined, carried by the first of them that is drawn.
inline constexpr std::int32_t ROTULO_PROPIO = -1; // the point's own label
inline constexpr std::int32_t SIN_ROTULO = -2;    // another point at the spot carries it
// Any other value indexes EscenaDibujo::rotulosUnidos.
inline constexpr std::string_view SEPARADOR_ROTULOS = "\u00B7"; // a middle dot: "6·10"

// Everything a redraw paints, read from the document once. Kept between redraws so its lists
// keep their room and a redraw allocates nothing once they have grown.
struct EscenaDibujo {
    std::vector<PuntoPlano> coordenadas; // ground coordinates, then pixels once placed
    std::vector<AnilloDibujo> anillos;
    std::vector<PasoDibujo> pasos;
    // One a coordinate, see ROTULO_PROPIO; empty while every point shows its own.
    std::vector<std::int32_t> rotulos;
    std::vector<std::string> rotulosUnidos;
    BuscadorLugares lugares;                  // scratch for finding points at one spot
    std::vector<RangoCoordenadas> marcados;   // scratch: the marked rings' coordinates
    std::vector<PuntoPlano> nuevosPixeles;    // see AnilloDibujo::primerPixel
    std::vector<std::uint32_t> indicesNuevos; // of each of those in its ring
    Extension extension;                      // of outer rings and recintos
    double superficie = 0;                    // the area the margin is chosen by

    void vaciar();
    bool vacia() const { return pasos.empty(); }
};

// The label a marked point shows: its own, a joined one, or none (empty).
const std::string& rotuloDe(const EscenaDibujo& escena, const AnilloDibujo& anillo, std::size_t i);

// Reads what the picture shows: the current parcel (with at least 2 points), or every parcel
// when todasLasParcelas. The appended stretch of a merge-load (modoMezcla) is marked in red.
// An island whose range does not lie within its parcel's island points is left out. The set
// must hold at most MAX_PARCELAS parcels; the caller refuses larger ones. Every point shows its
// own label.
void componerEscena(const ConjuntoParcelas& conjunto, bool todasLasParcelas, EscenaDibujo& escena);

// Marked points at the same ground coordinates show one label, theirs joined, carried by the
// first marked. Only worth its cost when the labels are shown.
void unirRotulos(EscenaDibujo& escena);

// The longest label (in bytes) a marked point shows, the first of them in the order marked; a
// point's own label before a joined one. Empty when no point shows one.
const std::string& rotuloMasLargo(const EscenaDibujo& escena);

// Absolute area of a ring by the trapezoid sum, closing term last.
double superficieAnillo(const PuntoPlano* puntos, std::size_t cantidad);

} // namespace trazalia
