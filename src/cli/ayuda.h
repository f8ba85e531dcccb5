#pragma once

#include <string_view>

// What --help prints: the orders, their options, the names of the outputs and the exit codes.
std::string_view textoAyuda();
