#include "ventana/principal.h"

#include "plataforma/fin_programa.h"

// Other copies of this program that the same user left running end with it; the window then
// closes itself, which ends this one.
void Principal::salir() {
    if (!puedeDescartarse())
        return;
    cierreAceptado_ = true;
    for (const qint64 pid : procesosAFinalizar(plataforma_.procesos))
        plataforma_.procesos.terminar(pid);
    close();
}
