#pragma once

#include "informe.h"
#include "opciones.h"

#include "io/destino_texto.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Where the outputs of one call go, and their writing.
//
// -o names the output file of a single input, or a folder: the folder of a call with several
// inputs (created when missing), an existing folder, or a name ending in '/'. Into a folder
// each output goes under the name it would have beside its input. Without -o every output goes
// beside its input; leer and superficie print on standard output instead.
class Salidas {
public:
    explicit Salidas(const Opciones& opciones);

    // Creates the output folder when the call writes into one; returns why it cannot.
    std::optional<std::string> preparar();

    bool aSalidaEstandar() const { return salidaEstandar_; }
    std::filesystem::path destino(const std::filesystem::path& nombrePorDefecto) const;

    // Makes a file's content: hands it to the destino piece by piece, and returns what is
    // wrong with it (a fault of the program), or nothing when it can be put in place.
    using Contenido =
        std::function<std::optional<std::string>(const trazalia::DestinoTexto& destino)>;

    // Writes the whole content, or nothing: an earlier file stays as it was when the write
    // fails or the content finds itself faulty. Refuses to replace a file the call reads, or
    // one another input of the same call has written. Returns whether it was written; the
    // report says why not.
    bool escribir(const std::filesystem::path& destino, const Contenido& contenido,
                  Informe& informe);

private:
    bool esLeido(const std::filesystem::path& destino) const;

    std::optional<std::filesystem::path> salida_;
    bool carpeta_ = false;
    bool salidaEstandar_ = false;
    std::vector<std::filesystem::path> leidos_;
    std::set<std::filesystem::path> escritos_;
};
