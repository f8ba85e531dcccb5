#pragma once

#include "plataforma/dialogos.h"

#include <vector>

// The other running copies of this program that the exit command ends: the same user's
// processes whose executable has exactly this program's name. The program's own process is not
// among them; the caller closes its window after ending the others. Nothing when the list or the
// program's own name cannot be read.
std::vector<qint64> procesosAFinalizar(const Procesos& procesos);
