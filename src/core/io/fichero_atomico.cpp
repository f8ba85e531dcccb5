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

std::optional<std::string> leerFichero(const std::filesystem::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    if (!entrada)
        return std::nullopt;
    std::string contenido{std::istreambuf_iterator<char>(entrada),
                          std::istreambuf_iterator<char>()};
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
