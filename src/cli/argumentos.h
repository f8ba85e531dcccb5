#pragma once

#include "opciones.h"

#include <span>
#include <string>
#include <string_view>

// What the call asks for: a conversion, or only the help or the version.
struct Peticion {
    enum class Tipo { Convertir, Ayuda, Version, Error };

    Tipo tipo = Tipo::Convertir;
    Opciones opciones;
    std::string error; // why the command line is refused, in Spanish
};

// Reads the arguments after the program's name: the order first, then options and input files
// in any order. Options take their value as the next argument or after '='; "--" ends them.
// Every option is checked here against the order it is given with, so that nothing is read or
// written for a call that cannot be done.
Peticion leerArgumentos(std::span<const std::string_view> argumentos);
