#pragma once

#include "gml/marca_tiempo.h"

#include <optional>
#include <string>
#include <string_view>

// The values the command line gives, read strictly: a value with anything left over is no
// value, so a typing mistake stops the call instead of converting with a wrong number.

// A whole number from 1 up, as parcels are numbered.
std::optional<int> enteroPositivo(std::string_view texto);

// A decimal number with '.' or ',' as its separator, as a surveyor may type it.
std::optional<double> numeroDecimal(std::string_view texto);

// "2024-03-05T09:07:03", every field within its range and the day within its month.
std::optional<trazalia::MarcaTiempo> marcaTiempo(std::string_view texto);

// "si" (or "sí") and "no", in any case.
std::optional<bool> siNo(std::string_view texto);

// The local date and time now.
trazalia::MarcaTiempo marcaAhora();

// ASCII letters in capitals: file types are compared so.
std::string mayusculas(std::string_view texto);
