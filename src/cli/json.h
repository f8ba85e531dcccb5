#pragma once

#include <string>
#include <string_view>

// The little JSON the converter prints, written straight into a text.

// A string between double quotes, with the characters JSON must escape escaped; every other
// byte, UTF-8 included, as it is.
void anadirTextoJson(std::string& destino, std::string_view texto);

// The shortest form that reads back as the same double; null for a value JSON cannot hold.
void anadirNumeroJson(std::string& destino, double valor);
