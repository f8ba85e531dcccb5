/*
 * Checks each DXF fixture that prueba::resultadosEsperados lists against its expected JSON, with
 * one parameterized test per drawing. Each test empties a ConjuntoParcelas and imports the drawing
 * with leerDxfParcelas. It then compares the messages, the parcel count, the current parcel, each
 * parcel's ring, and its area and labels under both decimal options. When the expectation has
 * islands_import, the same set then receives the drawing's islands with leerDxfIslas in the target
 * parcel, and their points, island areas and the parcel's area are compared. Both steps share one
 * set, so the island check works on what the import left.
 */
#include "import/lector_dxf.h"
#include "model/superficie.h"
#include "model/texto_coordenada.h"
#include "support/fixture_esperada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace trazalia {
namespace {

using prueba::Json;

// Fixture drawings and their expectations live in the dxf folder of the directory that the
// TRAZALIA_FIXTURES macro names.
const std::filesystem::path CARPETA = std::filesystem::path(TRAZALIA_FIXTURES) / "dxf";

// Truncates the JSON number toward zero; it is used here for indices and counts.
int numeroDe(const Json& valor) {
    return static_cast<int>(valor.numero);
}

// Only the file name of the expectation's file entry is kept, so any directory it records is
// ignored and the drawing is looked for in CARPETA.
std::filesystem::path dibujoDe(const Json& fixture) {
    return CARPETA / std::filesystem::path(fixture["file"].texto).filename();
}

// A label that is not text in the expectation is not checked at all.
void compararEtiqueta(const Json& esperada, const Parcela& parcela, bool redondeoEntero) {
    if (esperada.tipo == Json::Tipo::Texto) {
        EXPECT_EQ(etiquetaSuperficie(parcela, redondeoEntero), esperada.texto);
    }
}

// The area of the current parcel with the decimals options "3" and "2", and its labels.
void compararSuperficie(const Json& esperada, ConjuntoParcelas& conjunto) {
    // dec3 runs with dosDecimales false and dec2 with true. An ASSERT failing here leaves only
    // this function, not the whole test.
    for (const auto& [opcion, dosDecimales] : {std::pair{"dec3", false}, {"dec2", true}}) {
        SCOPED_TRACE(opcion);
        ASSERT_EQ(calcularSuperficie(conjunto, dosDecimales), ResultadoSuperficie::Calculada);
        const Json& area = esperada[opcion];
        const double valor = area["value"].numero;
        // The tolerance is relative with a floor of 1, so an area of 2500 may differ by 2.5e-6 and
        // one of 0.4 by only 1e-9.
        EXPECT_NEAR(conjunto.actual().superficie, valor, 1e-9 * std::max(1.0, std::abs(valor)));
        compararEtiqueta(area["label_redondeo_si"], conjunto.actual(), true);
        compararEtiqueta(area["label_redondeo_no"], conjunto.actual(), false);
    }
}

void compararParcelas(const Json& esperado, ConjuntoParcelas& conjunto) {
    for (const Json& parcela : esperado["parcels"].lista) {
        SCOPED_TRACE("parcela " + std::to_string(numeroDe(parcela["index"])));
        // calcularSuperficie and the labels work on the current parcel, so each expected parcel is
        // made current by its index before its ring and area are compared.
        conjunto.ponerParcelaActual(numeroDe(parcela["index"]));
        prueba::compararAnillo(parcela, conjunto.actual().puntos);
        compararSuperficie(parcela["area"], conjunto);
    }
}

// Importar dibujo: the set is emptied, then read as a new drawing.
void compararImportacion(const Json& fixture, ConjuntoParcelas& conjunto) {
    const Json& esperado = fixture["import"];
    conjunto.vaciarConjunto();
    const ResultadoParcelasDxf resultado = leerDxfParcelas(conjunto, dibujoDe(fixture), false);
    ASSERT_TRUE(resultado.leido);
    EXPECT_EQ(prueba::textos(resultado.avisos), prueba::textos(esperado["messages"]));
    EXPECT_EQ(conjunto.numParcelas(), numeroDe(esperado["num_parcelas"]));
    EXPECT_EQ(conjunto.parcelaActual(), numeroDe(esperado["parcela_actual"]));
    EXPECT_EQ(resultado.dibujarTodo, esperado["dibujar_todo_ticked"].booleano);
    // Stops when the expected and read parcel lists differ in length, before any expected index is
    // made current.
    ASSERT_EQ(esperado["parcels"].lista.size(), static_cast<std::size_t>(conjunto.numParcelas()));
    // compararParcelas leaves the last compared parcel current, so the one the import chose is
    // saved here and restored afterwards.
    const int actual = conjunto.parcelaActual();
    compararParcelas(esperado, conjunto);
    conjunto.ponerParcelaActual(actual);
}

using Coordenadas = std::vector<std::vector<std::string>>;

// inicio and fin are 1-based and inclusive positions in puntos, hence i - 1. Coordinates go
// through textoCoordenada so that they compare as the strings the expectation holds.
Coordenadas coordenadasDe(const std::vector<Punto>& puntos, const Isla& isla) {
    Coordenadas coordenadas;
    for (auto i = static_cast<std::size_t>(isla.inicio); i <= static_cast<std::size_t>(isla.fin);
         ++i)
        coordenadas.push_back(
            {textoCoordenada(puntos.at(i - 1).x), textoCoordenada(puntos.at(i - 1).y)});
    return coordenadas;
}

// Importar Islas with the same drawing into the parcel the expectation names.
void compararIslas(const Json& fixture, ConjuntoParcelas& conjunto) {
    const Json& esperado = fixture["islands_import"];
    conjunto.ponerParcelaActual(numeroDe(esperado["target_parcel"]));
    const ResultadoLectura resultado = leerDxfIslas(conjunto, dibujoDe(fixture));
    ASSERT_TRUE(resultado.leido);
    EXPECT_TRUE(resultado.avisos.empty());
    const Parcela& parcela = conjunto.actual();
    ASSERT_EQ(parcela.islas.size(), static_cast<std::size_t>(numeroDe(esperado["num_islands"])));
    // Islands are expected packed one after another in puntosIslas: with 4 and 5 expected points,
    // the first spans 1..4 and the second 5..9. This chaining needs the expected list in index
    // order.
    float siguiente = 1;
    for (const Json& isla : esperado["islands"].lista) {
        SCOPED_TRACE("isla " + std::to_string(numeroDe(isla["index"])));
        const Isla& leida = parcela.islas.at(static_cast<std::size_t>(numeroDe(isla["index"]) - 1));
        const Coordenadas esperadas = prueba::coordenadasSinCierres(isla);
        EXPECT_EQ(leida.inicio, siguiente);
        EXPECT_EQ(leida.fin, siguiente + static_cast<float>(esperadas.size()) - 1);
        EXPECT_EQ(coordenadasDe(parcela.puntosIslas, leida), esperadas);
        siguiente = leida.fin + 1;
    }
    for (const auto& [opcion, dosDecimales] : {std::pair{"dec3", false}, {"dec2", true}}) {
        ASSERT_EQ(calcularSuperficie(conjunto, dosDecimales), ResultadoSuperficie::Calculada);
        for (const Json& isla : esperado["islands"].lista) {
            const double suma = isla["signed_sum"][opcion].numero;
            // superficiesIslas is indexed by the island's own number, while parcela.islas above is
            // indexed by that number minus one.
            EXPECT_NEAR(
                conjunto.superficiesIslas.at(static_cast<std::size_t>(numeroDe(isla["index"]))),
                suma, 1e-9 * std::max(1.0, std::abs(suma)));
        }
    }
    // The parcel's area is compared again after the islands were read, against its own expected
    // values and labels.
    compararSuperficie(esperado["parcel_area_with_islands"], conjunto);
}

class FixturesDxf : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(FixturesDxf, SeLeeComoDiceSuResultado) {
    // Drawings that prueba::lecturaCambiada marks are skipped instead of compared.
    if (prueba::lecturaCambiada(GetParam()))
        GTEST_SKIP() << "leído ahora como muestra el dibujo";
    const Json fixture = prueba::leerEsperado(GetParam());
    // One set serves both steps, so the islands are read into a parcel of the set that the import
    // filled.
    ConjuntoParcelas conjunto;
    compararImportacion(fixture, conjunto);
    if (fixture.buscar("islands_import"))
        compararIslas(fixture, conjunto);
}

std::string nombreDePrueba(const testing::TestParamInfo<std::filesystem::path>& info) {
    // Calling stem twice drops two extensions, so plano-3.dxf.json gives plano-3. Every
    // non-alphanumeric character then becomes '_' (plano_3), because test names may hold only
    // letters, digits and underscores.
    std::string nombre = info.param.stem().stem().string();
    std::replace_if(
        nombre.begin(), nombre.end(), [](char c) { return !std::isalnum(c); }, '_');
    return nombre;
}

INSTANTIATE_TEST_SUITE_P(Dibujos, FixturesDxf,
                         testing::ValuesIn(prueba::resultadosEsperados(CARPETA)), nombreDePrueba);

TEST(FixturesDxf, EstanTodosLosDibujos) {
    // Without this count, a missing fixture would only make the parameterized suite shorter, and
    // the suite would still pass.
    EXPECT_EQ(prueba::resultadosEsperados(CARPETA).size(), 28u);
}

} // namespace
} // namespace trazalia
