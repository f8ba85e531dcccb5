/*
 * Turns a parcel set into a drawing scene. Composicion copies each ring's coordinates into the
 * scene, widens its extension and appends line and mark steps, either for the current parcel or
 * for all of them. componerEscena must run first. unirRotulos then reads the mark steps to find
 * points at one spot and fills rotulos and rotulosUnidos, which rotuloDe and rotuloMasLargo read.
 * Rings keep a pointer into the document's points rather than copies of their labels, so the
 * document must outlive any use of those labels.
 */
#include "dibujo/escena_dibujo.h"

#include "model/numeros.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace trazalia {

namespace {

// Line widths in pixels; the appended stretch is drawn thicker over the current parcel than in the
// all-parcels view.
constexpr int GROSOR_ANILLO = 3;
constexpr int GROSOR_MEZCLA_ACTUAL = 5; // the appended stretch stands out over the dots
constexpr int GROSOR_MEZCLA_TODAS = 3;

// The rings of one parcel, added one after the other: anillos[primero..fin).
struct RangoAnillos {
    std::size_t primero = 0;
    std::size_t fin = 0;
};

class Composicion {
public:
    explicit Composicion(EscenaDibujo& escena)
        : escena_(escena) {}

    // Rings are appended outer first, then recintos, then islands; a ring with no points takes no
    // slot, so the range's first ring is the outer one only when the parcel has points.
    RangoAnillos anadirParcela(int numero, const Parcela& parcela, bool conIslas) {
        const std::size_t primero = escena_.anillos.size();
        anadirAnillo(numero, parcela.puntos.data(), parcela.puntos.size(), TipoAnillo::Exterior);
        if (parcela.tieneRecintos == VERDADERO) {
            for (const Recinto& recinto : parcela.recintos)
                anadirAnillo(numero, recinto.puntos.data(), recinto.puntos.size(),
                             TipoAnillo::Recinto);
        }
        if (conIslas)
            anadirIslas(numero, parcela);
        return {primero, escena_.anillos.size()};
    }

    // Each ring becomes one closed green line over all its points.
    void anillosVerdes(RangoAnillos rango) {
        for (std::size_t a = rango.primero; a < rango.fin; ++a)
            linea(a, 0, escena_.anillos[a].cantidad - 1, true, ColorTrazo::Verde, GROSOR_ANILLO);
    }

    // Outer ring of a merge-loaded parcel in the all-parcels view: what was there before the
    // appended stretch (points 1..s-1) and the stretch (s..n), each closed on itself. A segment
    // with an end outside the ring is left out.
    void exteriorPartido(std::size_t anillo, int inicioCargados) {
        // Example: n = 10, s = 7 gives a closed green line over indices 0..5 and a closed red one
        // over 6..9. With s = 0 nothing is green and the red line runs open over 0..9. With s = 15
        // the green line runs open over 0..9, since point s-1 = 14 lies past the ring, and nothing
        // is red.
        const auto n = static_cast<long>(escena_.anillos[anillo].cantidad);
        const long s = inicioCargados;
        const long finPrevio = std::min(s - 1, n);
        if (finPrevio >= 1)
            linea(anillo, 0, static_cast<std::size_t>(finPrevio - 1), s - 1 <= n, ColorTrazo::Verde,
                  GROSOR_ANILLO);
        const long inicioTramo = std::max(s, 1L);
        if (inicioTramo <= n)
            linea(anillo, static_cast<std::size_t>(inicioTramo - 1),
                  static_cast<std::size_t>(n - 1), s >= 1, ColorTrazo::Rojo, GROSOR_MEZCLA_TODAS);
    }

    // The appended stretch over the current parcel: segments s -> s+1 .. n-1 -> n.
    void tramoCargado(std::size_t anillo, int inicioCargados) {
        // Example: s = 7, n = 10 draws indices 6..9, the segments 7->8, 8->9 and 9->10. An s of 0
        // or 1 paints the whole ring red, and s >= n draws nothing.
        const auto n = static_cast<long>(escena_.anillos[anillo].cantidad);
        const long desde = std::max(static_cast<long>(inicioCargados), 1L);
        if (desde < n)
            linea(anillo, static_cast<std::size_t>(desde - 1), static_cast<std::size_t>(n - 1),
                  false, ColorTrazo::Rojo, GROSOR_MEZCLA_ACTUAL);
    }

