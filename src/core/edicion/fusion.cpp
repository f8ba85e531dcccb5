/*
 * Merges two parcels of a set, or only moves one to the front. motivoRechazo checks the typed
 * numbers and capacities before anything changes, so a refusal returns its message with the set
 * untouched. fusionarParcelas then swaps p1 into place 1, copies p2's points into it as a new
 * recinto, and removes p2.
 */
#include "edicion/fusion.h"

#include "model/capacidades.h"
#include "model/numeros.h"

#include <cmath>
#include <optional>

namespace trazalia {

namespace {

bool esParcela(double numero, int desde, int hasta) {
    // Accepts only whole values within [desde, hasta]; 2.5 fails, and so does NaN, since it never
    // equals its own floor.
    return std::floor(numero) == numero && numero >= desde && numero <= hasta;
}

std::string numero(int n) {
    return std::to_string(n);
}

std::optional<std::string> motivoRechazo(const ConjuntoParcelas& conjunto, double p1, double p2) {
    const int total = conjunto.numParcelas();
    if (!esParcela(p1, 1, total))
        return "La parcela 1 debe ser un número de parcela del conjunto, de 1 a " + numero(total);
    // Zero means only the exchange was asked for, so the later checks do not apply.
    if (p2 == 0)
        return std::nullopt;
    if (!esParcela(p2, 2, total) || p2 == p1)
        return "La parcela 2 debe ser un número de parcela del conjunto, de 2 a " + numero(total) +
               ", distinto de la parcela 1";
    const Parcela& absorbe = conjunto.parcela(static_cast<int>(p1));
    if (absorbe.recintos.size() >= static_cast<std::size_t>(MAX_RECINTOS))
        return "La parcela " + numero(static_cast<int>(p1)) + " ya tiene " + numero(MAX_RECINTOS) +
               " recintos, el máximo que admite";
    if (conjunto.parcela(static_cast<int>(p2)).puntos.size() >
        static_cast<std::size_t>(MAX_PUNTOS_RECINTO))
        return "La parcela " + numero(static_cast<int>(p2)) + " tiene más de " +
               numero(MAX_PUNTOS_RECINTO) + " puntos, el máximo de un recinto";
    return std::nullopt;
}

} // namespace

ResultadoFusion fusionarParcelas(ConjuntoParcelas& conjunto, double p1, double p2) {
    if (auto mensaje = motivoRechazo(conjunto, p1, p2))
        return {false, false, std::move(*mensaje)};
    const int absorbe = static_cast<int>(p1);
    if (absorbe > 1)
        conjunto.intercambiarParcelas(1, absorbe);
    // Only the swap happened; cambiada is true just when p1 was not already first.
    if (p2 == 0)
        return {absorbe > 1, false, {}};
    // p2 is neither 1 nor p1, so swapping those two leaves it at its own place.
    const int absorbida = static_cast<int>(p2);
    Parcela& primera = conjunto.parcela(1);
    primera.tieneRecintos = VERDADERO;
    primera.recintos.push_back({conjunto.parcela(absorbida).puntos});
    // Removed only after its points were copied into the new recinto.
    conjunto.quitarParcela(absorbida);
    return {true, true, {}};
}

} // namespace trazalia
