/*
 * Runs a converter program through the shell and captures what it prints. Each argument is quoted
 * and the command is given to popen. Standard output is read from the pipe, standard error is
 * redirected to a file in a throwaway folder, and the exit status comes from pclose. CarpetaPrueba
 * makes a unique temporary folder with mkdtemp and deletes it in its destructor. convertir uses
 * one only for the run, and tests use one as a workspace for copied fixtures and written inputs.
 * fixture, bytesDe and ficherosEn locate inputs and read back what a run left.
 */
#include "support/conversor.h"

#include "io/carpetas_programa.h"

#include "support/lectores_externos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <sys/wait.h>

namespace trazalia::prueba {

Conversion convertir(const std::vector<std::string>& argumentos,
                     const std::filesystem::path& programa) {
    // The folder lives until the function returns, so the error file must be read (below) before
    // the destructor deletes it.
    const CarpetaPrueba errores;
    std::string orden = entreComillas(programa);
    for (const std::string& argumento : argumentos)
        orden += ' ' + entreComillas(argumento);
    // Redirecting standard error to a file keeps it apart from standard output, which is the only
    // stream the pipe carries.
    orden += " 2>" + entreComillas(errores / "errores");
    Conversion conversion;
    FILE* tuberia = popen(orden.c_str(), "r");
    // When the shell cannot be started, the result keeps estado -1 and both streams empty.
    if (tuberia == nullptr)
        return conversion;
    char bloque[65536];
    // fread returns 0 at end of stream or on error, which ends the loop. Appending exactly
    // `leidos` bytes keeps embedded zero bytes in the output.
    while (const std::size_t leidos = std::fread(bloque, 1, sizeof bloque, tuberia))
        conversion.salida.append(bloque, leidos);
    const int estado = pclose(tuberia);
    // pclose returns a wait status, and only a normal exit carries an exit code. A run ended by a
    // signal is reported as -1.
    conversion.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    conversion.errores = bytesDe(errores / "errores");
    return conversion;
}

std::filesystem::path fixture(const std::string& nombre) {
    return std::filesystem::path(TRAZALIA_FIXTURES) / nombre;
}

std::string bytesDe(const std::filesystem::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    // If the file cannot be opened, the stream is failed and the iterator range is empty, so the
    // result is "".
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

bool instaladoEnElSistema() {
    std::error_code error;
    // The error_code overload reports a failed query as false instead of throwing.
    return std::filesystem::exists(CARPETA_SISTEMA, error);
}

std::vector<std::string> ficherosEn(const std::filesystem::path& carpeta) {
    std::vector<std::string> nombres;
    // This overload throws when the folder cannot be opened. Entries come in no set order, hence
    // the sort.
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
        nombres.push_back(entrada.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

CarpetaPrueba::CarpetaPrueba() {
    // mkdtemp replaces the trailing XXXXXX with a unique suffix and creates the folder.
    std::string plantilla =
        (std::filesystem::temp_directory_path() / "trazalia-cli-XXXXXX").string();
    // mkdtemp edits the buffer in place, so `plantilla` holds the real path once the call
    // succeeds.
    if (mkdtemp(plantilla.data()) == nullptr)
        throw std::runtime_error("No se pudo crear la carpeta de la prueba");
    ruta_ = plantilla;
}

CarpetaPrueba::~CarpetaPrueba() {
    std::error_code error;
    // Removal errors are ignored so the destructor never throws.
    std::filesystem::remove_all(ruta_, error);
}

std::filesystem::path CarpetaPrueba::copiar(const std::string& nombre) const {
    // Only the file name is kept, so a fixture named "dxf/a.dxf" lands directly in the folder as
    // "a.dxf".
    const std::filesystem::path destino = ruta_ / std::filesystem::path(nombre).filename();
    // With default options, copy_file throws if the destination already exists, so copying the
    // same name twice fails.
    std::filesystem::copy_file(fixture(nombre), destino);
    return destino;
}

std::filesystem::path CarpetaPrueba::escribir(const std::string& nombre,
                                              const std::string& bytes) const {
    const std::filesystem::path destino = ruta_ / nombre;
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(destino, std::ios::binary) << bytes;
    return destino;
}

} // namespace trazalia::prueba