    // A marks step covers the whole ring, so its desde and hasta stay 0.
    void marcas(std::size_t anillo) {
        escena_.pasos.push_back({PasoDibujo::Tipo::Marcas, anillo, 0, 0, false, {}, 0});
    }

private:
    // Coordinates go to the end of the scene's list, so rings hold consecutive ranges in
    // increasing order; etiquetaDe's binary search relies on that.
    void anadirAnillo(int numero, const Punto* puntos, std::size_t cantidad, TipoAnillo tipo) {
        if (cantidad == 0)
            return;
        const std::size_t primero = escena_.coordenadas.size();
        std::size_t masLargo = 0;
        // One pass over the document's points, which a full document holds by the million.
        Extension extension;
        // Seeding the local box with the first point lets the loop update min and max without an
        // empty check.
        extension.incluir({puntos[0].x, puntos[0].y});
        for (std::size_t i = 0; i < cantidad; ++i) {
            const PuntoPlano punto{puntos[i].x, puntos[i].y};
            escena_.coordenadas.push_back(punto);
            extension.minX = std::min(extension.minX, punto.x);
            extension.maxX = std::max(extension.maxX, punto.x);
            extension.minY = std::min(extension.minY, punto.y);
            extension.maxY = std::max(extension.maxY, punto.y);
            // The strict comparison keeps the first point among labels of equal length.
            if (puntos[i].numero.size() > puntos[masLargo].numero.size())
                masLargo = i;
        }
        // Only the ring box's two corners are passed on to the scene's extension.
        if (tipo != TipoAnillo::Isla) {
            escena_.extension.incluir({extension.minX, extension.minY});
            escena_.extension.incluir({extension.maxX, extension.maxY});
        }
        escena_.anillos.push_back({numero, puntos, primero, cantidad, tipo, masLargo});
    }

    // Island ranges are whole numbers held as floats; a range that does not name a stretch of
    // the island points cannot be drawn.
    void anadirIslas(int numero, const Parcela& parcela) {
        const auto total = static_cast<double>(parcela.puntosIslas.size());
        for (const Isla& isla : parcela.islas) {
            // Example: inicio 3.0 and fin 5.0 give desde 2 and a count of 3, the island points 3
            // to 5 of a 1-based inclusive range.
            const double inicio = std::nearbyint(isla.inicio);
            const double fin = std::nearbyint(isla.fin);
            if (inicio < 1 || fin < inicio || fin > total)
                continue;
            const auto desde = static_cast<std::size_t>(inicio) - 1;
            anadirAnillo(numero, parcela.puntosIslas.data() + desde,
                         static_cast<std::size_t>(fin) - desde, TipoAnillo::Isla);
        }
    }

    void linea(std::size_t anillo, std::size_t desde, std::size_t hasta, bool cerrada,
               ColorTrazo color, int grosor) {
        // An open line needs at least two points; a closed one is kept even over a single point.
        if (hasta > desde || cerrada)
            escena_.pasos.push_back(
                {PasoDibujo::Tipo::Linea, anillo, desde, hasta, cerrada, color, grosor});
    }

