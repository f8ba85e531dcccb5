/*
 * Computes parcel areas with a shoelace sum over coordinates rounded to 2 or 3 decimals, and one
 * ring routine serves outer rings, recintos and islands. superficieParcela adds the recintos only
 * when tieneRecintos is VERDADERO, then subtracts the islands, whose signed sums fill a 1-based
 * array. calcularSuperficie stores the current parcel's results in the ConjuntoParcelas before
 * calcularSuperficies fills every parcel's superficie, and etiquetaSuperficie formats a declared
 * or computed area.
 */
#include "model/superficie.h"

#include "model/numeros.h"

#include <array>
#include <cmath>

namespace trazalia {

namespace {

struct Coordenadas {
    double x;
    double y;
};

// The area is computed on the coordinates as the chosen decimals show them.
Coordenadas leerPunto(const Punto& punto, bool dosDecimales) {
    // With dosDecimales a coordinate of 2.345 becomes 2.34, because redondear sends a written half
    // to the even neighbour.
    const int decimales = dosDecimales ? 2 : 3;
    return {redondear(punto.x, decimales), redondear(punto.y, decimales)};
}

double termino(Coordenadas a, Coordenadas b) {
    // Signed area between edge a-b and the x axis: a=(0,10), b=(4,12) gives (10+12)/2*4 = 44, and
    // going from b to a gives -44.
    return (a.y + b.y) / 2 * (b.x - a.x);
}

// Whole numbers with 1 <= inicio <= fin <= total; anything else cannot name a stretch.
bool rangoValido(const Isla& isla, std::size_t total) {
    // The floor checks make the size_t casts in sumaIslas exact. An inicio of 2.5, or a fin past
    // the last point, rejects the island.
    return isla.inicio >= 1 && isla.fin >= isla.inicio && isla.fin <= static_cast<float>(total) &&
           std::floor(isla.inicio) == isla.inicio && std::floor(isla.fin) == isla.fin;
}

// Each recinto is added to the running area in turn, as the cadastre's tools do.
double anadirRecintos(double superficie, const Parcela& parcela, bool dosDecimales) {
    if (parcela.tieneRecintos != VERDADERO) {
        return superficie;
    }
    for (const Recinto& recinto : parcela.recintos) {
        superficie +=
            std::abs(sumaAnillo(recinto.puntos.data(), recinto.puntos.size(), dosDecimales));
    }
    return superficie;
}

// Stores each island's signed sum in its slot and returns the total of their absolute values.
// Islands past the last slot still count in the total, so the parcel's area stays right.
double sumaIslas(const Parcela& parcela, bool dosDecimales,
                 std::array<double, MAX_ISLAS + 1>& superficiesIslas) {
    double total = 0;
    // j is 1-based, so island j lands in slot j and slot 0 is never written.
    for (std::size_t j = 1; j <= parcela.islas.size(); ++j) {
        const Isla& isla = parcela.islas[j - 1];
        if (!rangoValido(isla, parcela.puntosIslas.size())) {
            continue;
        }
        const auto inicio = static_cast<std::size_t>(isla.inicio);
        // An inicio of 3 and a fin of 5 take 3 points, starting at puntosIslas[2].
        const auto cantidad = static_cast<std::size_t>(isla.fin) - inicio + 1;
        const double suma =
            sumaAnillo(parcela.puntosIslas.data() + (inicio - 1), cantidad, dosDecimales);
        if (j < superficiesIslas.size()) {
            superficiesIslas[j] = suma;
        }
        total += std::abs(suma);
    }
    return total;
}

std::string etiqueta(const std::string& numero) {
    return " S=" + numero + " m2";
}

} // namespace

double sumaAnillo(const Punto* puntos, std::size_t cantidad, bool dosDecimales) {
    if (cantidad == 0) {
        return 0;
    }
    const Coordenadas primero = leerPunto(puntos[0], dosDecimales);
    Coordenadas anterior = primero;
    double suma = 0;
    for (std::size_t i = 1; i < cantidad; ++i) {
        const Coordenadas actual = leerPunto(puntos[i], dosDecimales);
        suma += termino(anterior, actual);
        anterior = actual;
    }
    // Closing term from the last point back to the first. With one point it is termino(p, p),
    // whose x difference is 0, so the sum is 0.
    return suma + termino(anterior, primero);
}

SuperficieParcela superficieParcela(const Parcela& parcela, bool dosDecimales) {
    SuperficieParcela resultado;
    double superficie = 0;
    if (parcela.puntos.size() >= 2) {
        superficie =
            std::abs(sumaAnillo(parcela.puntos.data(), parcela.puntos.size(), dosDecimales));
    }
    superficie = anadirRecintos(superficie, parcela, dosDecimales);
    resultado.superficie = superficie - sumaIslas(parcela, dosDecimales, resultado.islas);
    return resultado;
}

ResultadoSuperficie calcularSuperficie(ConjuntoParcelas& conjunto, bool dosDecimales) {
    // Checked before anything is computed, so the set is left unchanged.
    if (conjunto.numParcelas() > MAX_PARCELAS) {
        return ResultadoSuperficie::DemasiadasParcelas;
    }
    const SuperficieParcela calculada = superficieParcela(conjunto.actual(), dosDecimales);
    conjunto.actual().superficie = calculada.superficie;
    // The whole array is replaced, so the slots of islands the current parcel lacks become 0.
    conjunto.superficiesIslas = calculada.islas;
    return ResultadoSuperficie::Calculada;
}

void calcularSuperficies(ConjuntoParcelas& conjunto, bool dosDecimales) {
    if (calcularSuperficie(conjunto, dosDecimales) != ResultadoSuperficie::Calculada) {
        return;
    }
    // This loop writes only superficie, so superficiesIslas keeps the current parcel's islands.
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        Parcela& parcela = conjunto.parcela(i);
        parcela.superficie = superficieParcela(parcela, dosDecimales).superficie;
    }
}

std::string etiquetaSuperficie(const Parcela& parcela, bool redondeoEntero) {
    if (parcela.superficieFijada > 0) {
        return etiqueta(textoNumero(parcela.superficieFijada));
    }
    // 1234.567 gives " S= 1235 m2" with redondeoEntero and " S= 1234.57 m2" without; textoNumero
    // supplies the blank after '='.
    return etiqueta(textoNumero(redondear(parcela.superficie, redondeoEntero ? 0 : 2)));
}

} // namespace trazalia
