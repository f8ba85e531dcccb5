/*
 * Checks calcularSuperficie and etiquetaSuperficie on parcels built from coordinate text, read
 * through valorNumerico as the file readers read it. Helpers turn string pairs into numbered
 * points, make axis-aligned rectangles, append islands as 1-based ranges into puntosIslas, and
 * compute one ring's area in a fresh ConjuntoParcelas. The tests cover single rings, the order of
 * the floating-point sum, enclosures that add, islands that subtract while their own results are
 * kept in superficiesIslas, broken island ranges, capacity limits and the area label.
 */
#include "model/superficie.h"

#include "model/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace trazalia {
namespace {

// Coordinates as a file writes them, read as the readers read them.
using Anillo = std::vector<std::pair<std::string, std::string>>;

// Numbers the points 1, 2, ... in order and reads each coordinate with valorNumerico, so malformed
// text reaches the area code as whatever that reader returns.
std::vector<Punto> puntos(const Anillo& anillo) {
    std::vector<Punto> resultado;
    for (const auto& [x, y] : anillo) {
        resultado.push_back(
            {std::to_string(resultado.size() + 1), valorNumerico(x), valorNumerico(y)});
    }
    return resultado;
}

// Axis-aligned rectangle, clockwise.
Anillo rectangulo(double x0, double y0, double ancho, double alto) {
    // Corners go through textoNumero, so they take the same text round trip as stored coordinates.
    const std::string xa = textoNumero(x0), xb = textoNumero(x0 + ancho);
    const std::string ya = textoNumero(y0), yb = textoNumero(y0 + alto);
    return {{xa, ya}, {xa, yb}, {xb, yb}, {xb, ya}};
}

// Appends the island's points and records its range as 1-based inclusive positions: the first
// 4-point island gets 1 to 4, the next one 5 to 8.
void anadirIsla(Parcela& parcela, const Anillo& anillo) {
    const auto inicio = static_cast<float>(parcela.puntosIslas.size() + 1);
    for (const Punto& p : puntos(anillo)) {
        parcela.puntosIslas.push_back(p);
    }
    parcela.islas.push_back({inicio, static_cast<float>(parcela.puntosIslas.size()), ""});
}

// Also checks that the calculation reports Calculada for a single ring.
double superficieDe(const Anillo& anillo, bool dosDecimales) {
    ConjuntoParcelas conjunto;
    conjunto.actual().puntos = puntos(anillo);
    EXPECT_EQ(calcularSuperficie(conjunto, dosDecimales), ResultadoSuperficie::Calculada);
    return conjunto.actual().superficie;
}

TEST(Superficie, AnillosSencillos) {
    const struct {
        const char* caso;
        Anillo anillo;
        bool dosDecimales;
        // Compared exactly, so the rounding must land on the same double as the literal.
        double esperada;
    } casos[] = {
        {"sin puntos", {}, false, 0},
        {"un punto", {{"5", "7"}}, false, 0},
        {"dos puntos", {{"0", "0"}, {"3", "4"}}, false, 0},
        {"cuadrado horario", {{"0", "0"}, {"0", "1"}, {"1", "1"}, {"1", "0"}}, false, 1},
        {"cuadrado antihorario", {{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}}, false, 1},
        {"cerrado en los datos",
         {{"0", "0"}, {"0", "2"}, {"2", "2"}, {"2", "0"}, {"0", "0"}},
         false,
         4},
        {"texto no numérico cuenta 0", {{"x", "0"}, {"0", "2"}, {"2", "2"}, {"2", "y"}}, false, 4},
        {"tres decimales", rectangulo(0, 0, 100.125, 1), false, 100.125},
        {"mitad a par por abajo", rectangulo(0, 0, 100.125, 1), true, 100.12},
        {"mitad a par por arriba", rectangulo(0, 0, 100.375, 1), true, 100.38},
        {"con la opción 3, a tres decimales",
         {{"0", "0"}, {"0", "1"}, {"100.1235", "1"}, {"100.1235", "0"}},
         false,
         100.124},
        {"coordenadas con coma decimal",
         {{"0", "0"}, {"0", "1,5"}, {"2,5", "1"}, {"2", "0"}},
         false,
         2},
    };
    // Fewer than three points enclose nothing, and the square gives 1 whichever way it turns.
    // Non-numeric text counts as 0, turning (x,0) and (2,y) into (0,0) and (2,0). "1,5" reads as 1
    // and "2,5" as 2, so the last ring is a 2 by 1 rectangle. With two decimals, 100.125 becomes
    // 100.12 and 100.375 becomes 100.38.
    for (const auto& caso : casos) {
        EXPECT_EQ(superficieDe(caso.anillo, caso.dosDecimales), caso.esperada) << caso.caso;
    }
}

// Large UTM coordinates lose digits in every product: the result is the sum taken in the
// ring's order with the closing term last, and on this ring another order gives another value.
TEST(Superficie, SumaEnElOrdenDelAnilloConElCierreAlFinal) {
    const Anillo anillo = {{"441010.399", "4650124.703"},
                           {"440986.843", "4650143.759"},
                           {"440934.237", "4650147.701"},
                           {"440970.073", "4650105.532"},
                           {"441010.606", "4650085.499"}};
    std::vector<double> x, y;
    for (const auto& [tx, ty] : anillo) {
        x.push_back(valorNumerico(tx));
        y.push_back(valorNumerico(ty));
    }
    // Trapezoid term of the edge from a to b: mean height times the step in x; the ring's signed
    // area is the sum over all edges.
    auto termino = [&](std::size_t a, std::size_t b) { return (y[a] + y[b]) / 2 * (x[b] - x[a]); };
    const double cierre = termino(x.size() - 1, 0);
    double enOrden = 0;
    // The same terms with the closing edge added first, to show that this ring is sensitive to the
    // order of the sum.
    double cierrePrimero = cierre;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        enOrden += termino(i, i + 1);
        cierrePrimero += termino(i, i + 1);
    }
    enOrden += cierre;
    // Guards the test itself: if both orders agreed, the checks below could not tell them apart.
    ASSERT_NE(enOrden, cierrePrimero);