    EscenaDibujo& escena_;
};

void componerActual(const ConjuntoParcelas& conjunto, EscenaDibujo& escena) {
    const Parcela& parcela = conjunto.actual();
    // With fewer than two points nothing is drawn and superficie stays at the 0 vaciar left.
    if (parcela.puntos.size() < 2)
        return;
    Composicion composicion(escena);
    const RangoAnillos anillos = composicion.anadirParcela(conjunto.parcelaActual(), parcela, true);
    composicion.anillosVerdes(anillos);
    for (std::size_t a = anillos.primero; a < anillos.fin; ++a)
        composicion.marcas(a);
    // The parcel has at least two points, so the range's first ring is its outer one, where the
    // appended stretch lies.
    if (conjunto.modoMezcla)
        composicion.tramoCargado(anillos.primero, parcela.inicioCargados);
    escena.superficie = parcela.superficie;
}

// Every parcel's lines come first and all marks after, so no parcel's lines cover another's dots.
void componerTodas(const ConjuntoParcelas& conjunto, EscenaDibujo& escena) {
    Composicion composicion(escena);
    for (int p = 1; p <= conjunto.numParcelas(); ++p) {
        const Parcela& parcela = conjunto.parcela(p);
        const RangoAnillos anillos = composicion.anadirParcela(p, parcela, !conjunto.modoMezcla);
        if (anillos.primero == anillos.fin)
            continue;
        if (!conjunto.modoMezcla) {
            composicion.anillosVerdes(anillos);
        } else if (!parcela.puntos.empty()) {
            composicion.exteriorPartido(anillos.primero, parcela.inicioCargados);
        }
        // The area comes from the outer ring's copied coordinates. A parcel with no outer points,
        // whose range starts at a recinto, adds none, and in merge mode it gets no line either.
        if (!parcela.puntos.empty()) {
            const AnilloDibujo& exterior = escena.anillos[anillos.primero];
            escena.superficie +=
                superficieAnillo(escena.coordenadas.data() + exterior.primero, exterior.cantidad);
        }
    }
    // Every non-island ring is marked, in the order it was added; here islands are drawn but never
    // marked.
    for (std::size_t a = 0; a < escena.anillos.size(); ++a) {
        if (escena.anillos[a].tipo != TipoAnillo::Isla)
            composicion.marcas(a);
    }
}

// The label of a coordinate of a marked ring, from the document.
const std::string& etiquetaDe(const EscenaDibujo& escena, std::size_t coordenada) {
    // Rings' first coordinates grow with their index, so the last ring starting at or before the
    // coordinate is the one that holds it.
    const auto anillo =
        std::ranges::upper_bound(escena.anillos, coordenada, {}, &AnilloDibujo::primero) - 1;
    return anillo->puntos[coordenada - anillo->primero].numero;
}

// The labels of the points at one spot, first the first's, each told once; points without one
// add nothing.
std::string unirEtiquetas(const EscenaDibujo& escena, std::span<const Coincidencia> lugar) {
    // Example: labels 6, 10, 6 and an empty one at one spot give 6·10.
    std::vector<const std::string*> vistas{&etiquetaDe(escena, lugar.front().primero)};
    for (const Coincidencia& otro : lugar)
        vistas.push_back(&etiquetaDe(escena, otro.otro));
    std::string unido;
    for (std::size_t i = 0; i < vistas.size(); ++i) {
        const std::string& etiqueta = *vistas[i];
        if (etiqueta.empty() || std::any_of(vistas.begin(), vistas.begin() + long(i),
                                            [&](const std::string* v) { return *v == etiqueta; }))
            continue;
        if (!unido.empty())
            unido += SEPARADOR_ROTULOS;
        unido += etiqueta;
    }
    return unido;
}

} // namespace

const std::string& rotuloDe(const EscenaDibujo& escena, const AnilloDibujo& anillo, std::size_t i) {
    static const std::string ninguno;
    // Until unirRotulos finds a shared spot, rotulos is empty and every point shows its own label.
    if (escena.rotulos.empty())
        return anillo.puntos[i].numero;
    // rotulos is indexed by the point's coordinate, which is its ring's first plus i.
    const std::int32_t rotulo = escena.rotulos[anillo.primero + i];
    if (rotulo == ROTULO_PROPIO)
        return anillo.puntos[i].numero;
    if (rotulo == SIN_ROTULO)
        return ninguno;
    return escena.rotulosUnidos[static_cast<std::size_t>(rotulo)];
}

