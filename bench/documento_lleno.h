#pragma once

#include "model/conjunto_parcelas.h"
#include "model/numeros.h"

#include <cmath>
#include <random>
#include <string>

// The largest document the program holds: 300 parcels of 4999 points, wobbly rings of UTM
// coordinates side by side, each the value a reader stores for a coordinate written with 3
// decimals. Every benchmark of a whole-document output starts from it, so their numbers compare.
inline trazalia::ConjuntoParcelas documentoLleno() {
    constexpr int PUNTOS_POR_PARCELA = 4999;
    std::mt19937 azar(1);
    std::uniform_real_distribution<double> temblor(0.9, 1.1);
    trazalia::ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>((trazalia::MAX_PARCELAS)-1));
    for (int i = 1; i <= trazalia::MAX_PARCELAS; ++i) {
        trazalia::Parcela& parcela = conjunto.parcela(i);
        parcela.sistemaReferencia = "ETRS89 HUSO 30";
        const double cx = 440000 + 500.0 * (i % 20);
        const double cy = 4474000 + 500.0 * (i / 20);
        for (int k = 0; k < PUNTOS_POR_PARCELA; ++k) {
            const double angulo = 6.283185307179586 * k / PUNTOS_POR_PARCELA;
            const double r = 200 * temblor(azar);
            parcela.puntos.push_back({std::to_string(k + 1),
                                      trazalia::redondear(cx + r * std::cos(angulo), 3),
                                      trazalia::redondear(cy + r * std::sin(angulo), 3)});
        }
    }
    return conjunto;
}
