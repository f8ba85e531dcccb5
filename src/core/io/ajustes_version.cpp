/*
 * Reads and writes the three settings texts. Each text is a 16-bit little-endian count followed by
 * one 16-bit code per character. Lector walks the bytes with one moving position, so leerAjustes
 * must take the texts in file order. codificarAjustes writes them in that same order and keeps any
 * longer tail from the earlier content.
 */
#include "io/ajustes_version.h"

#include "model/texto_ansi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace trazalia {

namespace {

class Lector {
public:
    explicit Lector(std::string_view bytes)
        : bytes_(bytes) {}

    // The count is checked against the bytes left before any code is read, so every entero16 call
    // in the loop finds its two bytes. For example, a count of 3 needs 6 bytes after it.
    std::optional<std::string> texto() {
        const auto cuenta = entero16();
        if (!cuenta || *cuenta < 0 || static_cast<std::size_t>(*cuenta) * 2 > restante())
            return std::nullopt;
        std::string ansi;
        for (int i = 0; i < *cuenta; ++i) {
            const auto codigo = entero16();
            if (*codigo < 0 || *codigo > 255)
                return std::nullopt;
            ansi.push_back(static_cast<char>(*codigo));
        }
        return ansiAUtf8(ansi);
    }

private:
    std::size_t restante() const { return bytes_.size() - posicion_; }

    std::optional<std::int16_t> entero16() {
        if (restante() < 2)
            return std::nullopt;
        const auto bajo = static_cast<unsigned char>(bytes_[posicion_]);
        const auto alto = static_cast<unsigned char>(bytes_[posicion_ + 1]);
        posicion_ += 2;
        // Low byte first: bytes 0x34 0x12 give 0x1234. A high byte of 0x80 or more gives a
        // negative value, which texto refuses as a count or a code.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(bajo | alto << 8));
    }

    std::string_view bytes_;
    std::size_t posicion_ = 0;
};

void anadirEntero16(std::string& bytes, unsigned valor) {
    bytes.push_back(static_cast<char>(valor & 0xFF));
    bytes.push_back(static_cast<char>(valor >> 8 & 0xFF));
}

void anadirTexto(std::string& bytes, const std::string& texto) {
    std::string ansi = utf8AAnsi(texto);
    ansi.resize(std::min<std::size_t>(ansi.size(), INT16_MAX)); // the count is 16-bit
    anadirEntero16(bytes, static_cast<unsigned>(ansi.size()));
    // Each byte goes through unsigned char first, so codes stay 0 to 255 and a byte such as 0xE9
    // never sign-extends into the high byte.
    for (const char c : ansi)
        anadirEntero16(bytes, static_cast<unsigned char>(c));
}

} // namespace

Ajustes leerAjustes(std::string_view contenido) {
    Lector lector(contenido);
    Ajustes ajustes;
    const std::array destinos{&ajustes.TipoFichero, &ajustes.FormatoPuntos,
                              &ajustes.ReferenciaDefecto};
    for (std::string* destino : destinos) {
        auto texto = lector.texto();
        if (!texto)
            break;
        *destino = std::move(*texto);
    }
    return ajustes;
}

std::string codificarAjustes(const Ajustes& ajustes, std::string_view contenidoAnterior) {
    std::string bytes;
    anadirTexto(bytes, ajustes.TipoFichero);
    anadirTexto(bytes, ajustes.FormatoPuntos);
    anadirTexto(bytes, ajustes.ReferenciaDefecto);
    if (contenidoAnterior.size() > bytes.size())
        bytes.append(contenidoAnterior.substr(bytes.size()));
    return bytes;
}

} // namespace trazalia
