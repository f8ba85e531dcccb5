#pragma once

// What the point reader tells the user, in words a surveyor reads at a glance: each message
// names the line of the file it speaks of and shows it.

#include "import/forma_lectura.h"
#include "import/toma_puntos.h"

#include <string>
#include <string_view>

namespace trazalia {

// After a read that went through.
std::string avisoCabeceras(int cabeceras);
std::string avisoFueraUtm(std::string_view texto, const TomaPuntos& toma);
std::string avisoFormaElegida(const FormaLectura& forma);

// What a way of reading found in a file it does not read, or reads worse than another way.
std::string hallado(std::string_view texto, const FormaLectura& forma, const TomaPuntos& toma);

// Why no layout reads a file: what the reading that got furthest found.
std::string halladoSinFormato(std::string_view texto, const FormaLectura& masLejos,
                              const TomaPuntos& toma);

} // namespace trazalia
