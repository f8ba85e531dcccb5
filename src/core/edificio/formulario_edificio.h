#pragma once

#include "model/parcela.h"

#include <string>
#include <vector>

namespace trazalia {

// The texts of the building window, as it shows them and as the user leaves them.
struct FormularioEdificio {
    std::string condicion; // list entry, or a stored code the list does not know
    std::string fechaComienzo;
    std::string fechaFinal;
    std::string uso;
    std::string inmuebles;
    std::string viviendas;
    std::string plantas;
    std::string superficie;
    std::string precision;
    bool esPiscina = false;

    bool operator==(const FormularioEdificio&) const = default;
};

// The box the user is sent back to when leaving the window is refused.
enum class CajaEdificio {
    Ninguna,
    FechaComienzo,
    FechaFinal,
    Inmuebles,
    Viviendas,
    Plantas,
    Superficie,
    Precision
};

struct SalidaEdificio {
    std::vector<std::string> mensajes; // to show in this order
    CajaEdificio corregir = CajaEdificio::Ninguna;
};

// What the window shows for a parcel's building data. Without a built area it proposes the
// parcel's computed area rounded to a whole number.
FormularioEdificio formularioDe(const DatosEdificio& datos, double superficieParcela);

// Stores what the user left in the window, step by step as the user is told about it: the
// condition, then (not for a pool) the two dates, the use, the counts and areas, and last the
// precision. Counts must be whole numbers of 0 or more and the built area a number of 0 or more
// (blanks inside it are dropped), or the box empty, which the file writes void: anything else
// would make a file the schema refuses. A refused step shows its message and stops there; what
// earlier steps stored stays, and a refused value is never stored. A date box left at "//" holds no
// date: it says nothing and leaves its date as it was.
SalidaEdificio guardarFormulario(const FormularioEdificio& formulario, DatosEdificio& datos);

} // namespace trazalia
