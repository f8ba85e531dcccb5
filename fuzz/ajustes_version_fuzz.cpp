// The settings reader. Checked: the texts come out in UTF-8; saving what was read over the
// same file gives back what it read; and a file read whole is saved back byte for byte, since
// a save rewrites the file from its first byte and keeps what lay beyond the third text.
#include "comprobaciones.h"

#include "io/ajustes_version.h"

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

// A text that Version.ver stores in its 2 + 2n bytes, when the file holds all of it.
bool textoCompleto(std::string_view bytes, std::size_t& posicion) {
    if (bytes.size() - posicion < 2)
        return false;
    const auto bajo = static_cast<unsigned char>(bytes[posicion]);
    const auto alto = static_cast<unsigned char>(bytes[posicion + 1]);
    const int cuenta = static_cast<std::int16_t>(bajo | alto << 8);
    posicion += 2;
    if (cuenta < 0 || bytes.size() - posicion < 2 * static_cast<std::size_t>(cuenta))
        return false;
    for (int i = 0; i < cuenta; ++i, posicion += 2)
        if (bytes[posicion + 1] != 0)
            return false;
    return true;
}

bool leidoEntero(std::string_view bytes) {
    std::size_t posicion = 0;
    return textoCompleto(bytes, posicion) && textoCompleto(bytes, posicion) &&
           textoCompleto(bytes, posicion);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view bytes = comoTexto(datos, tamano);
    const Ajustes ajustes = leerAjustes(bytes);
    exigir(utf8Valido(ajustes.TipoFichero) && utf8Valido(ajustes.FormatoPuntos) &&
               utf8Valido(ajustes.ReferenciaDefecto),
           "los ajustes leídos son UTF-8");
    const std::string guardado = codificarAjustes(ajustes, bytes);
    exigir(guardado.size() >= bytes.size(), "guardar nunca acorta el fichero");
    exigir(leerAjustes(guardado) == ajustes, "se lee lo que se guardó");
    if (leidoEntero(bytes))
        exigir(guardado == bytes, "guardar lo leído deja el fichero como estaba");
    return 0;
}
