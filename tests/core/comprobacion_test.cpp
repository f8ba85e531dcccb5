/*
 * Tests comprobarDocumento, the geometric check of parcels. Rings are written as offsets from a
 * fixed UTM origin and turned into numbered points. The helper comprobar places the parcels in a
 * ConjuntoParcelas with parcel 1 current and runs the check with a given number of decimals,
 * either for the general file or for the current parcel only. Findings are compared as "error:
 * "/"aviso: " prefixed texts, plus marked points, place and overlap area where a case needs them.
 * Further cases cover overlaps between parcels, the ordering of a general file's findings,
 * enclaves, and the shared DXF fixtures, which must give no errors.
 */
#include "comprobacion/comprobacion.h"
#include "import/lector_dxf.h"
#include "import/lector_puntos.h"
#include "support/fixture_esperada.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace trazalia {
namespace {

// The clean square gives no finding, so this origin is accepted in ETRS89 HUSO 30. The shapes
// alone then decide the findings, except in the wrong-zone case.
constexpr double X0 = 438000;
constexpr double Y0 = 4462000;

using Anillo = std::vector<std::pair<double, double>>; // offsets from (X0, Y0)

// Points are named by consecutive numbers from `primero`, which is why messages speak of sides
// such as "1-2" and points "2 y 3".
std::vector<Punto> puntos(const Anillo& anillo, int primero = 1) {
    std::vector<Punto> resultado;
    for (const auto& [dx, dy] : anillo)
        resultado.push_back({std::to_string(primero++), X0 + dx, Y0 + dy});
    return resultado;
}

const Anillo CUADRADO = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};

Parcela parcela(const Anillo& contorno, const std::vector<Anillo>& islas = {},
                const std::vector<Anillo>& recintos = {}) {
    Parcela p;
    p.esRefCatastral = true;
    p.refCatastral = "9872023VH5797S";
    p.sistemaReferencia = "ETRS89 HUSO 30";
    p.puntos = puntos(contorno);
    for (const Anillo& isla : islas) {
        // Island points share one list, so numbering continues across islands. Each island records
        // its first and last position in that list. For example, two four-point islands give the
        // ranges 1–4 and 5–8.
        const auto inicio = static_cast<float>(p.puntosIslas.size() + 1);
        const std::vector<Punto> nuevos = puntos(isla, static_cast<int>(inicio));
        p.puntosIslas.insert(p.puntosIslas.end(), nuevos.begin(), nuevos.end());
        p.islas.push_back({inicio, static_cast<float>(p.puntosIslas.size()), ""});
    }
    for (const Anillo& recinto : recintos)
        p.recintos.push_back({puntos(recinto)});
    // tieneRecintos takes the FALSO/VERDADERO constants, not a bool.
    p.tieneRecintos = recintos.empty() ? FALSO : VERDADERO;
    return p;
}

struct Esperado {
    Gravedad gravedad;
    std::string mensaje;
    std::vector<std::string> puntos = {};
};

// Findings and expectations become the same prefixed strings, so one comparison catches a wrong
// text, a wrong severity, a missing finding and an extra finding.
std::vector<std::string> textos(const std::vector<Hallazgo>& hallazgos) {
    std::vector<std::string> resultado;
    for (const Hallazgo& h : hallazgos)
        resultado.push_back((h.esError() ? "error: " : "aviso: ") + h.mensaje);
    return resultado;
}

std::vector<std::string> textos(const std::vector<Esperado>& esperados) {
    std::vector<std::string> resultado;
    for (const Esperado& e : esperados)
        resultado.push_back((e.gravedad == Gravedad::Error ? "error: " : "aviso: ") + e.mensaje);
    return resultado;
}

std::vector<Hallazgo> comprobar(const std::vector<Parcela>& parcelas, int decimales,
                                bool general = false) {
    ConjuntoParcelas conjunto;
    // Parcel 1 already exists, so placing size−1 blanks from position 2 gives exactly one slot per
    // parcel. At least one parcel must be given.
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(parcelas.size() - 1));
    for (std::size_t i = 0; i < parcelas.size(); ++i)
        conjunto.parcela(static_cast<int>(i + 1)) = parcelas[i];
    // Parcel 1 is made current, which is the parcel the individual (non-general) check looks at.
    conjunto.ponerParcelaActual(1);
    return comprobarDocumento(conjunto, {decimales, general, "ETRS89 HUSO 30"});
}