void unirRotulos(EscenaDibujo& escena) {
    escena.rotulos.clear();
    escena.rotulosUnidos.clear();
    escena.marcados.clear();
    // Only marked rings are searched, so rings drawn only as lines never join labels.
    for (const PasoDibujo& paso : escena.pasos) {
        if (paso.tipo == PasoDibujo::Tipo::Marcas) {
            const AnilloDibujo& anillo = escena.anillos[paso.anillo];
            escena.marcados.push_back({anillo.primero, anillo.cantidad});
        }
    }
    const std::vector<Coincidencia>& coincidencias =
        escena.lugares.buscar(escena.coordenadas, escena.marcados);
    // With no shared spot rotulos stays empty, and rotuloDe then reads each point's own label
    // without an index.
    if (coincidencias.empty())
        return;
    escena.rotulos.assign(escena.coordenadas.size(), ROTULO_PROPIO);
    // buscar orders the coincidences by their first coordinate, so each spot forms one consecutive
    // run.
    for (auto lugar = coincidencias.begin(); lugar != coincidencias.end();) {
        const std::uint32_t primero = lugar->primero;
        const auto fin = std::find_if(lugar, coincidencias.end(), [primero](const Coincidencia& c) {
            return c.primero != primero;
        });
        for (auto otro = lugar; otro != fin; ++otro)
            escena.rotulos[otro->otro] = SIN_ROTULO;
        // The first point at a spot is never another spot's other point, so no later run
        // overwrites this index.
        escena.rotulos[primero] = static_cast<std::int32_t>(escena.rotulosUnidos.size());
        escena.rotulosUnidos.push_back(unirEtiquetas(escena, {lugar, fin}));
        lugar = fin;
    }
}

// Each marked ring's longest own label was found when it was added, so no point is read again
// here.
const std::string& rotuloMasLargo(const EscenaDibujo& escena) {
    static const std::string ninguno;
    const std::string* mayor = &ninguno;
    for (const PasoDibujo& paso : escena.pasos) {
        if (paso.tipo != PasoDibujo::Tipo::Marcas)
            continue;
        const AnilloDibujo& anillo = escena.anillos[paso.anillo];
        const std::string& propio = anillo.puntos[anillo.masLargo].numero;
        if (propio.size() > mayor->size())
            mayor = &propio;
    }
    // A point whose own label is left out for a joined one is part of that one, which is no
    // shorter.
    for (const std::string& unido : escena.rotulosUnidos) {
        if (unido.size() > mayor->size())
            mayor = &unido;
    }
    return *mayor;
}

// Lists are cleared but keep their room. rotulos and rotulosUnidos are cleared by componerEscena,
// and the search's remembered coordinates survive, so a redraw that moved no point reuses the
// search's answer.
void EscenaDibujo::vaciar() {
    coordenadas.clear();
    nuevosPixeles.clear();
    indicesNuevos.clear();
    anillos.clear();
    pasos.clear();
    extension = {};
    superficie = 0;
}

void componerEscena(const ConjuntoParcelas& conjunto, bool todasLasParcelas, EscenaDibujo& escena) {
    escena.vaciar();
    if (todasLasParcelas) {
        componerTodas(conjunto, escena);
    } else {
        componerActual(conjunto, escena);
    }
    // Joined labels index coordinates of the previous scene, so they must not apply until
    // unirRotulos runs again.
    escena.rotulos.clear();
    escena.rotulosUnidos.clear();
}

// Example: the unit square (0,0), (1,0), (1,1), (0,1) sums 0 + 0 - 1 + 0 = -1, giving area 1; the
// sign only reflects the winding.
double superficieAnillo(const PuntoPlano* puntos, std::size_t cantidad) {
    if (cantidad == 0)
        return 0;
    double suma = 0;
    for (std::size_t i = 0; i + 1 < cantidad; ++i)
        suma += (puntos[i].y + puntos[i + 1].y) / 2 * (puntos[i + 1].x - puntos[i].x);
    const PuntoPlano& ultimo = puntos[cantidad - 1];
    suma += (ultimo.y + puntos[0].y) / 2 * (puntos[0].x - ultimo.x);
    return std::abs(suma);
}

} // namespace trazalia
