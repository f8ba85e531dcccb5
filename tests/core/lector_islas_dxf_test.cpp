/*
 * Checks reading islands from DXF text into the current parcel of a ConjuntoParcelas. Each test
 * starts from conjuntoConParcelas and builds drawings with the dibujo and polyline helpers. It
 * then compares islas, whose entries are float ranges into puntosIslas, with rangos, and compares
 * the points with unidos. Cases cover layer spelling and polyline kind, other layers left alone,
 * closing repeats and shapes without area, a drawing cut short, reads that add after earlier
 * islands, and the MAX_ISLAS and MAX_PUNTOS limits.
 */
#include "import/lector_dxf.h"
#include "support/dibujo_dxf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace trazalia {

// Failures show the texts rather than bytes.
static void PrintTo(const Punto& p, std::ostream* os) {
    *os << "{\"" << p.numero << "\", \"" << p.x << "\", \"" << p.y << "\"}";
}
// GoogleTest finds PrintTo by argument lookup in the type's namespace, so failures print an island
// as its start, end and reference.
static void PrintTo(const Isla& i, std::ostream* os) {
    *os << "{" << i.inicio << ", " << i.fin << ", \"" << i.referencia << "\"}";
}

namespace {

using namespace prueba;
using Puntos = std::vector<Punto>;

// A set of two parcels with the first one current, as Importar Islas expects.
ConjuntoParcelas conjuntoConParcelas() {
    // Two squares on layer Parcela, 100 apart in X, read as parcels; the first is then made
    // current explicitly.
    ConjuntoParcelas conjunto;
    leerDxfParcelasDeContenido(conjunto,
                               dibujo(lwpolilinea("Parcela", cuadrado(438000, 4462000)) +
                                      lwpolilinea("Parcela", cuadrado(438100, 4462000))),
                               false);
    conjunto.ponerParcelaActual(1);
    return conjunto;
}

// Island ranges are stored as floats, so each pair is cast; references stay empty.
std::vector<Isla> rangos(std::initializer_list<std::pair<int, int>> rangos) {
    std::vector<Isla> islas;
    for (const auto& [inicio, fin] : rangos)
        islas.push_back({static_cast<float>(inicio), static_cast<float>(fin), ""});
    return islas;
}

Puntos unidos(std::initializer_list<Puntos> tramos) {
    Puntos todos;
    for (const Puntos& tramo : tramos)
        todos.insert(todos.end(), tramo.begin(), tramo.end());
    return todos;
}

// Layer names in any case, and both LWPOLYLINE and the R12 polyline, give the same single
// four-point island; a fresh set for each entity keeps the cases apart.
TEST(LectorIslasDxf, CadaFormaDePolilineaEsUnaIsla) {
    const Vertices cuadro = cuadrado(438002, 4462002);
    for (const std::string& entidad :
         {lwpolilinea("ISLA", cuadro), lwpolilinea("isla", cuadro), polilineaR12("Isla", cuadro)}) {
        ConjuntoParcelas conjunto = conjuntoConParcelas();
        const ResultadoLectura resultado = leerDxfIslasDeContenido(conjunto, dibujo(entidad));
        EXPECT_TRUE(resultado.leido);
        EXPECT_TRUE(resultado.avisos.empty());
        EXPECT_EQ(conjunto.actual().islas, rangos({{1, 4}})) << entidad;
        EXPECT_EQ(conjunto.actual().puntosIslas, puntosDe(cuadro));
    }
}

// With parcel 2 current, the Parcela-layer square is ignored and the island goes only to parcel 2;
// parcel 1 and parcel 2's outline are untouched.
TEST(LectorIslasDxf, LasIslasSonDeLaParcelaActualYSoloDeEsta) {
    ConjuntoParcelas conjunto = conjuntoConParcelas();
    conjunto.ponerParcelaActual(2);
    const Parcela primera = conjunto.parcela(1);
    const Puntos contorno = conjunto.parcela(2).puntos;
    leerDxfIslasDeContenido(conjunto, dibujo(lwpolilinea("Parcela", cuadrado(439000, 4462000)) +
                                             lwpolilinea("Isla", cuadrado(438102, 4462002))));
    EXPECT_EQ(conjunto.parcelaActual(), 2);
    EXPECT_EQ(conjunto.numParcelas(), 2);
    EXPECT_EQ(conjunto.parcela(1), primera);
    EXPECT_EQ(conjunto.parcela(2).puntos, contorno);
    EXPECT_EQ(conjunto.parcela(2).islas, rangos({{1, 4}}));
}

// Every copy of the first point at the end is dropped; what has no area is no island.
TEST(LectorIslasDxf, LosCierresRepetidosSeQuitanYLoQueNoTieneSuperficieNoEsIsla) {
    // The two extra closing copies are dropped, so the square keeps four points. dos has only two
    // distinct points and adds nothing, so the R12 square becomes the second island, at positions
    // 5 to 8.
    Vertices cerrado = cuadrado(438002, 4462002);
    cerrado.push_back(cerrado.front());
    cerrado.push_back(cerrado.front());
    const Vertices dos = {{"438005", "4462005"}, {"438006", "4462006"}, {"438005", "4462005"}};
    ConjuntoParcelas conjunto = conjuntoConParcelas();
    const ResultadoLectura resultado = leerDxfIslasDeContenido(
        conjunto, dibujo(lwpolilinea("Isla", cerrado) + lwpolilinea("Isla", dos) +
                         polilineaR12("Isla", cerrado)));
    EXPECT_TRUE(resultado.leido);
    EXPECT_EQ(conjunto.actual().islas, rangos({{1, 4}, {5, 8}}));
    EXPECT_EQ(conjunto.actual().puntosIslas, unidos({puntosDe(cuadrado(438002, 4462002), 1),
                                                     puntosDe(cuadrado(438002, 4462002), 5)}));
}

// The drawing opens ENTITIES but never closes it or the file, and the island read so far is kept.
TEST(LectorIslasDxf, UnDibujoCortadoConservaSuUltimaIsla) {
    ConjuntoParcelas conjunto = conjuntoConParcelas();
    leerDxfIslasDeContenido(conjunto, lineas({"  0", "SECTION", "  2", "ENTITIES"}) +
                                          lwpolilinea("Isla", cuadrado(438002, 4462002)));
    EXPECT_EQ(conjunto.actual().islas, rangos({{1, 4}}));
    EXPECT_EQ(conjunto.actual().puntosIslas, puntosDe(cuadrado(438002, 4462002)));
}

// Reading the same two squares twice appends: positions continue at 9 to 16 after the first read's
// 1 to 8.
TEST(LectorIslasDxf, UnaSegundaLecturaSigueTrasLasIslasQueHabia) {
    const std::string dos = dibujo(lwpolilinea("Isla", cuadrado(438001, 4462001)) +
                                   lwpolilinea("Isla", cuadrado(438005, 4462005)));
    ConjuntoParcelas conjunto = conjuntoConParcelas();
    leerDxfIslasDeContenido(conjunto, dos);
    leerDxfIslasDeContenido(conjunto, dos);
    EXPECT_EQ(conjunto.actual().islas, rangos({{1, 4}, {5, 8}, {9, 12}, {13, 16}}));
    EXPECT_EQ(
        conjunto.actual().puntosIslas,
        unidos({puntosDe(cuadrado(438001, 4462001), 1), puntosDe(cuadrado(438005, 4462005), 5),
                puntosDe(cuadrado(438001, 4462001), 9), puntosDe(cuadrado(438005, 4462005), 13)}));
}

// Islands read earlier keep their values as read: a DXF read adds after them and changes none.
TEST(LectorIslasDxf, LasIslasAnterioresQuedanComoSeLeyeron) {
    // The earlier points keep their labels and extra decimals, and the new square takes positions
    // 3 to 6.
    ConjuntoParcelas conjunto = conjuntoConParcelas();
    Parcela& parcela = conjunto.actual();
    parcela.puntosIslas = {{" 1", 438001.12345, 4462001}, {" 2", 438002, 4462002.0005}};
    parcela.islas = rangos({{1, 2}});
    leerDxfIslasDeContenido(conjunto, dibujo(lwpolilinea("Isla", cuadrado(438005, 4462005))));
    EXPECT_EQ(parcela.islas, rangos({{1, 2}, {3, 6}}));
    EXPECT_EQ(parcela.puntosIslas,
              unidos({{{" 1", 438001.12345, 4462001}, {" 2", 438002, 4462002.0005}},
                      puntosDe(cuadrado(438005, 4462005), 3)}));
}

// Two squares over the limit give one AVISO_ISLAS_EXCESIVAS. Exactly MAX_ISLAS islands are kept,
// four points each, the last at 1197 to 1200.
TEST(LectorIslasDxf, ElLimiteDeIslas) {
    std::string entidades;
    for (int k = 0; k < MAX_ISLAS + 2; ++k)
        entidades += lwpolilinea("Isla", cuadrado(438000 + k, 4462001));
    ConjuntoParcelas conjunto = conjuntoConParcelas();
    const ResultadoLectura resultado = leerDxfIslasDeContenido(conjunto, dibujo(entidades));
    EXPECT_EQ(resultado.avisos, std::vector<Aviso>({{AVISO_ISLAS_EXCESIVAS, ""}}));
    ASSERT_EQ(conjunto.actual().islas.size(), MAX_ISLAS);
    EXPECT_EQ(conjunto.actual().islas.back(), rangos({{1197, 1200}}).front());
    EXPECT_EQ(conjunto.actual().puntosIslas.size(), 4u * MAX_ISLAS);
}

// With MAX_PUNTOS - 2 points already present, the first square is cut to its first two vertices to
// reach MAX_PUNTOS, the last numbered 5000, and the second square adds nothing.
TEST(LectorIslasDxf, LosPuntosDeIslasSeDetienenEnMaxPuntos) {
    ConjuntoParcelas conjunto = conjuntoConParcelas();
    Parcela& parcela = conjunto.actual();
    parcela.puntosIslas.assign(MAX_PUNTOS - 2, {"1", 438001, 4462001});
    parcela.islas = rangos({{1, MAX_PUNTOS - 2}});
    leerDxfIslasDeContenido(conjunto, dibujo(lwpolilinea("Isla", cuadrado(438005, 4462005)) +
                                             lwpolilinea("Isla", cuadrado(438002, 4462002))));
    EXPECT_EQ(parcela.islas, rangos({{1, MAX_PUNTOS - 2}, {MAX_PUNTOS - 1, MAX_PUNTOS}}));
    EXPECT_EQ(parcela.puntosIslas.size(), MAX_PUNTOS);
    EXPECT_EQ(parcela.puntosIslas.back(), (Punto{"5000", 438015, 4462005}));
}

} // namespace
} // namespace trazalia
