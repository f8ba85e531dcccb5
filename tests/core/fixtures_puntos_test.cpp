/*
 * Reads each point-file fixture in the puntos folder with leerPuntosTexto under the layout the
 * fixture records, and compares the result with its JSON expectation. All fixtures run inside one
 * test, with a trace per file. The import step empties the set and checks the messages, the parcel
 * count, the current parcel and the one expected parcel's ring. When islands_import is present,
 * the parcel file and layout named in its command text are imported first, the target parcel is
 * made current, and the island file is read in ModoLectura::Isla. Fixtures that
 * fixtures_puntos_cambiadas records have their messages and proposal checked against that record
 * instead.
 */
#include "import/lector_puntos.h"
#include "support/fixture_esperada.h"
#include "support/fixtures_puntos_cambiadas.h"
#include "support/lectura_puntos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace trazalia {
namespace {

using prueba::compararAnillo;
using prueba::Json;
using prueba::textos;

const std::filesystem::path CARPETA = std::filesystem::path(TRAZALIA_FIXTURES) / "puntos";

// Emptying first makes each read start from an empty set. The layout name alone builds the
// FormaLectura.
ResultadoLectura importarDibujo(ConjuntoParcelas& conjunto, const std::string& fichero,
                                const std::string& formato) {
    conjunto.vaciarConjunto();
    return leerPuntosTexto(conjunto, CARPETA / fichero, {formato}, ModoLectura::Normal);
}

// A fixture whose result the reading rules change is compared with its change (see
// fixtures_puntos_cambiadas.cpp), every other one with its generated expectation.
void compararMensajes(const ResultadoLectura& resultado, const Json& fixture,
                      const std::string& fichero) {
    // With a recorded change, the full Aviso values and the proposal are compared, not only the
    // texts, and the generated messages are not looked at. Without one, no proposal may come out.
    if (const prueba::CambioFixturePuntos* cambio = prueba::cambioFixturePuntos(fichero)) {
        SCOPED_TRACE(cambio->motivo);
        EXPECT_EQ(resultado.avisos, cambio->avisos);
        EXPECT_EQ(resultado.propuesta, cambio->propuesta);
        return;
    }
    EXPECT_EQ(textos(resultado.avisos), textos(fixture["import"]["messages"]));
    EXPECT_FALSE(resultado.propuesta);
}

void compararImportacion(const Json& fixture) {
    const Json& esperado = fixture["import"];
    const std::string fichero = std::filesystem::path(fixture["file"].texto).filename();
    ConjuntoParcelas conjunto;
    const ResultadoLectura resultado = importarDibujo(conjunto, fichero, fixture["layout"].texto);
    compararMensajes(resultado, fixture, fichero);
    EXPECT_EQ(conjunto.numParcelas(), esperado["num_parcelas"].numero);
    EXPECT_EQ(conjunto.parcelaActual(), esperado["parcela_actual"].numero);
    // Each points fixture must hold exactly one parcel, which is then compared through the index
    // that prueba::parcelaEsperada gives it.
    ASSERT_EQ(esperado["parcels"].lista.size(), 1u);
    const Json parcela = prueba::parcelaEsperada(fixture);
    compararAnillo(parcela, conjunto.parcela(static_cast<int>(parcela["index"].numero)).puntos);
}

// The island file is read after Importar dibujo of the parcel file its command names.
void compararIslas(const Json& fixture) {
    const Json& esperado = fixture["islands_import"];
    std::smatch parcela;
    const std::string orden = esperado["command"].texto;
    // Group 1 captures the parcel file and group 2 the layout. For example, a command containing
    // Importar dibujo of lindes.txt (FormatoPuntos 'N,X,Y' gives lindes.txt and N,X,Y.
    ASSERT_TRUE(std::regex_search(
        orden, parcela, std::regex("Importar dibujo of (\\S+) \\(FormatoPuntos '([^']+)'")))
        << orden;
    ConjuntoParcelas conjunto;
    ASSERT_TRUE(importarDibujo(conjunto, parcela[1], parcela[2]).leido);
    // Island mode reads into the current parcel, so the target must be made current before the
    // read.
    conjunto.ponerParcelaActual(esperado["target_parcel"].numero);
    const std::string fichero = std::filesystem::path(fixture["file"].texto).filename();
    const ResultadoLectura resultado =
        leerPuntosTexto(conjunto, CARPETA / fichero, {fixture["layout"].texto}, ModoLectura::Isla);
    EXPECT_EQ(textos(resultado.avisos), textos(esperado["messages"]));
    const Parcela& actual = conjunto.actual();
    ASSERT_EQ(actual.islas.size(), esperado["num_islands"].numero);
    for (const Json& isla : esperado["islands"].lista) {
        const Isla& leida = actual.islas.at(static_cast<std::size_t>(isla["index"].numero - 1));
        EXPECT_EQ(leida.inicio, isla["inicio"].numero);
        EXPECT_EQ(leida.fin, isla["fin"].numero);
        // inicio and fin are 1-based and inclusive. These asserts keep the iterator range below
        // inside puntosIslas; for example, inicio 3 and fin 6 take elements 2 to 5.
        ASSERT_GE(leida.inicio, 1);
        ASSERT_LE(leida.fin, actual.puntosIslas.size());
        const auto desde = actual.puntosIslas.begin() + static_cast<long>(leida.inicio - 1);
        compararAnillo(isla, std::vector<Punto>(
                                 desde, desde + static_cast<long>(leida.fin - leida.inicio + 1)));
    }
}

TEST(FixturesPuntos, CadaCambioNombraUnaFixture) {
    // A recorded change whose fixture JSON no longer exists would never be used, so each change
    // must still name an existing file.
    for (const prueba::CambioFixturePuntos& cambio : prueba::cambiosFixturesPuntos())
        EXPECT_TRUE(std::filesystem::exists(CARPETA / (cambio.fichero + ".json")))
            << cambio.fichero;
}

TEST(FixturesPuntos, CadaFicheroSeLeeComoDiceSuResultado) {
    const auto rutas = prueba::resultadosEsperados(CARPETA);
    // An ASSERT failing inside a helper ends only that helper, so the loop goes on with the next
    // fixture.
    ASSERT_EQ(rutas.size(), 28u);
    for (const auto& ruta : rutas) {
        SCOPED_TRACE(ruta.filename().string());
        const Json fixture = prueba::leerEsperado(ruta);
        compararImportacion(fixture);
        if (fixture.buscar("islands_import"))
            compararIslas(fixture);
    }
}

} // namespace
} // namespace trazalia
