/*
 * Saves and loads the project file on disk around the encoder and the decoder. guardarProyecto
 * streams the encoded pieces into an atomic write, which is confirmed only when encoding found no
 * problem. cargarProyecto checks the path, reads the file through a FuenteRga and passes it to
 * decodificarProyecto. rutaRga gives the save name up to and including its dot.
 */
#include "proyecto/proyecto_rga.h"

#include "io/fallo_escritura.h"
#include "io/fichero_atomico.h"
#include "proyecto/fuente_rga.h"

#include <fstream>

namespace trazalia {

namespace {

// Added to every refusal from guardarProyecto, because an unconfirmed EscrituraAtomica leaves any
// earlier file in place.
constexpr const char* ANTERIOR_INTACTO =
    "Si ya había un fichero con ese nombre, sigue como estaba.";

} // namespace

Resultado guardarProyecto(const std::filesystem::path& ruta, const ConjuntoParcelas& conjunto) {
    // Builds a refused Resultado holding a single error notice: the reason, then ". ", then
    // ANTERIOR_INTACTO.
    const auto fallo = [](std::string texto) {
        return Resultado{false,
                         {{std::move(texto) + ". " + ANTERIOR_INTACTO, "", Aviso::Tipo::Error}}};
    };
    // The whole document is encoded even once a write has failed: a document that cannot be
    // saved says why before a failed write does. Refused, it is left unconfirmed, and so the
    // earlier file stays and the temporary one goes.
    EscrituraAtomica escritura(ruta);
    const std::string problema = codificarProyectoPorTrozos(
        conjunto, [&escritura](std::string_view trozo) { escritura.anadir(trozo); });
    if (!problema.empty())
        return fallo("No se ha grabado el fichero RGA: " + problema);
    // This is reached only after every piece was handed on without a problem. A failed
    // confirmation is explained from the path by causaFalloEscritura.
    if (!escritura.confirmar())
        return fallo("No se ha grabado el fichero RGA. " + causaFalloEscritura(ruta));
    return {true, {avisoDe(MENSAJE_RGA_GUARDADO)}};
}

ResultadoCarga cargarProyecto(const std::filesystem::path& ruta) {
    // The non-throwing overloads all share this error code. exists also returns false when it
    // reports an error, so a path that cannot be examined is refused as missing.
    std::error_code error;
    if (!std::filesystem::exists(ruta, error))
        return {std::nullopt,
                "No existe el fichero «" + ruta.string() + "». No se ha cargado nada."};
    const ResultadoCarga noLeido{std::nullopt, "No se ha podido leer el fichero «" + ruta.string() +
                                                   "». No se ha cargado nada."};
    if (!std::filesystem::is_regular_file(ruta, error))
        return noLeido;
    // An error from file_size is checked together with the stream opening below, so either failure
    // gives noLeido.
    const auto tamano = std::filesystem::file_size(ruta, error);
    std::ifstream entrada(ruta, std::ios::binary);
    if (error || !entrada)
        return noLeido;
    rga::FuenteRga bytes(entrada, tamano);
    ResultadoCarga carga = rga::decodificarProyecto(bytes, ruta.filename().string());
    // A read failure takes precedence over the decoder's result, so the message is that the file
    // could not be read rather than some layout problem.
    if (bytes.falloLectura())
        return noLeido;
    return carga;
}

std::string rutaRga(std::string_view rutaElegida) {
    // Only '/' is taken as a folder separator. A dot counts only after the last one:
    // "/obra.v2/finca" gives "/obra.v2/finca.", and "finca.Txt" gives "finca.".
    const std::size_t barra = rutaElegida.rfind('/');
    const std::size_t punto = rutaElegida.rfind('.');
    const bool enElNombre =
        punto != std::string_view::npos && (barra == std::string_view::npos || punto > barra);
    if (!enElNombre)
        return std::string(rutaElegida) + '.';
    return std::string(rutaElegida.substr(0, punto + 1));
}

} // namespace trazalia
