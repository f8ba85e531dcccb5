/*
 * Finds closed rings on one chosen layer of a DXF drawing and hands them to a receiver, while
 * building a summary of what it saw. recorrerEntidadesDxf feeds each entity to Buscador::entidad,
 * which expands INSERTs through their blocks with the placing transformation; polylines that close
 * by themselves become rings at once, hatches give rings with islands, and lines, arcs and open
 * polylines are kept as pieces. After the last entity, terminar chains the pieces and delivers the
 * closed chains as well. Every ring passes depurar and the coordinate range check before it
 * reaches the receiver.
 */
#include "import/anillos_dxf.h"

#include "import/cadenas_dxf.h"
#include "import/cierre_repetido.h"
#include "import/entidades_dxf.h"
#include "model/texto_recortado.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace trazalia {

namespace {

using namespace std::string_view_literals;

// Bounds the nesting of blocks within blocks; deeper INSERTs are dropped, which also stops a block
// that places itself.
constexpr int PROFUNDIDAD_BLOQUES = 8;
// The box every point of a ring must lie in; a ring with a point outside it is not delivered.
constexpr double X_MINIMA = 100000;
constexpr double X_MAXIMA = 900000;
constexpr double Y_MINIMA = 900000;
constexpr double Y_MAXIMA = 9000000;

struct ClaseEntidad {
    std::string_view tipo;
    std::string_view singular;
    std::string_view plural;
};

// Entity kinds counted as discarded, by name; the summary groups by singular, so TEXT and MTEXT
// add to one count.
constexpr std::array CLASES = {
    ClaseEntidad{"TEXT"sv, "texto"sv, "textos"sv},
    ClaseEntidad{"MTEXT"sv, "texto"sv, "textos"sv},
    ClaseEntidad{"POINT"sv, "punto"sv, "puntos"sv},
    ClaseEntidad{"DIMENSION"sv, "cota"sv, "cotas"sv},
    ClaseEntidad{"CIRCLE"sv, "círculo"sv, "círculos"sv},
};
// These have no DXF type and are chosen by the code, never found by lookup.
constexpr ClaseEntidad OTRA_CLASE{""sv, "otro elemento"sv, "otros elementos"sv};
constexpr ClaseEntidad SIN_SUPERFICIE{""sv, "polilínea de menos de 3 puntos"sv,
                                      "polilíneas de menos de 3 puntos"sv};
constexpr ClaseEntidad SOMBREADO_CURVO{""sv, "contorno de sombreado con elipses o splines"sv,
                                       "contornos de sombreado con elipses o splines"sv};

// Parts of other entities, read with them: never counted on their own.
constexpr std::array PARTES = {"VERTEX"sv, "SEQEND"sv, "ATTRIB"sv, "ATTDEF"sv};

char minuscula(char c) {
    // ASCII letters only; other bytes, those of UTF-8 letters included, are compared exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool enRangoUtm(Coordenada p) {
    return p.x >= X_MINIMA && p.x <= X_MAXIMA && p.y >= Y_MINIMA && p.y <= Y_MAXIMA;
}

bool esPolilinea(std::string_view tipo) {
    return tipo == "LWPOLYLINE" || tipo == "POLYLINE";
}

bool cierraSolo(const TrazoDxf& trazo) {
    const std::vector<VerticeDxf>& v = trazo.vertices;
    // Closed when flagged so, or when it has more than 2 vertices and its first and last are
    // juntos.
    return trazo.cerrado ||
           (v.size() > 2 && juntos({v.front().x, v.front().y}, {v.back().x, v.back().y}));
}

TrazoPlano aplanarEn(const TrazoDxf& trazo, const Transformacion& t) {
    // Arcs are flattened in the entity's own units, so the tolerance is divided by the largest
    // scale to stay within TOLERANCIA_ARCOS once placed: a block inserted at scale 10 is flattened
    // at a tenth of it.
    TrazoPlano plano = aplanarTrazo(trazo, TOLERANCIA_ARCOS / t.escalaMaxima());
    if (!t.esIdentidad())
        for (Coordenada& punto : plano.puntos)
            punto = t.aplicar(punto);
    return plano;
}

class Buscador final : public ReceptorEntidades {
public:
    Buscador(std::string_view capa, ReceptorAnillosDxf& receptor)
        : capa_(capa)
        , receptor_(receptor) {}

    void entidad(const EntidadDxf& entidad, const BloquesDxf& bloques) override;
    ResumenAnillos terminar();

private:
    void tratar(const EntidadDxf& entidad, const BloquesDxf& bloques, const Transformacion& t,
                std::string_view capa, int profundidad);
    void insertar(const EntidadDxf& insercion, const BloquesDxf& bloques, const Transformacion& t,
                  std::string_view capa, int profundidad);
    void tomarPolilinea(const EntidadDxf& entidad, const Transformacion& t);
    void tomarSombreado(const EntidadDxf& entidad, const Transformacion& t);
    bool depurar(std::vector<Coordenada>& puntos);
    void entregar(AnilloDxf&& anillo);
    void contarCapa(const EntidadDxf& entidad);
    void descartar(const ClaseEntidad& clase);

