#pragma once

#include <string>
#include <string_view>

namespace trazalia {

// The three settings kept between runs in "Version.ver". Texts are UTF-8 here.
struct Ajustes {
    std::string TipoFichero;
    std::string FormatoPuntos;
    std::string ReferenciaDefecto;

    bool operator==(const Ajustes&) const = default;
};

inline constexpr const char* NOMBRE_FICHERO_AJUSTES = "Version.ver";

// The file holds the three texts in order, each a 16-bit little-endian count of characters
// followed by one 16-bit Windows-1252 code per character. Reading stops at the first text that
// is cut short or malformed (negative count, code above 255); the texts read so far are kept
// and the rest stay empty.
Ajustes leerAjustes(std::string_view contenido);

// The bytes of a save. The file is rewritten from its first byte and never shortened: what an
// earlier, longer save left after the third text stays where it was, and readers ignore it.
std::string codificarAjustes(const Ajustes& ajustes, std::string_view contenidoAnterior);

} // namespace trazalia