const Gravedad ERROR = Gravedad::Error;
const Gravedad AVISO = Gravedad::Aviso;

// Each small geometry gives the findings it must, and nothing more.
TEST(Comprobacion, CadaGeometriaDaSusHallazgos) {
    // Canarian coordinates in a mainland zone.
    Parcela zonaEquivocada = parcela(CUADRADO);
    for (Punto& p : zonaEquivocada.puntos)
        p.y -= Y0 - 3100000;
    Parcela identificativo = parcela(CUADRADO);
    identificativo.esRefCatastral = false;
    identificativo.identificativo = "FINCA-1";
    Parcela declarada = parcela(CUADRADO);
    // The square's computed area is 20 × 20 = 400 m2. A declared 430 m2 is 7.5% off, beyond the 5%
    // limit.
    declarada.superficieFijada = 430;
    const struct {
        const char* caso;
        Parcela parcela;
        int decimales;
        std::vector<Esperado> esperados;
    } casos[] = {
        {"cuadrado limpio", parcela(CUADRADO), 2, {}},
        {"lazo",
         parcela({{0, 0}, {20, 20}, {20, 0}, {0, 20}}),
         2,
         {{ERROR, "El lado 1-2 del contorno cruza el lado 3-4.", {"1", "2", "3", "4"}}}},
        {"isla fuera",
         parcela(CUADRADO, {{{30, 0}, {35, 0}, {35, 5}, {30, 5}}}),
         2,
         {{ERROR, "La isla 1 está fuera de la parcela."}}},
        {"isla que cruza el contorno",
         parcela(CUADRADO, {{{15, 5}, {25, 5}, {25, 10}, {15, 10}}}),
         2,
         {{ERROR, "La isla 1 cruza el contorno de la parcela."}}},
        {"isla que toca en un punto",
         parcela(CUADRADO, {{{0, 10}, {5, 8}, {5, 12}}}),
         2,
         {{AVISO, "La isla 1 toca el contorno en un punto."}}},
        {"islas solapadas",
         parcela(CUADRADO,
                 {{{2, 2}, {8, 2}, {8, 8}, {2, 8}}, {{5, 5}, {10, 5}, {10, 10}, {5, 10}}}),
         2,
         {{ERROR, "Las islas 1 y 2 se solapan."}}},
        {"recintos solapados",
         parcela(CUADRADO, {}, {{{10, 10}, {30, 10}, {30, 30}, {10, 30}}}),
         2,
         {{ERROR, "El contorno y el recinto 1 se solapan."}}},
        {"recinto con un lado común",
         parcela(CUADRADO, {}, {{{20, 0}, {30, 0}, {30, 20}, {20, 20}}}),
         2,
         {{AVISO, "El contorno y el recinto 1 comparten un lado: ¿deberían ser un solo recinto?"}}},
        {"dos puntos a 4 mm que se juntan con 2 decimales",
         parcela({{0, 0}, {10.001, 0}, {10.005, 0}, {20, 0}, {20, 20}, {0, 20}}),
         2,
         {{AVISO,
           "Los puntos 2 y 3 del contorno coinciden al redondear a 2 decimales.",
           {"2", "3"}}}},
        {"los mismos con 3 decimales",
         parcela({{0, 0}, {10.001, 0}, {10.005, 0}, {20, 0}, {20, 20}, {0, 20}}),
         3,
         {{AVISO, "El lado 2-3 del contorno mide menos de 1 cm.", {"2", "3"}}}},
        {"pico que sólo toca al redondear",
         parcela({{0, 0}, {20, 0}, {20, 20}, {10.01, 20}, {10.005, 0.003}, {10, 20}, {0, 20}}),
         2,
         {{ERROR,
           "El lado 1-2 del contorno toca el lado 4-5 al redondear a 2 decimales.",
           {"1", "2", "4", "5"}},
          {AVISO, "El contorno hace un pico en el punto 5 (un ángulo de menos de 1 grado)."}}},
        {"punto de cierre repetido",
         parcela({{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}),
         2,
         {{AVISO, "Los puntos 5 y 1 del contorno coinciden al redondear a 2 decimales."}}},
        {"dos puntos",
         parcela({{0, 0}, {20, 0}}),
         2,
         {{ERROR, "El contorno tiene menos de 3 puntos distintos."}}},
        {"huso equivocado",
         zonaEquivocada,
         2,
         {{AVISO, "El punto 1 (438000, 3100000) no cabe en ETRS89 HUSO 30: compruebe el huso, o "
                  "si las coordenadas son locales."}}},
        {"identificativo con guion",
         identificativo,
         2,
         {{AVISO, "El identificativo \"FINCA-1\" tiene caracteres que no son letras ni cifras, y "
                  "la plantilla de entrega del Catastro sólo admite letras y cifras."}}},
        {"superficie declarada lejos de la calculada",
         declarada,
         2,
         {{AVISO, "La superficie declarada (430 m2) se aparta más de un 5% de la calculada (400 "
                  "m2)."}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const std::vector<Hallazgo> hallazgos = comprobar({caso.parcela}, caso.decimales);
        EXPECT_EQ(textos(hallazgos), textos(caso.esperados));
        // Bounding by the shorter list avoids indexing past either vector when the counts differ,
        // a mismatch already reported above.
        for (std::size_t i = 0; i < std::min(hallazgos.size(), caso.esperados.size()); ++i) {
            EXPECT_EQ(hallazgos[i].parcela, 1);
            // Marked points are compared only for cases that list them.
            if (!caso.esperados[i].puntos.empty()) {
                EXPECT_EQ(hallazgos[i].puntos, caso.esperados[i].puntos);
            }
        }
    }
}

TEST(Comprobacion, ElLugarDeUnCruce) {
    const std::vector<Hallazgo> hallazgos =
        comprobar({parcela({{0, 0}, {20, 20}, {20, 0}, {0, 20}})}, 2);
    ASSERT_EQ(hallazgos.size(), 1u);
    // The place is where the two diagonals of the loop meet, 10 m from the origin on each axis.
    EXPECT_NEAR(hallazgos[0].lugar.x, X0 + 10, 1e-6);
    EXPECT_NEAR(hallazgos[0].lugar.y, Y0 + 10, 1e-6);
}

// In a general file, parcels that overlap are told with the overlap's area; the individual
// file looks at the current parcel only.
TEST(Comprobacion, ParcelasQueSeSolapanEnElFicheroGeneral) {
    const Parcela primera = parcela(CUADRADO);
    // The first two parcels share x 15–20 over 20 m, giving 100 m2.
    const Parcela solapada = parcela({{15, 0}, {35, 0}, {35, 20}, {15, 20}});
    // This one overlaps the second over x 20–35, giving 15 × 20 = 300 m2. It only touches the
    // first along x = 20, which is not an overlap.
    const Parcela vecina = parcela({{20, 0}, {40, 0}, {40, 20}, {20, 20}});
    const std::vector<Hallazgo> general = comprobar({primera, solapada, vecina}, 2, true);
    ASSERT_EQ(general.size(), 2u);
    // The area is written with a comma as the decimal separator and two decimals.
    EXPECT_EQ(general[0].mensaje, "Las parcelas 1 y 2 se solapan en 100,00 m2.");
    EXPECT_EQ(general[0].gravedad, AVISO);
    EXPECT_NEAR(*general[0].area, 100, 1e-6);
    EXPECT_EQ(general[1].mensaje, "Las parcelas 2 y 3 se solapan en 300,00 m2.");
    // With the general flag off, only parcel 1 is checked, and alone it is clean.
    EXPECT_TRUE(comprobar({primera, solapada}, 2, false).empty());
}

// The parcels of a general file are checked side by side: the findings of each, in the order
// and at the places the check of that parcel alone gives, come back in parcel order.
TEST(Comprobacion, ElFicheroGeneralDaLoDeCadaParcelaEnSuOrden) {
    const Anillo lazo = {{0, 0}, {20, 20}, {20, 0}, {0, 20}};
    // The spike runs from (10,20) up to (10,40) and back, so the ring doubles back on itself.
    const Anillo espiga = {{0, 0}, {20, 0}, {20, 20}, {10, 20}, {10, 40}, {10, 20}, {0, 20}};
    std::vector<Parcela> parcelas;
    for (int i = 0; i < 23; ++i) {
        Anillo anillo = i % 3 == 0 ? lazo : i % 3 == 1 ? espiga : CUADRADO;
        for (auto& [dx, dy] : anillo)
            dx += 100.0 * i;
        parcelas.push_back(parcela(anillo));
    }
    const auto texto = [](int numero, const Hallazgo& h) {
        return std::to_string(numero) + (h.esError() ? " error: " : " aviso: ") + h.mensaje +
               " en " + std::to_string(h.lugar.x);
    };
    std::vector<std::string> esperados;
    std::vector<std::string> avisos;
    // Each parcel is first checked alone. Its errors and warnings go to separate lists, numbered
    // as parcel i+1.
    for (std::size_t i = 0; i < parcelas.size(); ++i)
        for (const Hallazgo& h : comprobar({parcelas[i]}, 2, false))
            (h.esError() ? esperados : avisos).push_back(texto(static_cast<int>(i + 1), h));
    // The expected general result is all errors in parcel order, then all warnings in parcel
    // order.
    esperados.insert(esperados.end(), avisos.begin(), avisos.end());
    // This guards against a vacuous comparison if the shapes stopped producing findings.
    ASSERT_GT(esperados.size(), 10u);
    std::vector<std::string> obtenidos;
    for (const Hallazgo& h : comprobar(parcelas, 2, true))
        obtenidos.push_back(texto(h.parcela, h));
    EXPECT_EQ(obtenidos, esperados);
}

// An enclave: a neighbour lying in another parcel's island does not overlap it.
TEST(Comprobacion, UnaParcelaEnLaIslaDeOtraNoSeSolapa) {
    const Parcela conIsla = parcela(CUADRADO, {{{5, 5}, {15, 5}, {15, 15}, {5, 15}}});
    const Parcela enclave = parcela({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    // The enclave fills exactly the other parcel's island, so neither an overlap nor any other
    // finding is allowed.
    EXPECT_TRUE(comprobar({conIsla, enclave}, 2, true).empty());
}

// Every parcel of the shared fixtures that reads right is clean: no error at either decimals.
TEST(Comprobacion, LasParcelasDeLasFixturesNoTienenErrores) {
    const std::filesystem::path carpeta = std::filesystem::path(TRAZALIA_FIXTURES) / "dxf";
    // Each expected-result file names its drawing by its stem, the file name without its last
    // extension.
    for (const auto& esperado : prueba::resultadosEsperados(carpeta)) {
        SCOPED_TRACE(esperado.filename().string());
        ConjuntoParcelas conjunto;
        const std::filesystem::path dibujo = carpeta / esperado.stem();
        // Drawings that do not read as parcels are skipped, so only fixtures that read are held to
        // the no-error rule.
        if (!leerDxfParcelas(conjunto, dibujo, false).leido)
            continue;
        const prueba::Json fixture = prueba::leerEsperado(esperado);
        // When the fixture declares an islands import, the islands are loaded into the target
        // parcel first, as the parcel would be in use.
        if (const prueba::Json* islas = fixture.buscar("islands_import")) {
            conjunto.ponerParcelaActual((*islas)["target_parcel"].numero);
            leerDxfIslas(conjunto, dibujo);
        }
        // Both precisions are tried, and only errors must be absent; warnings are allowed.
        for (int d : {2, 3}) {
            std::vector<std::string> errores;
            for (const Hallazgo& h : comprobarDocumento(conjunto, {d, true, ""}))
                if (h.esError())
                    errores.push_back(std::to_string(h.parcela) + ": " + h.mensaje);
            EXPECT_EQ(errores, std::vector<std::string>{}) << d << " decimales";
        }
    }
}

} // namespace
} // namespace trazalia
