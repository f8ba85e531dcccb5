/*
 * Checks one ring of a parcel at the decimals the file will use, and appends its findings to the
 * caller's list. comprobarAnillo first requires three distinct rounded points. It then adds the
 * warnings for repeated consecutive points, spikes and short sides. Only after that does it build
 * a polygon of the rounded points and ask the library whether it is valid. For an invalid ring,
 * informarInvalidez finds the two sides that meet at the reported spot, and rebuilds the ring from
 * the values as read to tell whether rounding caused the fault.
 */
#include "comprobacion/comprobar_anillo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trazalia {

namespace {

constexpr double ANGULO_MINIMO = 1.0;         // degrees
// The limit is 0.0099 m. At 3 decimals a side of 0.009 m warns, while a side of 0.010 m stays
// clear despite a small floating-point error in its length.
constexpr double LADO_MINIMO = 0.01 - 0.0001; // metres, with 0.1 mm of tolerance
constexpr double CERCANIA_LADO = 1e-6;        // metres from a side to its crossing

std::string sufijoRedondeo(int decimales) {
    return " al redondear a " + std::to_string(decimales) + " decimales";
}

// Clamping t to [0, 1] measures to the segment rather than to its whole line. A side of zero
// length uses the distance to its point a.
double distanciaASegmento(Coordenada p, Coordenada a, Coordenada b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double largo2 = dx * dx + dy * dy;
    double t = largo2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / largo2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The two sides that meet at the spot: the nearest one, and the nearest that does not follow
// or precede it (those share a vertex with it and meet it anyway).
std::vector<std::size_t> ladosEn(const AnilloComprobado& anillo, Coordenada lugar) {
    std::vector<std::pair<double, std::size_t>> distancias;
    const std::size_t n = anillo.size();
    for (std::size_t i = 0; i < n; ++i)
        distancias.push_back(
            {distanciaASegmento(lugar, anillo.redondeados[i], anillo.redondeados[(i + 1) % n]), i});
    std::ranges::sort(distancias);
    const double cerca = CERCANIA_LADO;
    // When no side lies within CERCANIA_LADO of the spot, nothing is returned and the caller falls
    // back to the general message.
    if (distancias.empty() || distancias[0].first > cerca)
        return {};
    const std::size_t primero = distancias[0].second;
    for (const auto& [distancia, lado] : distancias) {
        if (distancia > cerca)
            break;
        // Skips the nearest side and its two neighbours. Example with 5 sides and primero 2: sides
        // 1 and 3 are passed over, so side 0 or 4, if close enough, becomes the partner.
        if (lado != primero && (lado + 1) % n != primero && (primero + 1) % n != lado)
            return {std::min(primero, lado), std::max(primero, lado)};
    }
    return {};
}

std::string nombreLado(const AnilloComprobado& anillo, std::size_t i) {
    return anillo.etiqueta(i) + "-" + anillo.etiqueta(i + 1);
}

bool tieneTresDistintos(const std::vector<Coordenada>& puntos) {
    std::vector<Coordenada> distintos;
    for (const Coordenada& p : puntos) {
        if (std::ranges::find(distintos, p) == distintos.end())
            distintos.push_back(p);
        if (distintos.size() >= 3)
            return true;
    }
    return false;
}

// The index wraps from the last point to the first, so every consecutive pair is compared, the
// closing pair included.
void avisarCoincidentes(const AnilloComprobado& anillo, int parcela, int decimales,
                        std::vector<Hallazgo>& hallazgos) {
    const std::size_t n = anillo.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        if (anillo.redondeados[i] == anillo.redondeados[j])
            hallazgos.push_back(hallazgoDe(
                Gravedad::Aviso, parcela, {anillo.etiqueta(i), anillo.etiqueta(j)},
                anillo.redondeados[i],
                "Los puntos " + anillo.etiqueta(i) + " y " + anillo.etiqueta(j) + " " +
                    deNombre(anillo.nombre) + " coinciden" + sufijoRedondeo(decimales) + "."));
    }
}

// The angle at each vertex between its two sides, in degrees; sides of no length are skipped.
void avisarPicosYLadosCortos(const AnilloComprobado& anillo, int parcela, int decimales,
                             std::vector<Hallazgo>& hallazgos) {
    const std::size_t n = anillo.size();
    const auto& p = anillo.redondeados;
    for (std::size_t i = 0; i < n; ++i) {
        const Coordenada antes = p[(i + n - 1) % n], aqui = p[i], despues = p[(i + 1) % n];
        const double ax = antes.x - aqui.x, ay = antes.y - aqui.y;
        const double bx = despues.x - aqui.x, by = despues.y - aqui.y;
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        if (la > 0 && lb > 0) {
            // atan2 of the cross and dot products gives the angle between the two sides, from 0 to
            // 180 degrees. Example: sides towards (1, 0) and (1, 0.01) make about 0.57 degrees,
            // under ANGULO_MINIMO, so a spike is reported.
            const double angulo =
                std::abs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / std::numbers::pi;
            if (angulo < ANGULO_MINIMO)
                hallazgos.push_back(
                    hallazgoDe(Gravedad::Aviso, parcela, {anillo.etiqueta(i)}, aqui,
                               conMayuscula(anillo.nombre) + " hace un pico en el punto " +
                                   anillo.etiqueta(i) + " (un ángulo de menos de 1 grado)."));
        }
        // This runs only at 3 decimals. At 2 decimals, distinct rounded points are at least 0.01 m
        // apart, so no nonzero side can be under 1 cm.
        if (decimales == 3 && lb > 0 && lb < LADO_MINIMO)
            hallazgos.push_back(hallazgoDe(Gravedad::Aviso, parcela,
                                           {anillo.etiqueta(i), anillo.etiqueta(i + 1)}, aqui,
                                           "El lado " + nombreLado(anillo, i) + " " +
                                               deNombre(anillo.nombre) + " mide menos de 1 cm."));
    }
}

void informarInvalidez(Geos& geos, const AnilloComprobado& anillo, const Geos::Invalidez& invalidez,
                       int parcela, int decimales, std::vector<Hallazgo>& hallazgos) {
    const std::optional<Geos::Geometria> leido = geos.poligono(anillo.leidos);
    // If the ring as read is valid, the fault appears only after rounding and the message says so.
    // A ring as read that cannot be built counts as not caused by rounding.
    const bool porRedondeo = leido && !geos.invalidez(leido->get());
    const std::vector<std::size_t> lados = ladosEn(anillo, invalidez.lugar);
    Hallazgo hallazgo = hallazgoDe(Gravedad::Error, parcela, {}, invalidez.lugar, "");
    // When two sides are found, the finding lists their four end points and names both sides.
    // Otherwise only the general message is given.
    if (lados.size() == 2) {
        for (std::size_t lado : lados) {
            hallazgo.puntos.push_back(anillo.etiqueta(lado));
            hallazgo.puntos.push_back(anillo.etiqueta(lado + 1));
        }
        // A ring that meets itself at a point touches; one whose sides pass through each
        // other crosses.
        const bool toca = invalidez.razon == "Ring Self-intersection";
        hallazgo.mensaje = "El lado " + nombreLado(anillo, lados[0]) + " " +
                           deNombre(anillo.nombre) + (toca ? " toca" : " cruza") + " el lado " +
                           nombreLado(anillo, lados[1]);
    } else {
        hallazgo.mensaje = conMayuscula(anillo.nombre) + " se corta a sí mismo";
    }
    hallazgo.mensaje += (porRedondeo ? sufijoRedondeo(decimales) : std::string()) + ".";
    hallazgos.push_back(std::move(hallazgo));
}

} // namespace

