#pragma once

#include "model/resultado.h"

#include <string>
#include <vector>

// The texts of the messages, in order.
inline std::vector<std::string> textos(const std::vector<trazalia::Aviso>& avisos) {
    std::vector<std::string> lista;
    for (const trazalia::Aviso& aviso : avisos)
        lista.push_back(aviso.texto);
    return lista;
}

// The message of a result that tells at most one; empty when it tells none.
inline std::string texto(const trazalia::Resultado& resultado) {
    return resultado.avisos.empty() ? std::string() : resultado.avisos.front().texto;
}
