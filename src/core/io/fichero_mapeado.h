#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

// A file's bytes mapped into memory for one reading from front to back: nothing is copied,
// and the part already read can be handed back to the system, so that a drawing of tens of
// megabytes never sits whole in the program's memory. A file that cannot be mapped (a pipe, a
// special file) is read into memory instead; an empty file gives no bytes. A file cut short by
// another program during the reading does not stop the program: the missing bytes read as
// zeros and cortado() says so, for the reader to refuse what it read.
class FicheroMapeado {
public:
    static std::optional<FicheroMapeado> abrir(const std::filesystem::path& ruta);

    FicheroMapeado(FicheroMapeado&& otro) noexcept;
    FicheroMapeado& operator=(FicheroMapeado&& otro) noexcept;
    FicheroMapeado(const FicheroMapeado&) = delete;
    FicheroMapeado& operator=(const FicheroMapeado&) = delete;
    ~FicheroMapeado();

    std::string_view bytes() const { return mapa_.data() ? mapa_ : std::string_view(copia_); }

    // The bytes before leido will not be needed soon. Their pages leave the program's memory;
    // they stay readable, and are read again from the file if anything looks back at them.
    // A place outside these bytes (a text converted from them) changes nothing.
    void soltarHasta(const char* leido) const;

    // The file lost bytes while they were read: what was read is not the file.
    bool cortado() const;

private:
    FicheroMapeado() = default;

    std::string_view mapa_; // the mapped bytes; empty when the file was read instead
    std::string copia_;
    int guarda_ = -1;
};

} // namespace trazalia
