#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace trazalia {

// The schemas a written file is checked against, as the cadastre checks it: a parcel file in
// the delivery envelope against CP 4.0 alone, the WFS envelope against WFS 2.0 with CP 4.0, a
// building file against the buildings schema as the cadastre's template uses it.
enum class EsquemaGml { ParcelaEntrega, ParcelaWfs, Edificio };

// The folder of the official schemas shipped with the program ("esquemas", with its XML
// catalog), looked up in the program's folders in order; nothing when none holds it.
std::optional<std::filesystem::path>
buscarEsquemas(std::span<const std::filesystem::path> carpetasPrograma);

// Validates a written file against the official schemas, offline: every schema comes from the
// kit through its catalog, and nothing is fetched from the network. Nothing when the file is
// valid; otherwise the first problem, "línea N: ...". A kit that cannot be read is said so.
// Schemas are parsed once per program run.
std::optional<std::string> validarConEsquema(const std::filesystem::path& fichero,
                                             const std::filesystem::path& esquemas,
                                             EsquemaGml esquema);

// What the user is told when a file the program wrote fails the schemas: a fault of ours.
inline std::string mensajeEsquemaIncumplido(const std::string& fallo) {
    return "El GML escrito no cumple los esquemas oficiales (" + fallo +
           "). Es un fallo del programa: comuníquelo con el fichero y no lo entregue.";
}

} // namespace trazalia
