#pragma once

#include "opciones.h"

#include <optional>
#include <string>
#include <string_view>

// One option of the command line: its name, the orders it is given with, and how its value
// goes into the options.
struct DefinicionOpcion {
    std::string_view nombre;
    bool conValor;
    bool repetible;
    unsigned ordenes; // one bit per Orden
    // Stores the value; returns why it is refused.
    std::optional<std::string> (*aplicar)(Opciones&, std::string_view);
};

// The option of that name ("-o" or "--tipo"), or nullptr.
const DefinicionOpcion* buscarDefinicionOpcion(std::string_view nombre);

bool admiteOrden(const DefinicionOpcion& definicion, Orden orden);
