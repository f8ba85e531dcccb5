#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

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

// The same check of a text as it is being made, on a thread of its own, so that checking the
// largest file costs little more time than making it. The schemas are read at once, while
// the text is still to come. Pieces are copied; whoever hands them waits when it runs far
// ahead of the check. Nothing is kept of the text once it is checked.
class ValidacionEnParalelo {
public:
    ValidacionEnParalelo(std::filesystem::path esquemas, EsquemaGml esquema);
    ~ValidacionEnParalelo();
    ValidacionEnParalelo(const ValidacionEnParalelo&) = delete;
    ValidacionEnParalelo& operator=(const ValidacionEnParalelo&) = delete;

    void anadir(std::string_view trozo);
    // Waits for the whole text to be checked: nothing when it is valid, otherwise the first
    // problem, as validarConEsquema gives it. Once only; no pieces after it.
    std::optional<std::string> terminar();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
    std::thread hilo_;
};

// What the user is told when a file the program wrote fails the schemas: a fault of ours.
inline std::string mensajeEsquemaIncumplido(const std::string& fallo) {
    return "El GML escrito no cumple los esquemas oficiales (" + fallo +
           "). Es un fallo del programa: comuníquelo con el fichero y no lo entregue.";
}

} // namespace trazalia
