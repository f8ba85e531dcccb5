#pragma once

#include "comprobacion/hallazgo.h"
#include "model/conjunto_parcelas.h"

#include <string>
#include <vector>

namespace trazalia {

// Overlaps between parcels smaller than this, in m2, are the noise of shared sides.
inline constexpr double SOLAPE_MINIMO = 0.01;

// What the check looks at: the parcels a GML file will carry, at its decimals.
struct PeticionComprobacion {
    int decimales = 2;
    bool general = false;        // every parcel (the general file), else the current one
    std::string sistemaMostrado; // the individual file's system; the general file uses each one's
};

// Everything the cadastre will refuse in the file, and what it may refuse, before the file
// leaves the machine: each parcel's checks (comprobarParcela, comprobarDatosParcela) and, in a
// general file, the parcels that overlap by more than SOLAPE_MINIMO. Errors come first, then
// warnings, each in parcel order. The document is only read.
std::vector<Hallazgo> comprobarDocumento(const ConjuntoParcelas& conjunto,
                                         const PeticionComprobacion& peticion);

inline int cuantosErrores(const std::vector<Hallazgo>& hallazgos) {
    int errores = 0;
    for (const Hallazgo& h : hallazgos)
        errores += h.esError() ? 1 : 0;
    return errores;
}

} // namespace trazalia
