#pragma once

#include <string>
#include <utility>

namespace trazalia {

// A message for the user, with the box it is shown in. Core never shows it; the window does.
// Normal and Error messages come with a read that was refused or cut short; Informacion says
// something worth knowing about a read that went through (arcs turned into sides, headers
// skipped), so the converter tells it and goes on.
struct Aviso {
    enum class Tipo { Normal, Error, Informacion };

    std::string texto;
    std::string titulo; // empty: the program's own title
    Tipo tipo = Tipo::Normal;

    bool operator==(const Aviso&) const = default;
};

// A message under the program's own title.
inline Aviso avisoDe(std::string texto, Aviso::Tipo tipo = Aviso::Tipo::Normal) {
    return {std::move(texto), {}, tipo};
}

} // namespace trazalia
