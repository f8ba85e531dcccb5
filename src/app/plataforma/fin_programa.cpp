/*
 * Picks the pids the exit command ends: processes of the same user whose executable has this
 * program's name, leaving out its own pid, and nothing when that name cannot be read.
 */
#include "plataforma/fin_programa.h"

std::vector<qint64> procesosAFinalizar(const Procesos& procesos) {
    std::vector<qint64> elegidos;
    const QString nombre = procesos.ejecutablePropio();
    if (nombre.isEmpty())
        return elegidos;
    const qint64 propio = procesos.propio();
    for (const Proceso& proceso : procesos.listar()) {
        if (proceso.delUsuario && proceso.ejecutable == nombre && proceso.pid != propio)
            elegidos.push_back(proceso.pid);
    }
    return elegidos;
}
