/*
 * Runs the pre-export checks over the current parcel or over all, stopping at the first parcel and
 * the first problem found.
 */
#include "gml/exportacion_gml.h"

#include "model/texto_utf8.h"

namespace trazalia {

namespace {

std::optional<std::string> problemaParcela(const Parcela& parcela) {
    // Checked first: a cadastral reference of, say, 13 characters gives this message even when the
    // parcel also has no points.
    if (parcela.esRefCatastral && cuentaCaracteres(parcela.refCatastral) != 14)
        return MENSAJE_REFERENCIA_LONGITUD;
    if (parcela.refCatastral.empty() && parcela.identificativo.empty())
        return MENSAJE_SIN_NOMBRE;
    if (parcela.puntos.empty())
        return MENSAJE_SIN_PUNTOS;
    return std::nullopt;
}

} // namespace

std::optional<std::string> comprobarParcelasExportables(const ConjuntoParcelas& conjunto,
                                                        bool todas) {
    // With todas false both bounds are the current parcel, so the loop runs once.
    const int primera = todas ? 1 : conjunto.parcelaActual();
    const int ultima = todas ? conjunto.numParcelas() : conjunto.parcelaActual();
    for (int i = primera; i <= ultima; ++i) {
        if (auto problema = problemaParcela(conjunto.parcela(i)))
            return problema;
    }
    return std::nullopt;
}

} // namespace trazalia
