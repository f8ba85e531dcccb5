#include "comprobacion/comprobacion.h"

#include "comprobacion/anillo_comprobado.h"
#include "comprobacion/comprobar_datos.h"
#include "comprobacion/comprobar_parcela.h"

#include <algorithm>
#include <iterator>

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

} // namespace

std::vector<Hallazgo> comprobarDocumento(const ConjuntoParcelas& conjunto,
                                         const PeticionComprobacion& peticion) {
    Geos geos;
    std::vector<Hallazgo> hallazgos;
    std::vector<FormaParcela> formas;
    const int primera = peticion.general ? 1 : conjunto.parcelaActual();
    const int ultima = peticion.general ? conjunto.numParcelas() : conjunto.parcelaActual();
    for (int numero = primera; numero <= ultima; ++numero) {
        const Parcela& parcela = conjunto.parcela(numero);
        formas.push_back(comprobarParcela(geos, parcela, numero, peticion.decimales, hallazgos));
        comprobarDatosParcela(
            parcela, peticion.general ? parcela.sistemaReferencia : peticion.sistemaMostrado,
            numero, peticion.decimales, hallazgos);
    }
    if (peticion.general)
        comprobarSolapes(geos, formas, hallazgos);
    return ordenados(std::move(hallazgos), conjunto.numParcelas());
}

} // namespace trazalia