    std::string_view capa_;
    ReceptorAnillosDxf& receptor_;
    std::vector<Pieza> piezas_;
    ResumenAnillos resumen_;
};

void Buscador::entidad(const EntidadDxf& entidad, const BloquesDxf& bloques) {
    // Counted before the layer filter, so resumen_.capas lists every layer with closed traces, not
    // only the one searched.
    contarCapa(entidad);
    if (!mismaCapa(entidad.capa, capa_))
        return;
    // The summary names the layer as the file first writes it, trimmed, which may differ in case
    // from the name asked for.
    if (resumen_.capa.empty())
        resumen_.capa = sinBlancosExteriores(entidad.capa);
    tratar(entidad, bloques, Transformacion{}, entidad.capa, 0);
}

void Buscador::tratar(const EntidadDxf& entidad, const BloquesDxf& bloques, const Transformacion& t,
                      std::string_view capa, int profundidad) {
    const std::string_view tipo = entidad.tipo;
    if (esPolilinea(tipo)) {
        tomarPolilinea(entidad, t);
    } else if (tipo == "LINE" || tipo == "ARC") {
        for (const TrazoDxf& trazo : entidad.trazos) {
            TrazoPlano plano = aplanarEn(trazo, t);
            // Lines and arcs are pieces not from a polyline (false), which terminar takes into
            // account for open chains.
            piezas_.push_back({std::move(plano.puntos), false, plano.arcos, plano.ladosDeArcos});
        }
    } else if (tipo == "HATCH") {
        tomarSombreado(entidad, t);
    } else if (tipo == "INSERT") {
        insertar(entidad, bloques, t, capa, profundidad);
    } else if (std::ranges::find(PARTES, tipo) == PARTES.end()) {
        const auto clase = std::ranges::find(CLASES, tipo, &ClaseEntidad::tipo);
        descartar(clase == CLASES.end() ? OTRA_CLASE : *clase);
    }
}

// A block's entity on layer "0" takes the layer of the INSERT that places it.
void Buscador::insertar(const EntidadDxf& insercion, const BloquesDxf& bloques,
                        const Transformacion& t, std::string_view capa, int profundidad) {
    const auto bloque = bloques.find(claveBloque(insercion.insercion.bloque));
    // A missing block or too deep a nesting is skipped without a count.
    if (bloque == bloques.end() || profundidad >= PROFUNDIDAD_BLOQUES)
        return;
    const Transformacion colocada =
        t.tras(Transformacion::deInsercion(insercion.insercion, bloque->second));
    // A zero scale collapses the block to nothing, and aplanarEn would divide by it.
    if (colocada.escalaMaxima() == 0)
        return;
    for (const EntidadDxf& parte : bloque->second.entidades) {
        const std::string_view capaParte =
            sinBlancosExteriores(parte.capa) == "0" ? capa : parte.capa;
        // The layer is tested again for each part, as a block may mix layers.
        if (mismaCapa(capaParte, capa_))
            tratar(parte, bloques, colocada, capaParte, profundidad + 1);
    }
}

void Buscador::tomarPolilinea(const EntidadDxf& entidad, const Transformacion& t) {
    for (const TrazoDxf& trazo : entidad.trazos) {
        TrazoPlano plano = aplanarEn(trazo, t);
        // Self-closed traces go straight to entregar; open ones wait in piezas_, marked as from a
        // polyline.
        if (cierraSolo(trazo))
            entregar({std::move(plano.puntos), {}, plano.arcos, plano.ladosDeArcos});
        else if (!plano.puntos.empty())
            piezas_.push_back({std::move(plano.puntos), true, plano.arcos, plano.ladosDeArcos});
    }
}

// The paths of a hatch, largest first: a path inside an earlier one is its island.
void Buscador::tomarSombreado(const EntidadDxf& entidad, const Transformacion& t) {
    std::vector<TrazoPlano> planos;
    for (const TrazoDxf& trazo : entidad.trazos) {
        // Paths with ellipses or splines are counted and left out; the other paths of the same
        // hatch are still taken.
        if (!trazo.completo) {
            descartar(SOMBREADO_CURVO);
            continue;
        }
        TrazoPlano plano = aplanarEn(trazo, t);
        if (depurar(plano.puntos))
            planos.push_back(std::move(plano));
    }
    std::vector<std::size_t> orden(planos.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::vector<double> areas;
    for (const TrazoPlano& plano : planos)
        areas.push_back(std::abs(dobleAreaConSigno(plano.puntos)));
    // Largest area first, with the index breaking ties, so equal areas keep the hatch's order.
    std::ranges::sort(orden, [&](std::size_t a, std::size_t b) {
        return areas[a] != areas[b] ? areas[a] > areas[b] : a < b;
    });
    std::vector<std::size_t> exteriores;
    std::vector<std::size_t> exteriorDe(planos.size());
    for (std::size_t i : orden) {
        // Only the first point of a path is tested, and only against paths already chosen as
        // exteriors: with areas 100, 40 and 5, where 40 lies in 100 and 5 in 40, both 40 and 5
        // become islands of 100.
        const auto contiene = std::ranges::find_if(exteriores, [&](std::size_t e) {
            return dentroDeAnillo(planos[i].puntos.front(), planos[e].puntos);
        });
        exteriorDe[i] = contiene == exteriores.end() ? i : *contiene;
        if (contiene == exteriores.end())
            exteriores.push_back(i);
    }
    // Exteriors go back to the hatch's path order before delivery.
    std::ranges::sort(exteriores);
    for (std::size_t e : exteriores) {
        AnilloDxf anillo{std::move(planos[e].puntos), {}, planos[e].arcos, planos[e].ladosDeArcos};
        for (std::size_t i = 0; i < planos.size(); ++i)
            if (i != e && exteriorDe[i] == e) {
                anillo.islas.push_back(std::move(planos[i].puntos));
                // Island arcs are added, so the ring's arc counts cover its islands too.
                anillo.arcos += planos[i].arcos;
                anillo.ladosDeArcos += planos[i].ladosDeArcos;
            }
        entregar(std::move(anillo));
    }
}

// Drops the closing copies; false when fewer than 3 distinct points are left.
bool Buscador::depurar(std::vector<Coordenada>& puntos) {
    quitarCierresRepetidos(puntos);
    if (tieneTresDistintos(puntos))
        return true;
    descartar(SIN_SUPERFICIE);
    return false;
}

void Buscador::entregar(AnilloDxf&& anillo) {
    // A ring without surface is dropped; an island without it is dropped alone, leaving its ring.
    if (!depurar(anillo.puntos))
        return;
    std::erase_if(anillo.islas, [this](std::vector<Coordenada>& isla) { return !depurar(isla); });
    // Only the outer ring's points are checked against the range.
    const auto fuera = std::ranges::find_if_not(anillo.puntos, enRangoUtm);
    if (fuera != anillo.puntos.end()) {
        // Only the first point out of range is kept for the summary; later ones only drop their
        // rings.
        if (!resumen_.fueraDeRango)
            resumen_.fueraDeRango = *fuera;
        return;
    }
    // Counts only rings that reach the receiver.
    ++resumen_.anillos;
    receptor_.anillo(std::move(anillo));
}

void Buscador::contarCapa(const EntidadDxf& entidad) {
    if (!esPolilinea(entidad.tipo) && entidad.tipo != "HATCH")
        return;
    // Counts traces, so a polyline with several closed traces adds each of them.
    const auto cerrados = std::ranges::count_if(entidad.trazos, cierraSolo);
    if (cerrados == 0)
        return;
    auto capa = std::ranges::find_if(
        resumen_.capas, [&](const CapaConAnillos& c) { return mismaCapa(c.nombre, entidad.capa); });
    if (capa == resumen_.capas.end()) {
        resumen_.capas.push_back({std::string(sinBlancosExteriores(entidad.capa)), 0});
        capa = std::prev(resumen_.capas.end());
    }
    capa->anillos += static_cast<int>(cerrados);
}

void Buscador::descartar(const ClaseEntidad& clase) {
    // One entry per singular wording, with its count.
    const auto descarte =
        std::ranges::find(resumen_.descartados, clase.singular, &Descarte::singular);
    if (descarte == resumen_.descartados.end())
        resumen_.descartados.push_back({clase.singular, clase.plural, 1});
    else
        ++descarte->cuantos;
}

ResumenAnillos Buscador::terminar() {
    // Must come once, after the last entity: it moves piezas_ and resumen_ out.
    for (Cadena& cadena : encadenar(std::move(piezas_))) {
        // An open chain becomes a ring only when esPolilinea is set and it has at least 3 points;
        // either way it is listed among abiertas, with whether it was taken.
        const bool tomada = !cadena.cerrada && cadena.esPolilinea && cadena.puntos.size() >= 3;
        if (!cadena.cerrada)
            resumen_.abiertas.push_back(
                {cadena.puntos.front(), cadena.puntos.back(), cadena.piezas, tomada});
        if (cadena.cerrada || tomada)
            entregar({std::move(cadena.puntos), {}, cadena.arcos, cadena.ladosDeArcos});
    }
    return std::move(resumen_);
}

} // namespace

bool mismaCapa(std::string_view a, std::string_view b) {
    a = sinBlancosExteriores(a);
    b = sinBlancosExteriores(b);
    // Trimmed on both sides and compared letter by letter ignoring ASCII case; names of different
    // length after trimming never match.
    return std::ranges::equal(a, b, [](char x, char y) { return minuscula(x) == minuscula(y); });
}

ResumenAnillos recorrerAnillosDxf(std::string_view texto, std::string_view capa,
                                  ReceptorAnillosDxf& receptor, const FicheroMapeado* fichero) {
    Buscador buscador(capa, receptor);
    // entidad is called for each entity as the text is walked; terminar then chains the pieces
    // left over.
    recorrerEntidadesDxf(texto, buscador, fichero);
    return buscador.terminar();
}

} // namespace trazalia
