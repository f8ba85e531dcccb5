/*
 * Writes a MarcaTiempo with snprintf, returning the characters snprintf reports having written.
 */
#include "gml/marca_tiempo.h"

#include <cstdio>

namespace trazalia {

std::string textoMarcaTiempo(const MarcaTiempo& marca) {
    char texto[64];
    const int longitud =
        std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d", marca.anio, marca.mes,
                      marca.dia, marca.hora, marca.minuto, marca.segundo);
    return std::string(texto, static_cast<std::size_t>(longitud));
}

} // namespace trazalia
