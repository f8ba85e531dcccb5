#pragma once

#include <string>

namespace trazalia {

// A message for the user, with the box it is shown in. Core never shows it; the window does.
struct Aviso {
    enum class Tipo { Normal, Error };

    std::string texto;
    std::string titulo; // empty: the program's own title
    Tipo tipo = Tipo::Normal;

    bool operator==(const Aviso&) const = default;
};

} // namespace trazalia
