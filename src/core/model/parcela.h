#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trazalia {

// Coordinates are kept as the numbers read or typed, in full precision: every output rounds
// them once, to its own decimals. The number is the label the user sees, kept as text.
struct Punto {
    std::string numero;
    double x = 0;
    double y = 0;

    bool operator==(const Punto&) const = default;
};

// An interior ring: points inicio..fin (1-based) of the parcel's puntosIslas. The range is
// held in single precision, as the project file stores it, but always carries whole numbers.
struct Isla {
    float inicio = 0;
    float fin = 0;
    std::string referencia;

    bool operator==(const Isla&) const = default;
};

// A further outer ring taken over from a merged parcel; its area is added to the parcel's.
struct Recinto {
    std::vector<Punto> puntos; // at most MAX_PUNTOS_RECINTO

    bool operator==(const Recinto&) const = default;
};

struct DatosEdificio {
    std::string condicion;
    std::string fechaComienzo;
    std::string fechaFinal;
    std::string uso;
    std::string numInmuebles;
    std::string numViviendas;
    std::string numPlantas;
    std::string superficieConstruida;
    std::string precision;
    std::int16_t esPiscina = 0; // 1 for an open-air pool, 0 otherwise (never -1)

    bool operator==(const DatosEdificio&) const = default;
};

inline constexpr std::int16_t VERDADERO = -1;
inline constexpr std::int16_t FALSO = 0;

struct Parcela {
    std::vector<Punto> puntos; // outer ring, closed implicitly; at most MAX_PUNTOS
    bool esRefCatastral = false;
    std::string refCatastral;
    std::string identificativo;
    std::string sistemaReferencia;
    double superficie = 0;
    float superficieFijada = 0; // area declared by the user; 0 when none
    std::int16_t inicioCargados = 0;
    std::vector<Isla> islas;            // at most MAX_ISLAS
    std::vector<Punto> puntosIslas;     // all islands, one stretch each; at most MAX_PUNTOS
    std::int16_t tieneRecintos = FALSO; // VERDADERO when recintos are to be read
    std::vector<Recinto> recintos;      // at most MAX_RECINTOS
    DatosEdificio edificio;
    bool esEdificio = false;

    bool operator==(const Parcela&) const = default;
};

} // namespace trazalia
