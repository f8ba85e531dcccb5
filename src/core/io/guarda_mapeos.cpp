/*
 * Keeps 16 slots of guarded address ranges and one SIGBUS handler, installed once by the first
 * guardarMapeo. The handler looks up the faulting address among the slots, lays zero pages over
 * the rest of that range and marks the slot as cut. Faults outside every slot go to whatever
 * handled SIGBUS before.
 */
#include "io/guarda_mapeos.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace trazalia {

namespace {

struct Guarda {
    std::atomic<std::uintptr_t> inicio{0}; // 0: a free place
    std::atomic<std::uintptr_t> fin{0};
    std::atomic<bool> cortado{false};
};

std::array<Guarda, 16> guardas;
struct sigaction anterior {};
std::uintptr_t pagina = 4096;

// Only what a signal handler may do: atomics, mmap and sigaction.
void alFallarElBus(int senal, siginfo_t* info, void* contexto) {
    const auto lugar = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Guarda& guarda : guardas) {
        const std::uintptr_t inicio = guarda.inicio.load();
        const std::uintptr_t fin = guarda.fin.load();
        if (inicio == 0 || lugar < inicio || lugar >= fin)
            continue;
        // Zeros cover from the faulting page to the range's end: a fault at 0x11010 in [0x10000,
        // 0x12000) maps zeros over 0x11000 to 0x12000.
        const std::uintptr_t desde = lugar / pagina * pagina;
        void* ceros = ::mmap(reinterpret_cast<void*>(desde), fin - desde, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (ceros != MAP_FAILED) {
            guarda.cortado.store(true);
            return; // the read is done again, on zeros
        }
    }
    if ((anterior.sa_flags & SA_SIGINFO) != 0 && anterior.sa_sigaction != nullptr) {
        anterior.sa_sigaction(senal, info, contexto);
    } else if (anterior.sa_handler != SIG_DFL && anterior.sa_handler != SIG_IGN) {
        anterior.sa_handler(senal);
    } else {
        ::sigaction(SIGBUS, &anterior, nullptr); // the fault comes again, to its usual end
    }
}

void instalar() {
    pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction accion {};
    accion.sa_sigaction = alFallarElBus;
    // SA_SIGINFO is what makes si_addr carry the faulting address the slots are searched with.
    accion.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&accion.sa_mask);
    ::sigaction(SIGBUS, &accion, &anterior);
}

} // namespace

int guardarMapeo(const void* inicio, std::size_t tamano) {
    static std::once_flag instalado;
    std::call_once(instalado, instalar);
    const auto desde = reinterpret_cast<std::uintptr_t>(inicio);
    // The end is rounded up to a whole page, as the handler's zero pages cover whole pages. For
    // example, 5000 bytes at 0x10000 with 4096-byte pages end at 0x12000.
    const std::uintptr_t hasta = (desde + tamano + pagina - 1) / pagina * pagina;
    for (std::size_t i = 0; i < guardas.size(); ++i) {
        std::uintptr_t libre = 0;
        // A slot is claimed by swapping its start from 0. Until fin is stored, the range is empty,
        // so the handler cannot match a half-set slot.
        if (guardas[i].inicio.compare_exchange_strong(libre, desde)) {
            guardas[i].cortado.store(false);
            guardas[i].fin.store(hasta);
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool mapeoCortado(int guarda) {
    return guarda >= 0 && guardas[static_cast<std::size_t>(guarda)].cortado.load();
}

void soltarGuarda(int guarda) {
    if (guarda < 0)
        return;
    Guarda& g = guardas[static_cast<std::size_t>(guarda)];
    // fin is cleared before inicio, so the range is already empty when guardarMapeo can claim the
    // slot again.
    g.fin.store(0);
    g.inicio.store(0);
}

} // namespace trazalia