    const std::vector<Punto> ps = puntos(anillo);
    // sumaAnillo gives the signed sum, bit for bit equal to the in-order total; the stored area is
    // its absolute value.
    EXPECT_EQ(sumaAnillo(ps.data(), ps.size(), false), enOrden);
    EXPECT_EQ(superficieDe(anillo, false), std::abs(enOrden));
}

TEST(Superficie, RecintosSumanEIslasRestan) {
    ConjuntoParcelas conjunto;
    Parcela& parcela = conjunto.actual();
    // Outer 10x10 = 100, an enclosure 4x5 = 20, an empty enclosure and an island 2x5 = 10.
    parcela.puntos = puntos(rectangulo(0, 0, 10, 10));
    parcela.recintos.push_back({puntos(rectangulo(50, 50, 4, 5))});
    parcela.recintos.push_back({});
    anadirIsla(parcela, rectangulo(1, 1, 2, 5));

    // Without tieneRecintos the enclosure is ignored: 100 - 10 = 90.
    calcularSuperficie(conjunto, false);
    EXPECT_EQ(parcela.superficie, 90) << "recintos sin marcar no cuentan";

    parcela.tieneRecintos = VERDADERO;
    calcularSuperficie(conjunto, false);
    // Once marked, the enclosure adds: 100 + 20 - 10 = 110; the empty enclosure adds nothing.
    EXPECT_EQ(parcela.superficie, 110);
}

TEST(Superficie, IslasConservanSuSignoYRestanSuValorAbsoluto) {
    ConjuntoParcelas conjunto;
    Parcela& parcela = conjunto.actual();
    parcela.puntos = puntos(rectangulo(0, 0, 10, 10));
    anadirIsla(parcela, rectangulo(1, 1, 2, 5));                           // clockwise
    anadirIsla(parcela, {{"5", "5"}, {"8", "5"}, {"8", "6"}, {"5", "6"}}); // anticlockwise

    calcularSuperficie(conjunto, false);
    // Island results start at index 1; the clockwise island keeps +10 and the anticlockwise one
    // -3, and both subtract: 100 - 10 - 3 = 87.
    EXPECT_EQ(conjunto.superficiesIslas[1], 10);
    EXPECT_EQ(conjunto.superficiesIslas[2], -3);
    EXPECT_EQ(parcela.superficie, 87);
}

TEST(Superficie, IslaMayorQueLaParcelaDaNegativo) {
    ConjuntoParcelas conjunto;
    Parcela& parcela = conjunto.actual();
    parcela.puntos = puntos(rectangulo(0, 0, 2, 2));
    anadirIsla(parcela, rectangulo(0, 0, 3, 3));
    calcularSuperficie(conjunto, false);
    // The island is subtracted in full, with no floor at zero: 4 - 9 = -5.
    EXPECT_EQ(parcela.superficie, -5);
}

