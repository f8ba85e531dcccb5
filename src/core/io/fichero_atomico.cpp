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

EscrituraAtomica::EscrituraAtomica(std::filesystem::path ruta)
    : ruta_(std::move(ruta))
    , temporal_(rutaTemporal(ruta_))
    , fichero_(::open(temporal_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666))
    , bien_(fichero_ >= 0) {}

EscrituraAtomica::~EscrituraAtomica() {
    if (fichero_ >= 0)
        ::close(fichero_);
    if (!confirmada_) {
        std::error_code error;
        std::filesystem::remove(temporal_, error);
    }
}

bool EscrituraAtomica::anadir(std::string_view trozo) {
    for (std::size_t escrito = 0; bien_ && escrito < trozo.size();) {
        const ssize_t n = ::write(fichero_, trozo.data() + escrito, trozo.size() - escrito);
        if (n > 0)
            escrito += static_cast<std::size_t>(n);
        else
            bien_ = n < 0 && errno == EINTR;
    }
    return bien_;
}

// Every byte flushed to the disk before the file is closed and renamed: a power cut after the
// rename must not find the new name pointing at an empty file.
bool EscrituraAtomica::confirmar() {
    if (fichero_ < 0 || confirmada_)
        return false;
    bien_ = bien_ && ::fsync(fichero_) == 0;
    bien_ = ::close(fichero_) == 0 && bien_;
    fichero_ = -1;
    if (!bien_)
        return false;
    std::error_code error;
    std::filesystem::rename(temporal_, ruta_, error);
    if (error)
        return false;
    confirmada_ = true;
    return asentarCarpeta(ruta_);
}

bool escribirFicheroAtomico(const std::filesystem::path& ruta, std::string_view contenido) {
    EscrituraAtomica escritura(ruta);
    escritura.anadir(contenido);
    return escritura.confirmar();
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