std::optional<Geos::Geometria> comprobarAnillo(Geos& geos, const AnilloComprobado& anillo,
                                               int parcela, int decimales,
                                               std::vector<Hallazgo>& hallazgos) {
    // Without three distinct rounded points no polygon is built and nothing else is checked. The
    // rounding suffix is added only if the values as read had three distinct points.
    if (!tieneTresDistintos(anillo.redondeados)) {
        hallazgos.push_back(hallazgoDe(
            Gravedad::Error, parcela, {},
            anillo.redondeados.empty() ? Coordenada{} : anillo.redondeados[0],
            conMayuscula(anillo.nombre) + " tiene menos de 3 puntos distintos" +
                (tieneTresDistintos(anillo.leidos) ? sufijoRedondeo(decimales) : std::string()) +
                "."));
        return std::nullopt;
    }
    avisarCoincidentes(anillo, parcela, decimales, hallazgos);
    avisarPicosYLadosCortos(anillo, parcela, decimales, hallazgos);
    std::optional<Geos::Geometria> poligono = geos.poligono(anillo.redondeados);
    if (!poligono)
        return std::nullopt;
    // An invalid ring returns nothing, so callers skip every relation check that would need its
    // polygon. The warnings gathered above are kept.
    if (const std::optional<Geos::Invalidez> invalidez = geos.invalidez(poligono->get())) {
        informarInvalidez(geos, anillo, *invalidez, parcela, decimales, hallazgos);
        return std::nullopt;
    }
    return poligono;
}

} // namespace trazalia
