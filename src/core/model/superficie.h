#pragma once

#include "model/conjunto_parcelas.h"

#include <array>
#include <cstddef>
#include <string>

namespace trazalia {

// Shoelace sum of a ring as the cadastre's tools compute it, closing term last:
// sum over i of (y_i + y_i+1) / 2 * (x_i+1 - x_i). Signed; the ring need not be closed in the
// data. Every coordinate is first rounded to the decimals shown: 2 with dosDecimales, else 3
// (halves to even).
double sumaAnillo(const Punto* puntos, std::size_t cantidad, bool dosDecimales);

// Area of a parcel: outer ring plus recintos minus islands, each ring's sum taken as an
// absolute value. An island whose range cannot be read is skipped; islands beyond the last slot
// still count in the area. dosDecimales follows the window's decimals option ("2" when true).
struct SuperficieParcela {
    double superficie = 0;
    std::array<double, MAX_ISLAS + 1> islas{}; // signed sum of island j in slot j, 0 elsewhere
};
SuperficieParcela superficieParcela(const Parcela& parcela, bool dosDecimales);

enum class ResultadoSuperficie { Calculada, DemasiadasParcelas };

// Stores the area of the current parcel in its superficie, and its islands' in the document's
// superficiesIslas. Nothing is computed for a set of more than MAX_PARCELAS parcels.
ResultadoSuperficie calcularSuperficie(ConjuntoParcelas& conjunto, bool dosDecimales);

// The same, and the area of every other parcel stored in its superficie.
void calcularSuperficies(ConjuntoParcelas& conjunto, bool dosDecimales);

// The area label under the point list: " S= 1235 m2". A declared area wins over the computed
// one; otherwise the area is rounded to whole metres, or to 2 decimals without rounding.
std::string etiquetaSuperficie(const Parcela& parcela, bool redondeoEntero);

inline constexpr const char* MENSAJE_DEMASIADAS_PARCELAS =
    "No se admiten mas de 300 parcelas. Para mas parcelas póngase en contacto con el "
    "administrador del programa.";

} // namespace trazalia
