/*
 * Queries built from the parsed options: whether any building box was filled, and the list of
 * every file the call reads.
 */
#include "opciones.h"

bool OpcionesEdificio::algunaDada() const {
    return condicion || fechaComienzo || fechaFinal || uso || inmuebles || viviendas || plantas ||
           superficie || precision || piscina;
}

std::vector<std::string> Opciones::ficherosLeidos() const {
    std::vector<std::string> leidos = entradas;
    // The inputs come first, then the islands, references and identifiers files, each one only
    // when it was given.
    for (const auto* fichero : {&islas, &ficheroReferencias, &ficheroIdentificativos}) {
        if (*fichero)
            leidos.push_back(**fichero);
    }
    return leidos;
}
