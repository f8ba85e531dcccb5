#include "dibujo/escena_dibujo.h"

#include "model/numeros.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace trazalia {

namespace {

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

    void anillosVerdes(RangoAnillos rango) {
        for (std::size_t a = rango.primero; a < rango.fin; ++a)
            linea(a, 0, escena_.anillos[a].cantidad - 1, true, ColorTrazo::Verde, GROSOR_ANILLO);
    }

    // Outer ring of a merge-loaded parcel in the all-parcels view: what was there before the
    // appended stretch (points 1..s-1) and the stretch (s..n), each closed on itself. A segment
    // with an end outside the ring is left out.
    void exteriorPartido(std::size_t anillo, int inicioCargados) {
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
        const auto n = static_cast<long>(escena_.anillos[anillo].cantidad);
        const long desde = std::max(static_cast<long>(inicioCargados), 1L);
        if (desde < n)
            linea(anillo, static_cast<std::size_t>(desde - 1), static_cast<std::size_t>(n - 1),
                  false, ColorTrazo::Rojo, GROSOR_MEZCLA_ACTUAL);
    }

    void marcas(std::size_t anillo) {
        escena_.pasos.push_back({PasoDibujo::Tipo::Marcas, anillo, 0, 0, false, {}, 0});
    }

private:
    void anadirAnillo(int numero, const Punto* puntos, std::size_t cantidad, TipoAnillo tipo) {
        if (cantidad == 0)
            return;
        const std::size_t primero = escena_.coordenadas.size();
        escena_.coordenadas.resize(primero + cantidad);
        PuntoPlano* suelo = escena_.coordenadas.data() + primero;
        for (std::size_t i = 0; i < cantidad; ++i)
            suelo[i] = {puntos[i].x, puntos[i].y};
        if (tipo != TipoAnillo::Isla)
            escena_.extension.incluir(suelo, cantidad);
        escena_.anillos.push_back({numero, puntos, primero, cantidad, tipo});
    }

    // Island ranges are whole numbers held as floats; a range that does not name a stretch of
    // the island points cannot be drawn.
    void anadirIslas(int numero, const Parcela& parcela) {
        const auto total = static_cast<double>(parcela.puntosIslas.size());
        for (const Isla& isla : parcela.islas) {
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
        if (hasta > desde || cerrada)
            escena_.pasos.push_back(
                {PasoDibujo::Tipo::Linea, anillo, desde, hasta, cerrada, color, grosor});
    }

    EscenaDibujo& escena_;
};

void componerActual(const ConjuntoParcelas& conjunto, EscenaDibujo& escena) {
    const Parcela& parcela = conjunto.actual();
    if (parcela.puntos.size() < 2)
        return;
    Composicion composicion(escena);
    const RangoAnillos anillos = composicion.anadirParcela(conjunto.parcelaActual(), parcela, true);
    composicion.anillosVerdes(anillos);
    for (std::size_t a = anillos.primero; a < anillos.fin; ++a)
        composicion.marcas(a);
    if (conjunto.modoMezcla)
        composicion.tramoCargado(anillos.primero, parcela.inicioCargados);
    escena.superficie = parcela.superficie;
}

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
        if (!parcela.puntos.empty()) {
            const AnilloDibujo& exterior = escena.anillos[anillos.primero];
            escena.superficie +=
                superficieAnillo(escena.coordenadas.data() + exterior.primero, exterior.cantidad);
        }
    }
    for (std::size_t a = 0; a < escena.anillos.size(); ++a) {
        if (escena.anillos[a].tipo != TipoAnillo::Isla)
            composicion.marcas(a);
    }
}

// The label of a coordinate of a marked ring, from the document.
const std::string& etiquetaDe(const EscenaDibujo& escena, std::size_t coordenada) {
    const auto anillo =
        std::ranges::upper_bound(escena.anillos, coordenada, {}, &AnilloDibujo::primero) - 1;
    return anillo->puntos[coordenada - anillo->primero].numero;
}

constexpr std::uint32_t NINGUNO = std::numeric_limits<std::uint32_t>::max();

// Ground coordinates are compared exactly: points typed or read at one spot are equal.
bool mismoLugar(PuntoPlano a, PuntoPlano b) {
    return a.x == b.x && a.y == b.y;
}

