#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trazalia {

// A list entry of the building window and the code the cadastre's building file carries.
struct CodigoEdificio {
    std::string_view mostrado;
    std::string_view codigo;
};

// Condition of construction, in the order the list offers them.
inline constexpr std::array<CodigoEdificio, 6> CONDICIONES_CONSTRUCCION{{
    {"Funcional", "functional"},
    {"En construcción", "underConstruction"},
    {"Deteriorada", "declined"},
    {"Demolida", "demolished"},
    {"En ruinas", "ruin"},
    {"En proyecto", "projected"},
}};

inline constexpr std::string_view CONDICION_EN_CONSTRUCCION = "underConstruction";

// Current use, in list order. The cadastre has one code for shops and services, so two entries
// share it and the code reads back as the first of them.
inline constexpr std::array<CodigoEdificio, 5> USOS_EDIFICIO{{
    {"Residencial", "1_residential"},
    {"Agrícola", "2_agriculture"},
    {"Industrial", "3_industrial"},
    {"Comercial", "4_commerceAndServices"},
    {"Servicios", "4_commerceAndServices"},
}};

// The code of a list entry; nothing when the text is not an entry of the table.
std::optional<std::string> codigoDeTexto(std::span<const CodigoEdificio> tabla,
                                         std::string_view mostrado);

// The entry shown for a stored code: the first one with that code, else the code itself
// (an empty code stays empty).
std::string textoDeCodigo(std::span<const CodigoEdificio> tabla, std::string_view codigo);

} // namespace trazalia
