#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trazalia {

// Writes the whole content to a temporary file in the same folder, flushes it to the disk
// (fsync) and renames it over the target only then, and flushes the folder after the rename,
// as databases do: a failed write leaves the earlier file as it was and no partial file
// behind, and a power cut after a save cannot leave an empty file in place of both versions.
// Returns false on any failure, a failed flush included. A failed flush of the folder after
// the rename reports the save as failed although the new file is in place.
[[nodiscard]] bool escribirFicheroAtomico(const std::filesystem::path& ruta,
                                          std::string_view contenido);

// The same save for a content made piece by piece: each piece goes to the temporary file as it
// comes, and confirmar() puts the file in place only when all is there. Destroyed without a
// confirmation (the content was refused halfway), it leaves the earlier file as it was and
// removes the temporary one.
class EscrituraAtomica {
public:
    explicit EscrituraAtomica(std::filesystem::path ruta);
    ~EscrituraAtomica();
    EscrituraAtomica(const EscrituraAtomica&) = delete;
    EscrituraAtomica& operator=(const EscrituraAtomica&) = delete;

    // False once anything has failed; later pieces are then not written.
    bool anadir(std::string_view trozo);
    // Flushes, renames over the target and flushes the folder; false on any failure, as
    // escribirFicheroAtomico reports it. At most once.
    [[nodiscard]] bool confirmar();

private:
    std::filesystem::path ruta_;
    std::filesystem::path temporal_;
    int fichero_;
    bool bien_;
    bool confirmada_ = false;
};

// The whole file, or nothing when it cannot be read.
std::optional<std::string> leerFichero(const std::filesystem::path& ruta);

// The file of that name in the first of the folders that holds it as a readable file (a folder
// of that name counts as missing), or nothing.
std::optional<std::string> leerDePrimeraCarpeta(std::span<const std::filesystem::path> carpetas,
                                                std::string_view nombre);

} // namespace trazalia
