#include "comprobacion/comprobacion.h"

#include "comprobacion/anillo_comprobado.h"
#include "comprobacion/comprobar_datos.h"
#include "comprobacion/comprobar_parcela.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <span>
#include <thread>

namespace trazalia {

namespace {

struct Pieza {
    int parcela;
    const GEOSGeom_t* poligono;
};

void comprobarSolapes(Geos& geos, const std::vector<FormaParcela>& formas,
                      std::vector<Hallazgo>& hallazgos) {
    std::vector<Pieza> piezas;
    for (const FormaParcela& forma : formas)
        for (const Geos::Geometria& poligono : forma.poligonos)
            piezas.push_back({forma.numero, poligono.get()});
    std::vector<const GEOSGeom_t*> geometrias;
    for (const Pieza& pieza : piezas)
        geometrias.push_back(pieza.poligono);
    std::vector<Geos::Preparada> preparadas;
    for (const Pieza& pieza : piezas)
        preparadas.push_back(geos.preparar(pieza.poligono));
    for (const auto& [i, j] : geos.paresCercanos(geometrias)) {
        if (piezas[i].parcela == piezas[j].parcela ||
            !geos.preparadaCortaInteriores(preparadas[i].get(), piezas[j].poligono))
            continue;
        Coordenada lugar;
        const double area = geos.areaComun(piezas[i].poligono, piezas[j].poligono, lugar);
        if (area <= SOLAPE_MINIMO)
            continue;
        const auto [a, b] = std::minmax(piezas[i].parcela, piezas[j].parcela);
        Hallazgo solape{Gravedad::Aviso,
                        a,
                        {},
                        lugar,
                        "Las parcelas " + std::to_string(a) + " y " + std::to_string(b) +
                            " se solapan en " + textoArea(area) + " m2.",
                        area};
        hallazgos.push_back(std::move(solape));
    }
}

// Errors first, then warnings, each in parcel order and otherwise as found. Buckets rather
// than a stable sort: the order is fixed by two small keys.
std::vector<Hallazgo> ordenados(std::vector<Hallazgo> hallazgos, int parcelas) {
    std::vector<std::vector<Hallazgo>> grupos(2 * static_cast<std::size_t>(parcelas + 1));
    for (Hallazgo& h : hallazgos) {
        const auto parcela = static_cast<std::size_t>(std::clamp(h.parcela, 0, parcelas));
        grupos[(h.esError() ? 0 : parcelas + 1) + parcela].push_back(std::move(h));
    }
    std::vector<Hallazgo> resultado;
    resultado.reserve(hallazgos.size());
    for (std::vector<Hallazgo>& grupo : grupos)
        std::ranges::move(grupo, std::back_inserter(resultado));
    return resultado;
}

// What the check of one parcel finds, and its shapes for the overlaps.
struct ParcelaComprobada {
    FormaParcela forma;
    std::vector<Hallazgo> hallazgos;
};

ParcelaComprobada comprobarUna(Geos& geos, const ConjuntoParcelas& conjunto,
                               const PeticionComprobacion& peticion, int numero) {
    const Parcela& parcela = conjunto.parcela(numero);
    ParcelaComprobada comprobada;
    comprobada.forma =
        comprobarParcela(geos, parcela, numero, peticion.decimales, comprobada.hallazgos);
    comprobarDatosParcela(parcela,
                          peticion.general ? parcela.sistemaReferencia : peticion.sistemaMostrado,
                          numero, peticion.decimales, comprobada.hallazgos);
    return comprobada;
}

// A parcel's bounding box, a centimetre wider than its points on every side: whatever the
// rounding of the file, its shapes lie inside.
struct Caja {
    double xMin = HUGE_VAL, yMin = HUGE_VAL, xMax = -HUGE_VAL, yMax = -HUGE_VAL;

    void anadir(std::span<const Punto> puntos) {
        for (const Punto& p : puntos) {
            xMin = std::min(xMin, p.x - 0.01);
            yMin = std::min(yMin, p.y - 0.01);
            xMax = std::max(xMax, p.x + 0.01);
            yMax = std::max(yMax, p.y + 0.01);
        }
    }
    bool toca(const Caja& otra) const {
        return xMin <= otra.xMax && otra.xMin <= xMax && yMin <= otra.yMax && otra.yMin <= yMax;
    }
};

// The parcels that may overlap another: only their shapes are kept for the overlap check, so
// that the shapes of a large document are never all held at once.
std::vector<bool> vecinas(const ConjuntoParcelas& conjunto, int primera, int cuantas) {
    std::vector<Caja> cajas(static_cast<std::size_t>(cuantas));
    for (int k = 0; k < cuantas; ++k) {
        const Parcela& parcela = conjunto.parcela(primera + k);
        Caja& caja = cajas[static_cast<std::size_t>(k)];
        caja.anadir(parcela.puntos);
        if (parcela.tieneRecintos == VERDADERO)
            for (const Recinto& recinto : parcela.recintos)
                caja.anadir(recinto.puntos);
    }
    std::vector<bool> vecina(cajas.size(), false);
    for (std::size_t i = 0; i < cajas.size(); ++i)
        for (std::size_t j = i + 1; j < cajas.size(); ++j)
            if (cajas[i].toca(cajas[j]))
                vecina[i] = vecina[j] = true;
    return vecina;
}

// Up to four threads, one a core, and no more than there are parcels.
unsigned hilosPara(int parcelas) {
    constexpr unsigned MAXIMO = 4;
    const unsigned nucleos = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp(static_cast<unsigned>(parcelas), 1U, std::min(nucleos, MAXIMO));
}

} // namespace

// Parcels are checked side by side, each thread with its own context of the geometry library,
// and the results are gathered in parcel order, exactly as one thread would give them.
std::vector<Hallazgo> comprobarDocumento(const ConjuntoParcelas& conjunto,
                                         const PeticionComprobacion& peticion) {
    const int primera = peticion.general ? 1 : conjunto.parcelaActual();
    const int ultima = peticion.general ? conjunto.numParcelas() : conjunto.parcelaActual();
    const int cuantas = ultima - primera + 1;
    const unsigned hilos = hilosPara(cuantas);
    std::vector<std::unique_ptr<Geos>> contextos; // outlive every shape made with them
    for (unsigned h = 0; h < hilos; ++h)
        contextos.push_back(std::make_unique<Geos>());
    std::vector<ParcelaComprobada> comprobadas(static_cast<std::size_t>(std::max(cuantas, 0)));
    const std::vector<bool> vecina = peticion.general ? vecinas(conjunto, primera, cuantas)
                                                      : std::vector<bool>(comprobadas.size());
    {
        std::vector<std::jthread> trabajo;
        for (unsigned h = 0; h < hilos; ++h)
            trabajo.emplace_back([&, h] {
                for (auto k = static_cast<std::size_t>(h); k < comprobadas.size(); k += hilos) {
                    comprobadas[k] = comprobarUna(*contextos[h], conjunto, peticion,
                                                  primera + static_cast<int>(k));
                    if (!vecina[k])
                        comprobadas[k].forma.poligonos.clear();
                }
            });
    }
    std::vector<Hallazgo> hallazgos;
    std::vector<FormaParcela> formas;
    for (ParcelaComprobada& comprobada : comprobadas) {
        formas.push_back(std::move(comprobada.forma));
        std::ranges::move(comprobada.hallazgos, std::back_inserter(hallazgos));
    }
    if (peticion.general)
        comprobarSolapes(*contextos.front(), formas, hallazgos);
    return ordenados(std::move(hallazgos), conjunto.numParcelas());
}

} // namespace trazalia
