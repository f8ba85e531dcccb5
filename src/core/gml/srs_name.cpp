/*
 * The text must contain EPSG in any case, and the code is the digits after its last ':', '/' or
 * '#'.
 */
#include "gml/srs_name.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace trazalia {

std::optional<int> codigoDeSrsName(std::string_view srsName) {
    std::string mayusculas(srsName);
    std::transform(mayusculas.begin(), mayusculas.end(), mayusculas.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (mayusculas.find("EPSG") == std::string::npos)
        return std::nullopt;
    const std::size_t corte = srsName.find_last_of(":/#");
    if (corte == std::string_view::npos)
        return std::nullopt;
    const std::string_view digitos = srsName.substr(corte + 1);
    int codigo = 0;
    const auto [fin, error] =
        std::from_chars(digitos.data(), digitos.data() + digitos.size(), codigo);
    // An empty tail, trailing characters or a code of zero or less give nothing, so "EPSG:" fails.
    if (digitos.empty() || error != std::errc() || fin != digitos.data() + digitos.size() ||
        codigo <= 0)
        return std::nullopt;
    return codigo;
}

} // namespace trazalia
