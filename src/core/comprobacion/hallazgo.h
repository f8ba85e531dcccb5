#pragma once

#include "model/coordenada.h"

#include <optional>
#include <string>
#include <vector>

namespace trazalia {

// Errors are what the cadastre refuses; warnings what it may refuse or the user should look at.
enum class Gravedad { Error, Aviso };

// One thing the check found, with the spot to look at.
struct Hallazgo {
    Gravedad gravedad = Gravedad::Error;
    int parcela = 0;                 // the parcel's number in the set
    std::vector<std::string> puntos; // point labels as the grid shows them, trimmed
    Coordenada lugar;
    std::string mensaje;
    std::optional<double> area; // the overlap's area, in m2, when two parcels overlap

    bool esError() const { return gravedad == Gravedad::Error; }
};

inline Hallazgo hallazgoDe(Gravedad gravedad, int parcela, std::vector<std::string> puntos,
                           Coordenada lugar, std::string mensaje) {
    Hallazgo hallazgo;
    hallazgo.gravedad = gravedad;
    hallazgo.parcela = parcela;
    hallazgo.puntos = std::move(puntos);
    hallazgo.lugar = lugar;
    hallazgo.mensaje = std::move(mensaje);
    return hallazgo;
}

} // namespace trazalia
