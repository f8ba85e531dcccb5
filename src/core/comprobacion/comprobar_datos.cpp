/*
 * Gives the warnings about a parcel's data apart from its shape. comprobarSistema reports the
 * first point that falls outside the eastings and northings expected for the system, looking
 * across the outer ring, the island points and each recinto. The identifier is checked only when
 * it is not a cadastral reference. A declared area is compared with one computed from the parcel's
 * rings.
 */
#include "comprobacion/comprobar_datos.h"

#include "gml/sistema_referencia.h"
#include "model/numeros.h"
#include "model/superficie.h"
#include "model/texto_coordenada.h"
#include "model/texto_recortado.h"

#include <cmath>
#include <optional>

namespace trazalia {

namespace {

// These eastings, in metres, hold for every zone. A point counts as inside only when both its
// easting and its northing fall within the ranges, bounds included.
constexpr double ESTE_MINIMO = 150000;
constexpr double ESTE_MAXIMO = 850000;
constexpr double DIFERENCIA_DECLARADA = 0.05;

struct Banda {
    double norteMinimo;
    double norteMaximo;
};

// The northings of Spain in each zone: the mainland and the Balearics in zones 29 to 31, the
// Canaries in zones 27 and 28.
std::optional<Banda> bandaDe(std::string_view sistema) {
    // A system with no EPSG code gives no band, and comprobarSistema then checks nothing.
    const std::optional<int> codigo = codigoEpsg(sistema);
    if (!codigo)
        return std::nullopt;
    // Only these three codes take the Canary band. Every other code takes the mainland band.
    const bool canarias = *codigo == 25828 || *codigo == 32627 || *codigo == 32628;
    return canarias ? Banda{3000000, 3400000} : Banda{3900000, 4900000};
}

void comprobarSistema(const Parcela& parcela, std::string_view sistema, int numero,
                      std::vector<Hallazgo>& hallazgos) {
    const std::optional<Banda> banda = bandaDe(sistema);
    if (!banda)
        return;
    const auto fuera = [&](const Punto& p) {
        return !(p.x >= ESTE_MINIMO && p.x <= ESTE_MAXIMO && p.y >= banda->norteMinimo &&
                 p.y <= banda->norteMaximo);
    };
    std::vector<const std::vector<Punto>*> anillos{&parcela.puntos, &parcela.puntosIslas};
    for (const Recinto& recinto : parcela.recintos)
        anillos.push_back(&recinto.puntos);
    for (const std::vector<Punto>* anillo : anillos)
        for (const Punto& p : *anillo)
            if (fuera(p)) {
                hallazgos.push_back(
                    hallazgoDe(Gravedad::Aviso, numero, {sinBlancosDelante(p.numero)}, {p.x, p.y},
                               "El punto " + sinBlancosDelante(p.numero) + " (" +
                                   sinBlancosDelante(textoCoordenada(p.x)) + ", " +
                                   sinBlancosDelante(textoCoordenada(p.y)) + ") no cabe en " +
                                   std::string(sistema) +
                                   ": compruebe el huso, o si las coordenadas son locales."));
                // Stops at the first point out of range, so each parcel gets at most one such
                // warning.
                return;
            }
}

bool soloLetrasYCifras(const std::string& texto) {
    for (char c : texto)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Adds the outer ring and, when the parcel has recintos, each recinto, then subtracts each island.
// Each ring is taken as an absolute value, so the sign sumaAnillo gives does not matter.
double superficieComprobada(const Parcela& parcela, bool dosDecimales) {
    double area = std::abs(sumaAnillo(parcela.puntos.data(), parcela.puntos.size(), dosDecimales));
    if (parcela.tieneRecintos == VERDADERO)
        for (const Recinto& r : parcela.recintos)
            area += std::abs(sumaAnillo(r.puntos.data(), r.puntos.size(), dosDecimales));
    for (const Isla& isla : parcela.islas) {
        const auto inicio = static_cast<std::size_t>(isla.inicio);
        const auto fin = static_cast<std::size_t>(isla.fin);
        // Islands are 1-based, inclusive ranges over puntosIslas, and a range outside the list is
        // left out of the area. Example: inicio 4 and fin 7 read 4 points starting at index 3.
        if (inicio >= 1 && fin >= inicio && fin <= parcela.puntosIslas.size())
            area -= std::abs(sumaAnillo(parcela.puntosIslas.data() + inicio - 1, fin - inicio + 1,
                                        dosDecimales));
    }
    return area;
}

} // namespace

void comprobarDatosParcela(const Parcela& parcela, std::string_view sistema, int numero,
                           int decimales, std::vector<Hallazgo>& hallazgos) {
    const Coordenada primero = parcela.puntos.empty()
                                   ? Coordenada{}
                                   : Coordenada{parcela.puntos[0].x, parcela.puntos[0].y};
    comprobarSistema(parcela, sistema, numero, hallazgos);
    if (!parcela.esRefCatastral && !soloLetrasYCifras(parcela.identificativo))
        hallazgos.push_back(
            hallazgoDe(Gravedad::Aviso, numero, {}, primero,
                       "El identificativo \"" + parcela.identificativo +
                           "\" tiene caracteres que no son letras ni cifras, y la plantilla "
                           "de entrega del Catastro sólo admite letras y cifras."));
    if (parcela.superficieFijada > 0) {
        const double calculada = superficieComprobada(parcela, decimales == 2);
        // The tolerance is relative to the computed area. Example: a computed area of 1000 m2
        // allows 950 to 1050. A declared 1060 differs by 60, which is more than 50, so it warns.
        if (std::abs(parcela.superficieFijada - calculada) > DIFERENCIA_DECLARADA * calculada)
            hallazgos.push_back(hallazgoDe(
                Gravedad::Aviso, numero, {}, primero,
                "La superficie declarada (" +
                    sinBlancosDelante(textoNumero(parcela.superficieFijada)) +
                    " m2) se aparta más de un 5% de la calculada (" +
                    sinBlancosDelante(textoNumero(std::round(calculada * 100) / 100)) + " m2)."));
    }
}

} // namespace trazalia
