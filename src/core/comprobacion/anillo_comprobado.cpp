/*
 * Builds the pieces of check messages about a ring: its name capitalised or after "de", an area
 * with a decimal comma, and its points in three parallel vectors.
 */
#include "comprobacion/anillo_comprobado.h"

#include "model/numeros.h"
#include "model/texto_recortado.h"

#include <algorithm>
#include <charconv>

namespace trazalia {

std::string conMayuscula(std::string texto) {
    // Only ASCII a to z is raised: "la isla 2" becomes "La isla 2"; any other first byte is left
    // as it is.
    if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z')
        texto[0] = static_cast<char>(texto[0] - 'a' + 'A');
    return texto;
}

std::string deNombre(const std::string& nombre) {
    return nombre.starts_with("el ") ? "del " + nombre.substr(3) : "de " + nombre;
}

std::string textoArea(double area) {
    char texto[32];
    const auto fin = std::to_chars(texto, texto + sizeof texto, area, std::chars_format::fixed, 2);
    std::string resultado(texto, fin.ptr);
    // to_chars writes a decimal point, so 12.5 gives "12.50" and then "12,50".
    std::ranges::replace(resultado, '.', ',');
    return resultado;
}

AnilloComprobado::AnilloComprobado(std::string nombre_, std::span<const Punto> puntos,
                                   int decimales)
    : nombre(std::move(nombre_)) {
    redondeados.reserve(puntos.size());
    leidos.reserve(puntos.size());
    etiquetas.reserve(puntos.size());
    // Entry i of each vector describes the same point: rounded, as read, and as labelled.
    for (const Punto& p : puntos) {
        redondeados.push_back({redondear(p.x, decimales), redondear(p.y, decimales)});
        leidos.push_back({p.x, p.y});
        etiquetas.push_back(sinBlancosExteriores(p.numero));
    }
}

} // namespace trazalia
