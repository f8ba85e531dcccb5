#pragma once

#include <string>

namespace trazalia {

// A local date and time as the clock gave it, without a zone. The writers take it as an
// argument so that core reads no clock and a test can pin the file's time stamp.
struct MarcaTiempo {
    int anio = 2000;
    int mes = 1;
    int dia = 1;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
};

// "yyyy-mm-ddThh:mm:ss", every field zero-padded: 2024-03-05T09:07:03.
std::string textoMarcaTiempo(const MarcaTiempo& marca);

} // namespace trazalia
