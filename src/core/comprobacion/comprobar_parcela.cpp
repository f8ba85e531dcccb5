/*
 * Runs every shape check of one parcel and returns the polygons that the checks between parcels
 * use. The outer ring, then the islands, then the recintos are each checked on their own, and this
 * sets the order of their findings. Then islands are tested against the outer ring and each other,
 * and the outer ring and the recintos against each other. Last, the outer polygon is rebuilt with
 * its valid islands as holes, and the valid recinto polygons are moved out.
 */
#include "comprobacion/comprobar_parcela.h"

#include "comprobacion/comprobar_anillo.h"
#include "gml/posiciones_gml.h"

#include <algorithm>
#include <cmath>

namespace trazalia {

namespace {

// Pairs a ring's data with its polygon, which is absent when comprobarAnillo returned nothing.
// Every relation check skips rings without a polygon.
struct Anillo {
    AnilloComprobado datos;
    std::optional<Geos::Geometria> poligono;
};

std::vector<Anillo> comprobarAnillos(Geos& geos, std::vector<AnilloComprobado> anillos, int numero,
                                     int decimales, std::vector<Hallazgo>& hallazgos) {
    std::vector<Anillo> resultado;
    for (AnilloComprobado& anillo : anillos) {
        std::optional<Geos::Geometria> poligono =
            comprobarAnillo(geos, anillo, numero, decimales, hallazgos);
        resultado.push_back({std::move(anillo), std::move(poligono)});
    }
    return resultado;
}

// Islands go into the first surface only: each must lie inside the outer ring, may touch it at
// a point (a warning) but not along a side, and must not overlap another island.
void comprobarIslas(Geos& geos, const Anillo& contorno, const std::vector<Anillo>& islas,
                    const std::vector<Anillo>& recintos, int numero,
                    std::vector<Hallazgo>& hallazgos) {
    for (std::size_t i = 0; i < islas.size(); ++i) {
        const Anillo& isla = islas[i];
        if (!isla.poligono || !contorno.poligono)
            continue;
        const GEOSGeom_t* exterior = contorno.poligono->get();
        const GEOSGeom_t* hueco = isla.poligono->get();
        // A polygon exists only for a ring with at least 3 distinct points, so front() always has
        // a point to return.
        const Coordenada primero = isla.datos.redondeados.front();
        // cubre allows contact at the boundary, so an island touching the outer ring passes here
        // and is sorted by the branches below.
        if (!geos.cubre(exterior, hueco)) {
            // For an island not covered by the outer ring, the code asks first whether some
            // recinto holds it, then whether it crosses the outer ring. Otherwise it lies wholly
            // outside.
            const bool enRecinto = std::ranges::any_of(recintos, [&](const Anillo& r) {
                return r.poligono && geos.cubre(r.poligono->get(), hueco);
            });
            if (enRecinto)
                hallazgos.push_back(
                    hallazgoDe(Gravedad::Error, numero, {}, primero,
                               conMayuscula(isla.datos.nombre) +
                                   " está dentro de un recinto: las islas han de "
                                   "estar en el contorno principal de la parcela."));
            else if (geos.interioresSeCortan(exterior, hueco))
                hallazgos.push_back(hallazgoDe(
                    Gravedad::Error, numero, {},
                    geos.encuentroDeBordes(exterior, hueco).value_or(primero),
                    conMayuscula(isla.datos.nombre) + " cruza el contorno de la parcela."));
            else
                hallazgos.push_back(
                    hallazgoDe(Gravedad::Error, numero, {}, primero,
                               conMayuscula(isla.datos.nombre) + " está fuera de la parcela."));
        } else if (geos.bordesCompartenLinea(exterior, hueco)) {
            hallazgos.push_back(
                hallazgoDe(Gravedad::Error, numero, {},
                           geos.encuentroDeBordes(exterior, hueco).value_or(primero),
                           conMayuscula(isla.datos.nombre) + " comparte un lado con el contorno."));
        } else if (const auto toque = geos.encuentroDeBordes(exterior, hueco)) {
            hallazgos.push_back(
                hallazgoDe(Gravedad::Aviso, numero, {}, *toque,
                           conMayuscula(isla.datos.nombre) + " toca el contorno en un punto."));
        }
        for (std::size_t j = i + 1; j < islas.size(); ++j)
            if (islas[j].poligono && geos.interioresSeCortan(hueco, islas[j].poligono->get())) {
                // Starts at the island's first point and moves to a point inside the shared area
                // when areaComun can compute one.
                Coordenada lugar = primero;
                geos.areaComun(hueco, islas[j].poligono->get(), lugar);
                hallazgos.push_back(hallazgoDe(Gravedad::Error, numero, {}, lugar,
                                               "Las islas " + std::to_string(i + 1) + " y " +
                                                   std::to_string(j + 1) + " se solapan."));
            }
    }
}

// The outer ring and the recintos must not overlap; sharing a side is allowed but suspicious.
void comprobarRecintos(Geos& geos, const std::vector<const Anillo*>& superficies, int numero,
                       std::vector<Hallazgo>& hallazgos) {
    for (std::size_t i = 0; i < superficies.size(); ++i)
        for (std::size_t j = i + 1; j < superficies.size(); ++j) {
            const Anillo& a = *superficies[i];
            const Anillo& b = *superficies[j];
            if (!a.poligono || !b.poligono)
                continue;
            const std::string pareja = a.datos.nombre + " y " + b.datos.nombre;
            Coordenada lugar = b.datos.redondeados.front();
            // Overlap is tested first, and a shared side is looked for only when the interiors do
            // not overlap, so one pair gives at most one finding.
            if (geos.interioresSeCortan(a.poligono->get(), b.poligono->get())) {
                geos.areaComun(a.poligono->get(), b.poligono->get(), lugar);
                hallazgos.push_back(hallazgoDe(Gravedad::Error, numero, {}, lugar,
                                               conMayuscula(pareja + " se solapan.")));
            } else if (geos.bordesCompartenLinea(a.poligono->get(), b.poligono->get())) {
                hallazgos.push_back(hallazgoDe(
                    Gravedad::Aviso, numero, {},
                    geos.encuentroDeBordes(a.poligono->get(), b.poligono->get()).value_or(lugar),
                    conMayuscula(pareja + " comparten un lado: ¿deberían ser un solo recinto?")));
            }
        }
}

} // namespace

FormaParcela comprobarParcela(Geos& geos, const Parcela& parcela, int numero, int decimales,
                              std::vector<Hallazgo>& hallazgos) {
    std::vector<AnilloComprobado> islas;
    for (std::size_t i = 0; i < parcela.islas.size(); ++i)
        if (const auto puntos = puntosIsla(parcela, parcela.islas[i]))
            islas.emplace_back("la isla " + std::to_string(i + 1), *puntos, decimales);
    std::vector<AnilloComprobado> recintos;
    // Recintos are checked only when tieneRecintos is VERDADERO. Otherwise any stored recintos are
    // ignored.
    if (parcela.tieneRecintos == VERDADERO)
        for (std::size_t i = 0; i < parcela.recintos.size(); ++i)
            recintos.emplace_back("el recinto " + std::to_string(i + 1), parcela.recintos[i].puntos,
                                  decimales);

    // The outer ring is passed as a list of one, so contorno always has exactly one element and
    // contorno[0] always exists.
    std::vector<Anillo> contorno =
        comprobarAnillos(geos, {AnilloComprobado("el contorno", parcela.puntos, decimales)}, numero,
                         decimales, hallazgos);
    const std::vector<Anillo> huecos =
        comprobarAnillos(geos, std::move(islas), numero, decimales, hallazgos);
    std::vector<Anillo> otros =
        comprobarAnillos(geos, std::move(recintos), numero, decimales, hallazgos);
    comprobarIslas(geos, contorno[0], huecos, otros, numero, hallazgos);
    std::vector<const Anillo*> superficies{&contorno[0]};
    for (const Anillo& r : otros)
        superficies.push_back(&r);
    comprobarRecintos(geos, superficies, numero, hallazgos);

    FormaParcela forma{numero, {}};
    if (contorno[0].poligono) {
        std::vector<std::vector<Coordenada>> agujeros;
        for (const Anillo& h : huecos)
            if (h.poligono)
                agujeros.push_back(h.datos.redondeados);
        // Holes take the rounded points of valid islands only. If the outer ring is invalid, the
        // parcel contributes only its recintos.
        if (auto conHuecos = geos.poligono(contorno[0].datos.redondeados, agujeros))
            forma.poligonos.push_back(std::move(*conHuecos));
    }
    // Moving the polygons out leaves otros without them, which is why this runs after
    // comprobarRecintos, the last step that reads them.
    for (Anillo& r : otros)
        if (r.poligono)
            forma.poligonos.push_back(std::move(*r.poligono));
    return forma;
}

} // namespace trazalia