std::uint64_t bitsDe(double valor) {
    return std::bit_cast<std::uint64_t>(valor == 0 ? 0.0 : valor); // -0 is the same spot as 0
}

std::uint64_t mezclaLugar(PuntoPlano punto) {
    std::uint64_t h = bitsDe(punto.x) * 0x9E3779B97F4A7C15ULL ^ bitsDe(punto.y);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    return h ^ (h >> 29);
}

// The points at the spot of the first one, in the order they are marked.
std::string unirEtiquetas(const EscenaDibujo& escena, std::uint32_t primero) {
    std::vector<const std::string*> vistas;
    std::string unido;
    for (std::uint32_t k = primero; k != NINGUNO; k = escena.siguientes[k]) {
        const std::string& etiqueta = etiquetaDe(escena, k);
        if (etiqueta.empty() ||
            std::ranges::any_of(vistas, [&](const std::string* v) { return *v == etiqueta; }))
            continue;
        vistas.push_back(&etiqueta);
        if (!unido.empty())
            unido += SEPARADOR_ROTULOS;
        unido += etiqueta;
    }
    return unido;
}

// Chains every marked coordinate to the next one marked at its spot; returns the first of each
// spot that has more than one, in the order they are marked. A hash table rather than a sort:
// a full document marks more than a million points.
std::vector<std::uint32_t> encadenarLugares(EscenaDibujo& escena) {
    const auto& c = escena.coordenadas;
    std::size_t marcadas = 0;
    for (const PasoDibujo& paso : escena.pasos)
        if (paso.tipo == PasoDibujo::Tipo::Marcas)
            marcadas += escena.anillos[paso.anillo].cantidad;
    const std::size_t capacidad = std::bit_ceil(std::max<std::size_t>(2 * marcadas, 16));
    escena.lugares.assign(capacidad, NINGUNO);
    escena.siguientes.assign(c.size(), NINGUNO);
    std::vector<std::uint32_t>& ultimos = escena.ultimos;
    ultimos.assign(c.size(), NINGUNO);
    std::vector<std::uint32_t> repetidos;
    for (const PasoDibujo& paso : escena.pasos) {
        if (paso.tipo != PasoDibujo::Tipo::Marcas)
            continue;
        const AnilloDibujo& anillo = escena.anillos[paso.anillo];
        for (std::size_t i = 0; i < anillo.cantidad; ++i) {
            const auto k = static_cast<std::uint32_t>(anillo.primero + i);
            std::size_t h = mezclaLugar(c[k]) & (capacidad - 1);
            while (escena.lugares[h] != NINGUNO && !mismoLugar(c[escena.lugares[h]], c[k]))
                h = (h + 1) & (capacidad - 1);
            const std::uint32_t primero = escena.lugares[h];
            if (primero == NINGUNO) {
                escena.lugares[h] = k;
                ultimos[k] = k;
                continue;
            }
            if (escena.siguientes[primero] == NINGUNO)
                repetidos.push_back(primero);
            escena.siguientes[ultimos[primero]] = k;
            ultimos[primero] = k;
        }
    }
    return repetidos;
}

} // namespace

const std::string& rotuloDe(const EscenaDibujo& escena, const AnilloDibujo& anillo, std::size_t i) {
    static const std::string ninguno;
    const std::int32_t rotulo = escena.rotulos[anillo.primero + i];
    if (rotulo == ROTULO_PROPIO)
        return anillo.puntos[i].numero;
    if (rotulo == SIN_ROTULO)
        return ninguno;
    return escena.rotulosUnidos[static_cast<std::size_t>(rotulo)];
}

void unirRotulos(EscenaDibujo& escena) {
    std::ranges::fill(escena.rotulos, ROTULO_PROPIO);
    escena.rotulosUnidos.clear();
    for (const std::uint32_t primero : encadenarLugares(escena)) {
        for (std::uint32_t k = escena.siguientes[primero]; k != NINGUNO; k = escena.siguientes[k])
            escena.rotulos[k] = SIN_ROTULO;
        escena.rotulos[primero] = static_cast<std::int32_t>(escena.rotulosUnidos.size());
        escena.rotulosUnidos.push_back(unirEtiquetas(escena, primero));
    }
}

void EscenaDibujo::vaciar() {
    coordenadas.clear();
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
    escena.rotulos.assign(escena.coordenadas.size(), ROTULO_PROPIO);
    escena.rotulosUnidos.clear();
}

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
