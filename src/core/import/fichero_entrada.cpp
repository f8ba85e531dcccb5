/*
 * Checks an input file before it is read and turns each failure into an error Aviso under
 * TITULO_FICHERO_NO_EXISTE. The failures are a missing path, a folder, a file that cannot be
 * opened or mapped, and a file cut short during reading. leerFicheroEntrada also maps the file,
 * while comprobarFicheroEntrada only checks it, for readers that open the file themselves.
 */
#include "import/fichero_entrada.h"

#include "import/lector_puntos.h"
#include "io/fichero_atomico.h"

#include <fstream>

namespace trazalia {

namespace {

Aviso avisoDeFichero(std::string texto) {
    return {std::move(texto), TITULO_FICHERO_NO_EXISTE, Aviso::Tipo::Error};
}

Aviso avisoIlegible(const std::filesystem::path& ruta) {
    return avisoDeFichero("No se puede leer el fichero " + ruta.filename().string() +
                          ". Compruebe que tiene permiso para abrirlo.");
}

} // namespace

std::optional<Aviso> avisoSiCortado(const FicheroMapeado* fichero) {
    if (fichero == nullptr || !fichero->cortado())
        return std::nullopt;
    return avisoDeFichero(AVISO_FICHERO_CORTADO);
}

bool comprobarFicheroEntrada(const std::filesystem::path& ruta, std::vector<Aviso>& avisos) {
    std::error_code error;
    // When exists cannot tell (error set), the file is not reported missing; the checks below
    // report it as unreadable if they fail too.
    if (!std::filesystem::exists(ruta, error) && !error) {
        avisos.push_back(avisoDeFichero(AVISO_FICHERO_NO_EXISTE));
        return false;
    }
    // Opening an ifstream tests read permission; the stream is closed at once.
    if (std::filesystem::is_directory(ruta, error) || error || !std::ifstream(ruta).is_open()) {
        avisos.push_back(avisoIlegible(ruta));
        return false;
    }
    return true;
}

std::optional<FicheroMapeado> leerFicheroEntrada(const std::filesystem::path& ruta,
                                                 std::vector<Aviso>& avisos) {
    std::error_code error;
    if (!std::filesystem::exists(ruta, error) && !error) {
        avisos.push_back(avisoDeFichero(AVISO_FICHERO_NO_EXISTE));
        return std::nullopt;
    }
    // A folder opens as an empty stream on this platform: it must not read as an empty file.
    std::optional<FicheroMapeado> contenido;
    // An error from is_directory, or a failed mapping, leaves contenido empty and gives the
    // unreadable message.
    if (!std::filesystem::is_directory(ruta, error) && !error)
        contenido = FicheroMapeado::abrir(ruta);
    if (!contenido)
        avisos.push_back(avisoIlegible(ruta));
    return contenido;
}

} // namespace trazalia