// The parcel holds two good islands of 1 m2 (points 1-4 and 5-8) and one broken range between
// them; the broken one adds nothing and leaves its slot at 0.
TEST(Superficie, IslaConRangoRotoSeSalta) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* caso;
        float inicio;
        float fin;
    } casos[] = {
        {"empieza en 0", 0, 4},       {"negativo", -3, 2},   {"fin antes de inicio", 4, 2},
        {"fin tras el último", 5, 9}, {"no entero", 1.5, 4}, {"fin no entero", 1, 3.5},
        {"sin rango", nan, nan},
    };
    for (const auto& caso : casos) {
        ConjuntoParcelas conjunto;
        // Filled with 99, so a slot reading 0 proves the broken island's slot was written and not
        // merely left alone.
        conjunto.superficiesIslas.fill(99);
        Parcela& parcela = conjunto.actual();
        parcela.puntos = puntos(rectangulo(0, 0, 10, 10));
        anadirIsla(parcela, rectangulo(1, 1, 1, 1));
        anadirIsla(parcela, rectangulo(5, 5, 1, 1));
        // Puts the broken range between the two good islands, so it takes island slot 2 and pushes
        // the second good one to slot 3.
        parcela.islas.insert(parcela.islas.begin() + 1, Isla{caso.inicio, caso.fin, ""});

        calcularSuperficie(conjunto, false);
        // 100 minus the two good 1 m2 islands, whatever the broken range holds; "fin tras el
        // último" ends at 9 while only 8 island points exist.
        EXPECT_EQ(parcela.superficie, 98) << caso.caso;
        EXPECT_EQ(conjunto.superficiesIslas[2], 0) << caso.caso;
        EXPECT_EQ(conjunto.superficiesIslas[3], 1) << caso.caso;
    }
}

TEST(Superficie, IslasMasAllaDeLaCapacidadRestanSinGuardarse) {
    ConjuntoParcelas conjunto;
    Parcela& parcela = conjunto.actual();
    parcela.puntos = puntos(rectangulo(0, 0, 1000, 1000));
    // Heights alternate with j, so island j covers 1 + j % 2 m2.
    for (int j = 0; j < MAX_ISLAS + 2; ++j) {
        anadirIsla(parcela, rectangulo(j, 0, 1, 1 + j % 2));
    }
    calcularSuperficie(conjunto, false);
    // Slot MAX_ISLAS is the last one stored; it holds island j = MAX_ISLAS - 1, of 2 m2.
    EXPECT_EQ(conjunto.superficiesIslas[MAX_ISLAS], 2);
    // Islands past the slots still subtract: the total counts 151 islands of 1 m2 and 151 of 2 m2,
    // one for each j from 0 to MAX_ISLAS + 1.
    EXPECT_EQ(parcela.superficie, 1000 * 1000 - (151 * 1 + 151 * 2));
}

TEST(Superficie, SinParcelaQueCalcular) {
    ConjuntoParcelas conjunto;
    conjunto.actual().puntos = puntos(rectangulo(0, 0, 2, 2));
    conjunto.actual().superficie = 123;

    // Places MAX_PARCELAS parcels from position 2; with parcel 1 that is too many, so the
    // calculation refuses and parcel 1's stored area stays 123.
    conjunto.colocarParcelas(2, std::vector<Parcela>(MAX_PARCELAS));
    EXPECT_EQ(calcularSuperficie(conjunto, false), ResultadoSuperficie::DemasiadasParcelas);
    EXPECT_EQ(conjunto.parcela(1).superficie, 123);
}

TEST(Superficie, CalculaSoloLaParcelaActual) {
    ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(1));
    conjunto.parcela(1).puntos = puntos(rectangulo(0, 0, 2, 2));
    conjunto.parcela(2).puntos = puntos(rectangulo(0, 0, 3, 3));
    // Only the current parcel, 2, is computed: 3x3 = 9, while parcel 1 keeps 0.
    conjunto.ponerParcelaActual(2);
    calcularSuperficie(conjunto, false);
    EXPECT_EQ(conjunto.parcela(1).superficie, 0);
    EXPECT_EQ(conjunto.parcela(2).superficie, 9);
}

TEST(Superficie, Etiqueta) {
    const struct {
        double superficie;
        // 0 means no area has been fixed.
        float fijada;
        bool redondeoEntero;
        const char* esperada;
    } casos[] = {
        {1234.5, 0, true, " S= 1234 m2"},
        {1234.5, 0, false, " S= 1234.5 m2"},
        {1235.5, 0, true, " S= 1236 m2"},
        {1234.567, 0, false, " S= 1234.57 m2"},
        {1234.5, 1235, true, " S= 1235 m2"},
        {1234.5, 1235, false, " S= 1235 m2"},
        {1234.5, 2.22f, true, " S= 2.22 m2"},
        {-5, 0, true, " S=-5 m2"},
        {0, 0, true, " S= 0 m2"},
    };
    // The label is " S=" and then the number, with a minus sign taking the space's place. Integer
    // mode rounds halves to even (1234.5 to 1234, 1235.5 to 1236); otherwise up to two decimals
    // with no trailing zeros. A non-zero superficieFijada replaces the computed area and is shown
    // as stored, so 2.22 keeps its decimals even in integer mode.
    for (const auto& caso : casos) {
        Parcela parcela;
        parcela.superficie = caso.superficie;
        parcela.superficieFijada = caso.fijada;
        EXPECT_EQ(etiquetaSuperficie(parcela, caso.redondeoEntero), caso.esperada);
    }
}

} // namespace
} // namespace trazalia
