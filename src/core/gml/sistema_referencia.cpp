/*
 * Maps the six reference-system texts the window offers to EPSG codes and back, builds srsName
 * texts from a code, and checks the systems of the parcels about to be exported. One table serves
 * every lookup, and its order is the order nombresSistemasReferencia lists.
 */
#include "gml/sistema_referencia.h"

#include <algorithm>
#include <array>
#include <utility>

namespace trazalia {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 6> SISTEMAS{{
    {"ETRS89 HUSO 28", 25828},
    {"ETRS89 HUSO 29", 25829},
    {"ETRS89 HUSO 30", 25830},
    {"ETRS89 HUSO 31", 25831},
    {"REGCAN95 HUSO 27", 32627},
    {"REGCAN95 HUSO 28", 32628},
}};

// Parcels are numbered from 1; an empty system gets its own message.
std::string mensajeSistema(int numero, const std::string& sistema) {
    const std::string parcela = "La parcela " + std::to_string(numero);
    if (sistema.empty()) {
        return parcela + " no tiene sistema de referencia";
    }
    return parcela + " tiene un sistema de referencia que el GML no admite: \"" + sistema + "\"";
}

} // namespace

std::optional<int> codigoEpsg(std::string_view sistema) {
    // A linear search that compares whole texts exactly, so case or extra blanks make a text
    // unknown.
    const auto encontrado = std::find_if(SISTEMAS.begin(), SISTEMAS.end(),
                                         [&](const auto& fila) { return fila.first == sistema; });
    if (encontrado == SISTEMAS.end()) {
        return std::nullopt;
    }
    return encontrado->second;
}

std::optional<std::string> sistemaDeEpsg(int codigo) {
    const auto encontrado = std::find_if(SISTEMAS.begin(), SISTEMAS.end(),
                                         [&](const auto& fila) { return fila.second == codigo; });
    if (encontrado == SISTEMAS.end()) {
        return std::nullopt;
    }
    return std::string(encontrado->first);
}

std::vector<std::string_view> nombresSistemasReferencia() {
    std::vector<std::string_view> nombres;
    for (const auto& [nombre, codigo] : SISTEMAS) {
        nombres.push_back(nombre);
    }
    return nombres;
}

std::string srsNameEpsg(int codigo) {
    return "http://www.opengis.net/def/crs/EPSG/0/" + std::to_string(codigo);
}

std::string srsNameEpsgUrn(int codigo) {
    return "urn:ogc:def:crs:EPSG::" + std::to_string(codigo);
}

std::optional<std::string> comprobarSistemasGml(const ConjuntoParcelas& conjunto, bool general,
                                                const std::string& sistemaMostrado) {
    // For the individual file only the shown system matters, and a fault is blamed on the current
    // parcel.
    if (!general) {
        if (codigoEpsg(sistemaMostrado)) {
            return std::nullopt;
        }
        return mensajeSistema(conjunto.parcelaActual(), sistemaMostrado);
    }
    // For the general file the parcels are checked from 1 to numParcelas, and the first unknown
    // system stops the check.
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        const std::string& sistema = conjunto.parcela(i).sistemaReferencia;
        if (!codigoEpsg(sistema)) {
            return mensajeSistema(i, sistema);
        }
    }
    return std::nullopt;
}

} // namespace trazalia
