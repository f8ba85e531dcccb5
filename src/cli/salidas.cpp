/*
 * Decides where each output of a call goes and writes it all or nothing. The constructor records
 * the files the call reads and turns -o into a single file or a folder. preparar creates that
 * folder and has to run before any write into it. destino maps a default name to its final path.
 * escribir refuses targets that are inputs of the call or were already written by it, streams the
 * content into an EscrituraAtomica, and records what it wrote.
 */
#include "salidas.h"

#include "io/fallo_escritura.h"
#include "io/fichero_atomico.h"

namespace {

// weakly_canonical resolves the parts of the path that exist, symlinks included. When it fails,
// the absolute path normalised lexically stands in, so two spellings of one path still compare
// equal.
std::filesystem::path identidad(const std::filesystem::path& ruta) {
    std::error_code error;
    const std::filesystem::path canonica = std::filesystem::weakly_canonical(ruta, error);
    return error ? std::filesystem::absolute(ruta, error).lexically_normal() : canonica;
}

} // namespace

Salidas::Salidas(const Opciones& opciones) {
    for (const std::string& leido : opciones.ficherosLeidos())
        leidos_.emplace_back(leido);
    // Reports go to standard output only when -o is absent.
    const bool informe = opciones.orden == Orden::Leer || opciones.orden == Orden::Superficie ||
                         opciones.orden == Orden::Comprobar;
    salidaEstandar_ = informe && !opciones.salida;
    if (!opciones.salida)
        return;
    salida_ = *opciones.salida;
    std::error_code error;
    // The output is a folder when the call has several inputs, when -o ends in '/', or when it
    // already names a folder. A failed is_directory counts as not a folder.
    carpeta_ = opciones.entradas.size() > 1 || opciones.salida->ends_with('/') ||
               std::filesystem::is_directory(*salida_, error);
}

std::optional<std::string> Salidas::preparar() {
    if (!carpeta_)
        return std::nullopt;
    std::error_code error;
    // Any error from creating the folder is ignored here; the is_directory check that follows
    // decides.
    std::filesystem::create_directories(*salida_, error);
    if (!std::filesystem::is_directory(*salida_, error))
        return "No se puede crear la carpeta de salida " + salida_->string() +
               ": con varios ficheros de entrada, -o nombra una carpeta";
    return std::nullopt;
}

std::filesystem::path Salidas::destino(const std::filesystem::path& nombrePorDefecto) const {
    if (!salida_)
        return nombrePorDefecto;
    // In a folder only the default name's last component is kept, so "datos/finca.Gml" goes to
    // "<folder>/finca.Gml". A single-file -o replaces the whole path.
    return carpeta_ ? *salida_ / nombrePorDefecto.filename() : *salida_;
}

bool Salidas::esLeido(const std::filesystem::path& destino) const {
    std::error_code error;
    for (const std::filesystem::path& leido : leidos_) {
        // equivalent gives false with an error when the target does not exist yet, so the identity
        // comparison covers new files.
        if (std::filesystem::equivalent(destino, leido, error) ||
            identidad(destino) == identidad(leido))
            return true;
    }
    return false;
}

bool Salidas::escribir(const std::filesystem::path& destino, const Contenido& contenido,
                       Informe& informe) {
    if (esLeido(destino)) {
        informe.fallar(
            CodigoSalida::SalidaNoEscrita,
            "No se escribe " + destino.string() +
                ": es uno de los ficheros que lee esta orden. Indique otra salida con -o");
        return false;
    }
    // escritos_ holds identities rather than the paths as typed, so two spellings of the same
    // target count as one.
    if (escritos_.contains(identidad(destino))) {
        informe.fallar(CodigoSalida::SalidaNoEscrita,
                       "No se escribe " + destino.string() +
                           ": otro fichero de entrada de esta orden ya ha escrito esa salida");
        return false;
    }
    trazalia::EscrituraAtomica escritura(destino);
    if (const std::optional<std::string> fallo =
            contenido([&](std::string_view trozo) { escritura.anadir(trozo); })) {
        informe.fallar(CodigoSalida::ErrorInterno, *fallo);
        return false;
    }
    if (!escritura.confirmar()) {
        std::string mensaje = "Error. " + trazalia::causaFalloEscritura(destino);
        std::error_code error;
        if (std::filesystem::is_regular_file(destino, error))
            mensaje += ". El fichero que ya existía no se ha modificado";
        informe.fallar(CodigoSalida::SalidaNoEscrita, mensaje);
        return false;
    }
    // Only a confirmed write is recorded, so a failed one does not block another input from
    // writing the same target.
    escritos_.insert(identidad(destino));
    return true;
}
