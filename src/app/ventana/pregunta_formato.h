#pragma once

#include "import/forma_lectura.h"
#include "plataforma/dialogos.h"

#include <optional>

inline const QString TITULO_FORMATO_PUNTOS = QStringLiteral("Formato del fichero de puntos");

// A point file the layout of the list does not read: the user is told what was found and asked
// to import it in the way that reads it, or to pick one of several. Nothing when the user
// cancels.
std::optional<trazalia::FormaLectura>
preguntarFormaLectura(Dialogos& dialogos, const trazalia::PropuestaLectura& propuesta);
