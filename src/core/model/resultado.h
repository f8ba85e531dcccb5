#pragma once

#include "model/aviso.h"

#include <vector>

namespace trazalia {

// What a writer gives back: whether it did its job, and what to tell the user, in order, each
// message with its kind. The window shows them all one way.
struct Resultado {
    bool hecho = false;
    std::vector<Aviso> avisos;
};

} // namespace trazalia
