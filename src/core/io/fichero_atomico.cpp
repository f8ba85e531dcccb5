#include "io/fichero_atomico.h"

#include <fstream>
#include <random>

namespace trazalia {

namespace {

std::filesystem::path rutaTemporal(const std::filesystem::path& ruta) {
    std::random_device azar;
    std::filesystem::path temporal = ruta;
    temporal += ".tmp" + std::to_string(azar());
    return temporal;
}

bool escribirEntero(const std::filesystem::path& ruta, std::string_view contenido) {
    std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
    if (!salida)
        return false;
    salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    salida.close();
    return !salida.fail();
}

} // namespace

bool escribirFicheroAtomico(const std::filesystem::path& ruta, std::string_view contenido) {
    const std::filesystem::path temporal = rutaTemporal(ruta);
    std::error_code error;
    if (escribirEntero(temporal, contenido)) {
        std::filesystem::rename(temporal, ruta, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(temporal, error);
    return false;
}

// One read of the size the file has: a drawing of tens of megabytes is not grown a byte at a
// time. A file that is not a plain file (a pipe) is read to its end all the same.
std::optional<std::string> leerFichero(const std::filesystem::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    if (!entrada)
        return std::nullopt;
    std::string contenido;
    std::error_code error;
    const auto tamano = std::filesystem::file_size(ruta, error);
    if (!error) {
        contenido.resize(static_cast<std::size_t>(tamano));
        entrada.read(contenido.data(), static_cast<std::streamsize>(tamano));
        contenido.resize(static_cast<std::size_t>(entrada.gcount()));
    }
    contenido.append(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    if (entrada.bad())
        return std::nullopt;
    return contenido;
}

std::optional<std::string> leerDePrimeraCarpeta(std::span<const std::filesystem::path> carpetas,
                                                std::string_view nombre) {
    for (const std::filesystem::path& carpeta : carpetas) {
        const std::filesystem::path ruta = carpeta / nombre;
        std::error_code error;
        if (std::filesystem::is_regular_file(ruta, error)) {
            if (auto contenido = leerFichero(ruta))
                return contenido;
        }
    }
    return std::nullopt;
}

} // namespace trazalia
