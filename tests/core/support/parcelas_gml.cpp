/*
 * Builds parcels and documents for tests and splits written text into CR LF lines. rectangulo
 * gives the points, parcelaCatastral and parcelaLocal wrap them in a Parcela, anadirIsla and
 * anadirRecinto add further rings to it, and conjuntoDe places the parcels into a ConjuntoParcelas
 * numbered from 1 and makes one of them current.
 */
#include "support/parcelas_gml.h"

#include "model/numeros.h"

#include <gtest/gtest.h>

namespace trazalia::prueba {

std::vector<Punto> rectangulo(double x, double y, double ancho, double alto) {
    auto punto = [](int numero, double px, double py) {
        return Punto{std::to_string(numero), px, py};
    };
    return {punto(1, x, y), punto(2, x + ancho, y), punto(3, x + ancho, y + alto),
            punto(4, x, y + alto)};
}

Parcela parcelaCatastral(const std::string& referencia, std::vector<Punto> puntos,
                         const std::string& sistema) {
    Parcela parcela;
    parcela.esRefCatastral = true;
    parcela.refCatastral = referencia;
    parcela.puntos = std::move(puntos);
    parcela.sistemaReferencia = sistema;
    return parcela;
}

Parcela parcelaLocal(const std::string& identificativo, std::vector<Punto> puntos,
                     const std::string& sistema) {
    // Reuses parcelaCatastral for the points and the system, then clears the flag; refCatastral
    // stays empty.
    Parcela parcela = parcelaCatastral("", std::move(puntos), sistema);
    parcela.esRefCatastral = false;
    parcela.identificativo = identificativo;
    return parcela;
}

void anadirIsla(Parcela& parcela, const std::vector<Punto>& puntos) {
    // Island bounds are 1-based, inclusive positions in puntosIslas: on a parcel already holding 4
    // island points, a 3-point island gets inicio 5 and fin 7. They are stored as float because
    // Isla keeps them that way.
    const auto inicio = static_cast<float>(parcela.puntosIslas.size() + 1);
    parcela.puntosIslas.insert(parcela.puntosIslas.end(), puntos.begin(), puntos.end());
    parcela.islas.push_back({inicio, static_cast<float>(parcela.puntosIslas.size()), "ISLA"});
}

void anadirRecinto(Parcela& parcela, std::vector<Punto> puntos) {
    parcela.tieneRecintos = VERDADERO;
    parcela.recintos.push_back(Recinto{std::move(puntos)});
}

ConjuntoParcelas conjuntoDe(std::vector<Parcela> parcelas, int actual) {
    ConjuntoParcelas conjunto;
    // The vector holds one parcel fewer than parcelas, as proyectoCompleto also passes 3 for four
    // parcels; the loop then overwrites numbers 1 to n.
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(parcelas.size() - 1));
    for (std::size_t i = 0; i < parcelas.size(); ++i) {
        conjunto.parcela(static_cast<int>(i) + 1) = std::move(parcelas[i]);
    }
    // actual is a 1-based parcel number.
    conjunto.ponerParcelaActual(actual);
    return conjunto;
}

std::vector<std::string> lineasCrLf(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    // The loop stops once inicio reaches the end, so an empty text gives no lines and a final CR
    // LF adds no empty last line.
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find("\r\n", inicio);
        if (fin == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF: " << texto.substr(inicio);
            break;
        }
        lineas.push_back(texto.substr(inicio, fin - inicio));
        // A CR or LF left inside a line is a bare line end; it fails the test with the line's
        // 1-based number, and the line is still kept.
        EXPECT_EQ(lineas.back().find_first_of("\r\n"), std::string::npos)
            << "stray line end in line " << lineas.size();
        inicio = fin + 2;
    }
    return lineas;
}

} // namespace trazalia::prueba
