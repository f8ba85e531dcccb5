#include "io/fichero_atomico.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

// Every byte written and flushed to the disk before the file is closed: a power cut after the
// rename must not find the new name pointing at an empty file.
bool escribirEntero(const std::filesystem::path& ruta, std::string_view contenido) {
    const int fichero = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fichero < 0)
        return false;
    bool bien = true;
    for (std::size_t escrito = 0; bien && escrito < contenido.size();) {
        const ssize_t n = ::write(fichero, contenido.data() + escrito, contenido.size() - escrito);
        if (n > 0)
            escrito += static_cast<std::size_t>(n);
        else
            bien = n < 0 && errno == EINTR;
    }
    bien = bien && ::fsync(fichero) == 0;
    return ::close(fichero) == 0 && bien;
}

// The rename itself reaches the disk when the folder's entry is flushed.
bool asentarCarpeta(const std::filesystem::path& ruta) {
    const std::filesystem::path carpeta = ruta.has_parent_path() ? ruta.parent_path() : ".";
    const int descriptor = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool bien = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && bien;
}

} // namespace

bool escribirFicheroAtomico(const std::filesystem::path& ruta, std::string_view contenido) {
    const std::filesystem::path temporal = rutaTemporal(ruta);
    std::error_code error;
    if (escribirEntero(temporal, contenido)) {
        std::filesystem::rename(temporal, ruta, error);
        if (!error)
            return asentarCarpeta(ruta);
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
