#pragma once

// A disk that fails under a write, for the tests of everything that saves a file. The test
// makes a folder, puts in it what the command needs and the earlier file it must not lose,
// turns the failure on just before the command and off after it. Header only, so that the
// window tests share it without a library of their own.

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace trazalia::prueba {

enum class Fallo {
    DiscoLleno,     // a file stops growing after a few bytes, as on a full disk; the limit on
                    // file size any process may set does it, root or not
    TmpfsLleno,     // a real full filesystem: a small tmpfs mounted on the folder and filled
    SoloLectura,    // a folder closed to writing; root writes through permissions, so as root
                    // it is a tmpfs mounted read-only
    CarpetaBorrada, // the folder is gone by the time the file is written
};

inline const char* nombreFallo(Fallo fallo) {
    switch (fallo) {
    case Fallo::DiscoLleno:
        return "DiscoLleno";
    case Fallo::TmpfsLleno:
        return "TmpfsLleno";
    case Fallo::SoloLectura:
        return "SoloLectura";
    case Fallo::CarpetaBorrada:
        return "CarpetaBorrada";
    }
    return "";
}

class DiscoFallido {
public:
    // Mounts the tmpfs the way needs on carpeta, which must exist and be empty; omision() says
    // why the way cannot be had here.
    DiscoFallido(Fallo fallo, std::filesystem::path carpeta)
        : fallo_(fallo)
        , carpeta_(std::move(carpeta)) {
        const bool root = ::geteuid() == 0;
        const bool conTmpfs = fallo_ == Fallo::TmpfsLleno || (fallo_ == Fallo::SoloLectura && root);
        if (!conTmpfs)
            return;
        if (!root) {
            omision_ = "sólo root puede montar el tmpfs que se llena";
            return;
        }
        if (::mount("tmpfs", carpeta_.c_str(), "tmpfs", 0, "size=4m,mode=0755") != 0) {
            omision_ = std::string("no se puede montar un tmpfs aquí: ") + std::strerror(errno);
            return;
        }
        montado_ = true;
    }

    DiscoFallido(const DiscoFallido&) = delete;
    DiscoFallido& operator=(const DiscoFallido&) = delete;

    ~DiscoFallido() {
        desactivar();
        if (montado_)
            ::umount2(carpeta_.c_str(), MNT_DETACH);
    }

    const std::string& omision() const { return omision_; }

    // From now on a file written in the folder takes at most bytesLibres bytes (rounded down to
    // whole pages on the tmpfs), or none at all.
    void activar(std::size_t bytesLibres) {
        activo_ = true;
        switch (fallo_) {
        case Fallo::DiscoLleno:
            limitarTamano(bytesLibres);
            break;
        case Fallo::TmpfsLleno:
            llenar(bytesLibres);
            break;
        case Fallo::SoloLectura:
            cerrar(true);
            break;
        case Fallo::CarpetaBorrada:
            std::filesystem::remove_all(carpeta_);
            break;
        }
    }

    void desactivar() {
        if (!activo_)
            return;
        activo_ = false;
        if (fallo_ == Fallo::DiscoLleno)
            ::setrlimit(RLIMIT_FSIZE, &limiteAnterior_);
        if (fallo_ == Fallo::SoloLectura)
            cerrar(false);
    }

    // The files in the folder, the filler of a full tmpfs left out; nothing once it is gone.
    std::set<std::string> ficheros() const {
        std::set<std::string> nombres;
        std::error_code error;
        for (const auto& entrada : std::filesystem::directory_iterator(carpeta_, error))
            if (entrada.path().filename() != RELLENO)
                nombres.insert(entrada.path().filename().string());
        return nombres;
    }

private:
    static constexpr const char* RELLENO = ".relleno";
    static constexpr std::size_t PAGINA = 4096;

    // A write past the limit fails with EFBIG instead of ending the process.
    void limitarTamano(std::size_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &limiteAnterior_);
        rlimit limite = limiteAnterior_;
        limite.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }

    void llenar(std::size_t bytesLibres) {
        const std::uintmax_t disponible = std::filesystem::space(carpeta_).available;
        const std::uintmax_t dejar = bytesLibres / PAGINA * PAGINA;
        std::ofstream relleno(carpeta_ / RELLENO, std::ios::binary);
        const std::string pagina(PAGINA, '\0');
        for (std::uintmax_t escrito = 0; escrito + dejar < disponible; escrito += PAGINA)
            relleno.write(pagina.data(), PAGINA);
    }

    void cerrar(bool cerrada) {
        if (montado_) {
            const unsigned long opciones = MS_REMOUNT | (cerrada ? MS_RDONLY : 0);
            ::mount("tmpfs", carpeta_.c_str(), "tmpfs", opciones, nullptr);
            return;
        }
        using std::filesystem::perms;
        std::filesystem::permissions(carpeta_, cerrada ? perms::owner_read | perms::owner_exec
                                                       : perms::owner_all);
    }

    Fallo fallo_;
    std::filesystem::path carpeta_;
    std::string omision_;
    bool montado_ = false;
    bool activo_ = false;
    rlimit limiteAnterior_{};
};

} // namespace trazalia::prueba
