#pragma once

#include "comprobacion/hallazgo.h"
#include "model/parcela.h"

#include <string_view>
#include <vector>

namespace trazalia {

// What the parcel's data say beside its shape, all warnings: a coordinate that does not fit
// the reference system (a wrong zone, or local coordinates), a local identifier with other
// characters than letters and digits, a declared area more than 5% from the computed one.
// The system checked is the one the file will carry (sistema).
void comprobarDatosParcela(const Parcela& parcela, std::string_view sistema, int numero,
                           int decimales, std::vector<Hallazgo>& hallazgos);

} // namespace trazalia
