// What `leer --json` shows for every fixture made by other programs is what the fixture's
// expected result says the import holds: messages, parcels, points, areas and their labels.
#include "support/conversor.h"
#include "support/fixture_esperada.h"
#include "support/fixtures_puntos_cambiadas.h"

#include "model/numeros.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trazalia::prueba {
namespace {

// One run of `leer` per entry: the first two fields go to the command line as --decimales and
// --redondeo, and the last two are the keys that pick the expected area and its label inside the
// expectation's "area" object.
struct Variante {
    const char* decimales;
    const char* redondeo;
    const char* area;     // the expectation's key for that decimals option
    const char* etiqueta; // and for that rounding
};

// Every fixture is read twice. The first pass uses 3 decimals with rounding and is checked against
// area["dec3"]["label_redondeo_si"]. The second uses 2 decimals without rounding and is checked
// against area["dec2"]["label_redondeo_no"].
constexpr Variante VARIANTES[] = {
    {"3", "si", "dec3", "label_redondeo_si"},
    {"2", "no", "dec2", "label_redondeo_no"},
};

// Each shown point is an array of texts [name, x, y]. The name is kept as text and both
// coordinates go through valorNumerico, so compararAnillo gets numbers and not the padded strings
// of the JSON.
std::vector<Punto> puntosDe(const Json& lista) {
    std::vector<Punto> puntos;
    for (const Json& punto : lista.lista)
        puntos.push_back(
            {punto[0].texto, valorNumerico(punto[1].texto), valorNumerico(punto[2].texto)});
    return puntos;
}

// The tolerance is relative above 1 and absolute below it. For an expected 2600 the allowed gap is
// 1e-9 × 2600 = 2.6e-6, and for 0.5 it is 1e-9. The label is only compared when the expectation
// holds it as text, so a missing or non-text label skips that check.
void compararArea(const Json& area, const Json& parcela, const Variante& variante) {
    const double esperada = area[variante.area]["value"].numero;
    EXPECT_NEAR(parcela["superficie"].numero, esperada, 1e-9 * std::max(1.0, std::abs(esperada)));
    const Json& etiqueta = area[variante.area][variante.etiqueta];
    if (etiqueta.tipo == Json::Tipo::Texto) {
        EXPECT_EQ(parcela["etiquetaSuperficie"].texto, etiqueta.texto);
    }
}

// The messages `leer --json` must list, in order, and the exit code the converter must return.
struct Esperado {
    std::vector<std::string> mensajes;
    int estado;
};

// Without messages the input converts; with them it was refused or not read whole. Where the
// reading rules change a point fixture's result, messages that only inform come as "Aviso: ..."
// and leave the input converted.
Esperado resultadoEsperado(const Json& fixture) {
    // Only the file name is looked up, so the same fixture matches whatever folder its "file"
    // entry puts it in.
    const std::string fichero = std::filesystem::path(fixture["file"].texto).filename();
    const CambioFixturePuntos* cambio = cambioFixturePuntos(fichero);
    // The reading rules leave this fixture as it was. Its recorded messages stand as they are, and
    // any message at all means exit 4.
    if (!cambio) {
        const auto mensajes = textos(fixture["import"]["messages"]);
        return {mensajes, mensajes.empty() ? 0 : 4};
    }
    // The exit starts at 4 when the change carries a propuesta, else at 0. Each aviso that only
    // informs gets the "Aviso: " prefix and keeps the exit as it is, while any other aviso forces
    // 4. For example, two informative avisos and no propuesta give exit 0, and one more
    // non-informative aviso turns it into 4.
    Esperado esperado{{}, cambio->propuesta ? 4 : 0};
    for (const Aviso& aviso : cambio->avisos) {
        const bool informa = aviso.tipo == Aviso::Tipo::Informacion;
        esperado.mensajes.push_back((informa ? "Aviso: " : "") + aviso.texto);
        esperado.estado = informa ? esperado.estado : 4;
    }
    // The propuesta's converter message comes after every aviso, so it is the last expected
    // message.
    if (cambio->propuesta)
        esperado.mensajes.push_back(cambio->mensajeConversor);
    return esperado;
}

// Builds the command without the input file, because callers append --islas options and the file
// themselves. A "layout" in the expectation becomes --formato with its text.
std::vector<std::string> argumentosLectura(const Json& fixture, const Variante& variante) {
    std::vector<std::string> argumentos{
        "leer", "--json", "--decimales", variante.decimales, "--redondeo", variante.redondeo};
    if (const Json* formato = fixture.buscar("layout")) {
        argumentos.insert(argumentos.end(), {"--formato", formato->texto});
    }
    return argumentos;
}

class LeerFixtures : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(LeerFixtures, MuestraLoQueGuardaLaImportacion) {
    // The skip comes before the expectation is read, so these fixtures are never compared here.
    if (lecturaCambiada(GetParam()))
        GTEST_SKIP() << "leído ahora como muestra el dibujo";
    const Json fixture = leerEsperado(GetParam());
    const Json& esperado = fixture["import"];
    const Esperado resultado = resultadoEsperado(fixture);
    // The expected parcels are copied because the fixture is const. With a layout, the first
    // parcel is replaced by what parcelaEsperada derives for it.
    std::vector<Json> parcelas = esperado["parcels"].lista;
    if (fixture.buscar("layout"))
        parcelas.front() = parcelaEsperada(fixture);
    for (const Variante& variante : VARIANTES) {
        SCOPED_TRACE(std::string("decimales ") + variante.decimales);
        auto argumentos = argumentosLectura(fixture, variante);
        argumentos.push_back(prueba::fixture(fixture["file"].texto).string());
        const Conversion conversion = convertir(argumentos);
        EXPECT_EQ(conversion.estado, resultado.estado) << conversion.errores;
        const Json leido = leerJson(conversion.salida);
        EXPECT_EQ(textos(leido["mensajes"]), resultado.mensajes);
        EXPECT_EQ(leido["NumParcelas"].numero, esperado["num_parcelas"].numero);
        EXPECT_EQ(leido["ParcelaActual"].numero, esperado["parcela_actual"].numero);
        // Asserted first so that the indexing below stays inside the list. An expected "index" is
        // 1-based, so index 2 is compared with leido["parcelas"][1].
        ASSERT_EQ(leido["parcelas"].lista.size(), parcelas.size());
        for (const Json& parcela : parcelas) {
            const auto indice = static_cast<std::size_t>(parcela["index"].numero);
            SCOPED_TRACE("parcela " + std::to_string(indice));
            const Json& mostrada = leido["parcelas"][indice - 1];
            EXPECT_EQ(mostrada["numero"].numero, parcela["index"].numero);
            compararAnillo(parcela, puntosDe(mostrada["puntos"]));
            compararArea(parcela["area"], mostrada, variante);
        }
    }
}

class LeerIslasFixtures : public testing::TestWithParam<std::filesystem::path> {};

// Importar Islas with the same drawing, into the parcel the expectation names.
TEST_P(LeerIslasFixtures, MuestraLasIslasDelMismoDibujo) {
    const Json fixture = leerEsperado(GetParam());
    const Json* islas = fixture.buscar("islands_import");
    // Only dibujosConIslas feeds this suite, and it keeps only expectations with "islands_import".
    // A fixture without one stops here instead of dereferencing null.
    ASSERT_NE(islas, nullptr);
    const std::string dibujo = prueba::fixture(fixture["file"].texto).string();
    const auto parcela = static_cast<std::size_t>((*islas)["target_parcel"].numero);
    for (const Variante& variante : VARIANTES) {
        auto argumentos = argumentosLectura(fixture, variante);
        // The same drawing is the islands source and the input, and --parcela names the parcel
        // that receives the islands.
        argumentos.insert(argumentos.end(),
                          {"--islas", dibujo, "--parcela", std::to_string(parcela), dibujo});
        const Conversion conversion = convertir(argumentos);
        ASSERT_EQ(conversion.estado, 0) << conversion.errores;
        const Json leido = leerJson(conversion.salida);
        const Json& mostrada = leido["parcelas"][parcela - 1];
        ASSERT_EQ(mostrada["islas"].lista.size(),
                  static_cast<std::size_t>((*islas)["num_islands"].numero));
        const std::vector<Punto> puntosIslas = puntosDe(mostrada["puntosIslas"]);
        // The islands' points lie one after another in puntosIslas, numbered from 1. Each island
        // must start right after the previous one ends: a first island of 4 coordinates gives
        // inicio 1 and fin 4, and the next starts at 5.
        double siguiente = 1;
        for (const Json& isla : (*islas)["islands"].lista) {
            const Json& leida =
                mostrada["islas"][static_cast<std::size_t>(isla["index"].numero) - 1];
            const auto esperadas = coordenadasSinCierres(isla);
            EXPECT_EQ(leida["inicio"].numero, siguiente);
            EXPECT_EQ(leida["fin"].numero, siguiente + static_cast<double>(esperadas.size()) - 1);
            std::vector<std::vector<std::string>> leidas;
            // k walks the 1-based range from inicio to fin inclusive, and at() fails the test on a
            // range outside the list. Only fields 1 and 2 (the coordinates) are kept, and the
            // point name is dropped.
            for (auto k = static_cast<std::size_t>(leida["inicio"].numero);
                 k <= static_cast<std::size_t>(leida["fin"].numero); ++k) {
                const std::vector<std::string> campos = textos(puntosIslas.at(k - 1));
                leidas.push_back({campos[1], campos[2]});
            }
            EXPECT_EQ(leidas, esperadas);
            // The next start follows the fin that was read, so each island's range is checked
            // against the one shown before it.
            siguiente = leida["fin"].numero + 1;
        }
        // The area checked is the parcel's area with its islands, under the same variant as the
        // command.
        compararArea((*islas)["parcel_area_with_islands"], mostrada, variante);
    }
}

std::vector<std::filesystem::path> todasLasFixtures() {
    // Expectations from the point files come first and then those of the drawings. The index gtest
    // appends to each name follows this order.
    auto rutas = resultadosEsperados(prueba::fixture("puntos"));
    const auto dibujos = resultadosEsperados(prueba::fixture("dxf"));
    rutas.insert(rutas.end(), dibujos.begin(), dibujos.end());
    return rutas;
}

std::string nombreDePrueba(const testing::TestParamInfo<std::filesystem::path>& info) {
    // stem() twice strips both extensions, so "nxy_isla.txt.json" gives "nxy_isla". Every
    // non-alphanumeric character then becomes '_', and the index keeps two fixtures that map to
    // the same name apart.
    std::string nombre = info.param.stem().stem().string();
    std::replace_if(
        nombre.begin(), nombre.end(), [](char c) { return !std::isalnum(c); }, '_');
    return nombre + "_" + std::to_string(info.index);
}

// The drawings whose expectation imports their own islands.
std::vector<std::filesystem::path> dibujosConIslas() {
    std::vector<std::filesystem::path> rutas;
    // Every drawing expectation is parsed here, while the suite is being built, to keep those that
    // import islands.
    for (const auto& ruta : resultadosEsperados(prueba::fixture("dxf"))) {
        if (leerEsperado(ruta).buscar("islands_import"))
            rutas.push_back(ruta);
    }
    return rutas;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LeerFixtures, testing::ValuesIn(todasLasFixtures()),
                         nombreDePrueba);
INSTANTIATE_TEST_SUITE_P(Dibujos, LeerIslasFixtures, testing::ValuesIn(dibujosConIslas()),
                         nombreDePrueba);

// The point file of the islands is read after its parcel's own file, as the user does it.
TEST(LeerIslasDePuntos, IslaDeOtroFicheroEnLaParcela) {
    // The islands expectation is taken from its own point fixture, while the parcel comes from the
    // file given last on the command.
    const Json islas = leerEsperado(fixture("puntos/nxy_isla.txt.json"))["islands_import"];
    // At 2 decimals: at 3 the area now takes the island's coordinates rounded to 3, as the
    // outer ring's, where the expectation took them with every decimal of the file.
    const Conversion conversion =
        convertir({"leer", "--json", "--decimales", "2", "--redondeo", "no", "--islas",
                   fixture("puntos/nxy_isla.txt").string(),
                   fixture("puntos/nxy_parcela_con_isla.txt").string()});
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    const Json leido = leerJson(conversion.salida);
    const Json& parcela = leido["parcelas"][0];
    ASSERT_EQ(parcela["islas"].lista.size(), 1u);
    compararAnillo(islas["islands"][0], puntosDe(parcela["puntosIslas"]));
    // VARIANTES[1] is the 2-decimal, no-rounding variant, which matches the options passed above.
    compararArea(islas["parcel_area_with_islands"], parcela, VARIANTES[1]);
}

} // namespace
} // namespace trazalia::prueba
