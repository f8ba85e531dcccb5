#pragma once

#include "import/forma_lectura.h"
#include "import/toma_puntos.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

// How a point file is to be read: in a way (forma, and what it takes), or not at all, with the
// ways that would read it (propuesta) or, when none does, the reason (rechazo).
struct EleccionLectura {
    FormaLectura forma;
    TomaPuntos toma;
    std::optional<PropuestaLectura> propuesta;
    std::string rechazo;
};

// The most points a layout may take from the file (see tomarPuntos).
using MaximoPuntos = std::function<int(const FormatoPuntos&)>;

// Several layouts often read the same file: "X Y ..", "Y X .." and "N X Y .." all take two or
// three numbers a line. A reading is better when its points can all be UTM for Spain, and among
// those when each point stands alone on its line. The way asked for is taken when it reads the text
// and no other way reads it better; else the ways that read it best are proposed, the decimal comma
// only for a layout that does not read the text without it. FORMATO_AUTOMATICO takes the best
// way when only one is best. A text without any item is read, as nothing, in any way.
EleccionLectura elegirLectura(std::string_view texto, const FormaLectura& pedida,
                              const MaximoPuntos& maximo);

} // namespace trazalia
