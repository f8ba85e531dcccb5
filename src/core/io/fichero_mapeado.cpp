/*
 * Opens a file for one front-to-back reading, preferring a read-only private mapping guarded
 * against truncation and falling back to reading the whole file. Descriptor closes the file as
 * abrir returns, while the mapping outlives it. A FicheroMapeado holds either the mapping with its
 * guard slot or the copy. bytes(), cortado() and soltarHasta() act on whichever it holds, and for
 * a copy, cortado() is false and soltarHasta() does nothing.
 */
#include "io/fichero_mapeado.h"

#include "io/fichero_atomico.h"
#include "io/guarda_mapeos.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace trazalia {

namespace {

class Descriptor {
public:
    explicit Descriptor(const std::filesystem::path& ruta)
        : fd_(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The page size is asked once and the address is rounded down to its page start: with 4096-byte
// pages, 0x12345 gives 0x12000.
std::uintptr_t paginaDe(const char* p) {
    static const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return reinterpret_cast<std::uintptr_t>(p) / pagina * pagina;
}

} // namespace

std::optional<FicheroMapeado> FicheroMapeado::abrir(const std::filesystem::path& ruta) {
    const Descriptor descriptor(ruta);
    struct stat estado {};
    if (descriptor.fd() < 0 || ::fstat(descriptor.fd(), &estado) != 0)
        return std::nullopt;
    FicheroMapeado fichero;
    if (S_ISREG(estado.st_mode) && estado.st_size > 0) {
        const auto tamano = static_cast<std::size_t>(estado.st_size);
        void* datos = ::mmap(nullptr, tamano, PROT_READ, MAP_PRIVATE, descriptor.fd(), 0);
        const int guarda = datos != MAP_FAILED ? guardarMapeo(datos, tamano) : -1;
        if (guarda >= 0) {
            ::madvise(datos, tamano, MADV_SEQUENTIAL);
            fichero.mapa_ = {static_cast<const char*>(datos), tamano};
            fichero.guarda_ = guarda;
            return fichero;
        }
        if (datos != MAP_FAILED)
            ::munmap(datos, tamano); // no guard left: read it instead
    }
    std::optional<std::string> contenido = leerFichero(ruta);
    if (!contenido)
        return std::nullopt;
    fichero.copia_ = std::move(*contenido);
    return fichero;
}

FicheroMapeado::FicheroMapeado(FicheroMapeado&& otro) noexcept
    : mapa_(std::exchange(otro.mapa_, {}))
    , copia_(std::move(otro.copia_))
    , guarda_(std::exchange(otro.guarda_, -1)) {}

// Swapping hands this object's earlier mapping and guard to otro, whose destructor then releases
// them.
FicheroMapeado& FicheroMapeado::operator=(FicheroMapeado&& otro) noexcept {
    std::swap(mapa_, otro.mapa_);
    std::swap(copia_, otro.copia_);
    std::swap(guarda_, otro.guarda_);
    return *this;
}

FicheroMapeado::~FicheroMapeado() {
    if (mapa_.data()) {
        // The guard is released before the pages are unmapped, so the guard never covers addresses
        // that no longer belong to this file.
        soltarGuarda(guarda_);
        ::munmap(const_cast<char*>(mapa_.data()), mapa_.size());
    }
}

bool FicheroMapeado::cortado() const {
    return mapeoCortado(guarda_);
}

void FicheroMapeado::soltarHasta(const char* leido) const {
    const auto principio = reinterpret_cast<std::uintptr_t>(mapa_.data());
    const auto hasta = reinterpret_cast<std::uintptr_t>(leido);
    if (!mapa_.data() || hasta <= principio || hasta > principio + mapa_.size())
        return; // not a place in these bytes
    // The range runs from the mapping's first page up to, but not including, the page holding
    // leido. A mapping at 0x10000 and leido at 0x12345, with 4096-byte pages, hands back 0x2000
    // bytes, while the page still being read stays.
    const std::uintptr_t inicio = paginaDe(mapa_.data());
    const std::uintptr_t fin = paginaDe(leido);
    if (fin > inicio)
        ::madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_DONTNEED);
}

} // namespace trazalia
