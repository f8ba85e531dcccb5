// Every parcel file the writer makes is read back by the outside readers the cadastre's users
// have: the schema validator and GDAL.
#include "gml/clave_gml.h"
#include "gml/escape_xml.h"
#include "gml/escritura_gml.h"
#include "gml/gml_parcela.h"
#include "io/fichero_atomico.h"
#include "model/numeros.h"
#include "model/superficie.h"
#include "model/texto_ansi.h"
#include "support/avisos.h"
#include "support/lectores_externos.h"
#include "support/parcelas_gml.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

using namespace trazalia;
using namespace trazalia::prueba;
namespace fs = std::filesystem;

namespace {

// One fixed time stamp, handed to every writer call in this file, so each run builds the same
// documents.
constexpr MarcaTiempo MARCA{2024, 3, 5, 9, 7, 3};

// Coordinates with at most three decimals, as a surveyor's point file has them.
double coordenada(double valor) {
    // Offsets times a scale can gain decimals: scale 1.5 turns 41.137 into 61.7055, four decimals,
    // which this cuts back to three.
    return redondear(valor, 3);
}

// An irregular ring from (x, y).
std::vector<Punto> poligono(double x, double y, double escala) {
    // Six vertex offsets, the first at the origin; the ring is not closed by repeating it, and
    // each offset is scaled by escala and then shifted to (x, y).
    const double forma[][2] = {{0, 0},         {41.137, -3.219}, {57.004, 22.871},
                               {38.5, 49.333}, {9.875, 44.001},  {-6.062, 19.5}};
    std::vector<Punto> puntos;
    for (const auto& [dx, dy] : forma) {
        // The name is taken from the size before the push, so the points are named "1" to "6" in
        // ring order.
        puntos.push_back({std::to_string(puntos.size() + 1), coordenada(x + escala * dx),
                          coordenada(y + escala * dy)});
    }
    return puntos;
}

std::vector<Punto> triangulo(double x, double y) {
    return {{"1", coordenada(x), coordenada(y)},
            {"2", coordenada(x + 20.125), coordenada(y + 1.5)},
            {"3", coordenada(x + 8.333), coordenada(y + 17.25)}};
}

// nombre is both the file's base name and the trace label; conjunto builds a fresh set on each
// call; general picks gmlParcelasGeneral, which writes every parcel, instead of
// gmlParcelaIndividual, which writes the current one.
struct Caso {
    std::string nombre;
    std::function<ConjuntoParcelas()> conjunto;
    bool general = false;
    OpcionesGml opciones;
};

// Every case is laid out from one origin, so all the rings sit near each other in the same
// coordinate range.
std::vector<Caso> casos() {
    const double x = 440985.125;
    const double y = 4474001.375;
    std::vector<Caso> lista;
    lista.push_back(
        {"una-parcela",
         [=] { return conjuntoDe({parcelaCatastral("1234501VK4713S", poligono(x, y, 1))}); }, false,
         OpcionesGml{2, true}});
    // A local identifier with an Ñ and a dot, written with three decimals.
    lista.push_back({"identificativo-3-decimales",
                     [=] { return conjuntoDe({parcelaLocal("FINCA-Ñ.1", poligono(x, y, 1))}); },
                     false, OpcionesGml{3, false}});
    lista.push_back({"islas",
                     [=] {
                         // At scale 2 the ring spans about x from -12 to 114 and y from -6 to 99
                         // around the origin, so the triangle at (+20, +10) and the rectangle at
                         // (+60, +40) lie inside it.
                         Parcela parcela = parcelaLocal("CON_ISLAS", poligono(x, y, 2));
                         anadirIsla(parcela, triangulo(x + 20, y + 10));
                         anadirIsla(parcela, rectangulo(x + 60, y + 40, 7.5, 6.25));
                         return conjuntoDe({parcela});
                     },
                     false, OpcionesGml{2, false}});
    lista.push_back({"recintos",
                     [=] {
                         // The island stays within the main ring, while the two recintos sit 300
                         // and 500 east of it, apart from the main ring.
                         Parcela parcela = parcelaCatastral("9876543VK4797N", poligono(x, y, 1));
                         anadirIsla(parcela, triangulo(x + 10, y + 10));
                         anadirRecinto(parcela, poligono(x + 300, y, 0.5));
                         anadirRecinto(parcela, triangulo(x + 500, y));
                         return conjuntoDe({parcela});
                     },
                     false, OpcionesGml{3, true}});
    lista.push_back({"superficie-declarada",
                     [=] {
                         ConjuntoParcelas conjunto =
                             conjuntoDe({parcelaLocal("DECLARADA", poligono(x, y, 1))});
                         // A declared area on the current parcel, with no change to its points.
                         conjunto.actual().superficieFijada = 1500.5f;
                         return conjunto;
                     },
                     false, OpcionesGml{2, true}});
    lista.push_back(
        {"varias",
         [=] {
             // Three parcels written together: a building, a parcel with an island, and one in
             // another system string.
             Parcela conIsla = parcelaLocal("B", poligono(x + 200, y, 1.5));
             anadirIsla(conIsla, triangulo(x + 215, y + 10));
             Parcela edificio = parcelaCatastral("1234502VK4713S", poligono(x, y, 1));
             edificio.esEdificio = true;
             return conjuntoDe(
                 {edificio, conIsla, parcelaLocal("C", triangulo(x + 400, y), "ETRS89 HUSO 29")},
                 2);
         },
         true, OpcionesGml{2, true}});
    return lista;
}

// Each character the key check lets through, between two letters so that no blank collapse
// at an end can hide a fault, one parcel per character.
ConjuntoParcelas unaParcelaPorCaracter(bool admitidos) {
    // Codes 0x20 to 0xFF, 224 in all, each mapped to its character; a parcel is kept only when the
    // key check's answer matches admitidos.
    std::vector<Parcela> parcelas;
    for (int codigo = 0x20; codigo <= 0xFF; ++codigo) {
        const char32_t caracter = caracterAnsi(static_cast<unsigned char>(codigo));
        if (esCaracterClaveGml(caracter) == admitidos) {
            const std::string clave =
                "A" + ansiAUtf8(std::string(1, static_cast<char>(codigo))) + "Z";
            // Each 1 by 1 square is placed at a y offset equal to its code, so no two squares
            // share a position.
            parcelas.push_back(parcelaLocal(clave, rectangulo(440000, 4474000 + codigo, 1, 1)));
        }
    }
    return conjuntoDe(std::move(parcelas));
}

class GmlParcelaValidacion : public testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name in the folder name keep parallel runs and different tests
        // apart; removing the folder first clears anything left behind by a run that crashed.
        carpeta_ = fs::temp_directory_path() /
                   ("trazalia-gml-validacion-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // The returned path relies on escribirGml adding ".Gml" to the base name it is given, so
    // nombre must not carry an extension.
    fs::path escribir(const std::string& nombre, const DocumentoGml& documento) {
        EXPECT_EQ(documento.rechazo, "") << nombre;
        const Resultado resultado = escribirGml(carpeta_ / nombre, documento.texto, "OK");
        EXPECT_TRUE(resultado.hecho) << texto(resultado);
        return carpeta_ / (nombre + ".Gml");
    }

    // The areas the window would show for every parcel written, computed as the writer does.
    static std::vector<double> areasDelPrograma(ConjuntoParcelas& conjunto, bool general,
                                                const OpcionesGml& opciones) {
        std::vector<double> areas;
        // calcularSuperficie works on the current parcel, so each parcel is made current in turn
        // and measured; without general, only the current parcel is measured, once.
        const int actual = conjunto.parcelaActual();
        for (int i = general ? 1 : actual; i <= (general ? conjunto.numParcelas() : actual); ++i) {
            conjunto.ponerParcelaActual(i);
            calcularSuperficie(conjunto, opciones.decimales == 2);
            areas.push_back(conjunto.parcela(i).superficie);
        }
        // Restoring the current parcel and measuring it again leaves the set as the writer will
        // find it.
        conjunto.ponerParcelaActual(actual);
        calcularSuperficie(conjunto, opciones.decimales == 2);
        return areas;
    }

    fs::path carpeta_;
};

// Valid for the schemas, our rules and the cadastre's upload services, and for the CP 4.0
// schema alone, as the cadastre's graphic validation reads a parcel file.
void esperarValido(const fs::path& fichero) {
    // The default validation checks the schemas, the project's own rules and the upload services'
    // rules; the output must be exactly one "OK" line, so any warning fails too.
    const Ejecucion validacion = validarGml({fichero});
    EXPECT_EQ(validacion.estado, 0) << validacion.salida;
    EXPECT_EQ(validacion.salida, "OK " + fichero.string() + "\n");
    const Ejecucion soloCp4 = validarSoloCp4(fichero);
    EXPECT_EQ(soloCp4.estado, 0) << soloCp4.salida;
}

void esperarAreas(const fs::path& fichero, const std::vector<double>& esperadas) {
    const std::vector<double> leidas = areasSegunGdal(fichero);
    // The sizes are asserted first so the loop below never indexes past either vector.
    ASSERT_EQ(leidas.size(), esperadas.size()) << fichero;
    for (std::size_t i = 0; i < leidas.size(); ++i) {
        // Areas must match within 0.01 for each parcel, in file order.
        EXPECT_NEAR(leidas[i], esperadas[i], 0.01) << fichero << " parcel " << i + 1;
    }
}

} // namespace

TEST_F(GmlParcelaValidacion, EveryFileIsValidAndGdalReadsTheProgramsAreas) {
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.nombre);
        // The set is built again for each case, because areasDelPrograma changes which parcel is
        // current and stores areas.
        ConjuntoParcelas conjunto = caso.conjunto();
        const std::vector<double> areas = areasDelPrograma(conjunto, caso.general, caso.opciones);
        const DocumentoGml documento =
            caso.general ? gmlParcelasGeneral(conjunto, caso.opciones, MARCA)
                         : gmlParcelaIndividual(conjunto, "ETRS89 HUSO 30", caso.opciones, MARCA);
        const fs::path fichero = escribir(caso.nombre, documento);
        esperarValido(fichero);
        esperarAreas(fichero, areas);
    }
}

TEST_F(GmlParcelaValidacion, GoldenFileIsValidAndHoldsTheProgramsArea) {
    const fs::path dorado = TRAZALIA_FIXTURES "/gml/parcela_isla_recinto.gml";
    // The golden fixture goes through the same two checks as the written files, so it confirms
    // that the validators and GDAL agree with a known answer.
    esperarValido(dorado);
    esperarAreas(dorado, {2607.9984}); // 49.98 x 50.08 - 10 x 10 + 20.5 x 20 / 2
}

// The WFS form is valid against WFS 2.0 and CP 4.0, and the upload services refuse it: the
// validator must tell the two forms apart, or the checks above prove nothing.
TEST_F(GmlParcelaValidacion, WfsEnvelopeIsValidButNotForTheCadastresUploadServices) {
    const fs::path dorado = TRAZALIA_FIXTURES "/gml/parcela_isla_recinto_wfs.gml";
    // Passing false limits the check to the schemas, without the upload services' rules.
    const Ejecucion esquemas = validarGml({dorado}, false);
    EXPECT_EQ(esquemas.estado, 0) << esquemas.salida;
    esperarAreas(dorado, {2607.9984});

    const Ejecucion sede = validarGml({dorado});
    // Exit status 1 together with the named root shows that the file was refused for its envelope
    // and not for its contents.
    EXPECT_EQ(sede.estado, 1);
    EXPECT_NE(sede.salida.find("sede: the root is wfs:FeatureCollection"), std::string::npos)
        << sede.salida;
    EXPECT_NE(validarSoloCp4(dorado).estado, 0);
}

TEST_F(GmlParcelaValidacion, EveryCharacterTheKeyCheckLetsThroughMakesAValidFile) {
    ConjuntoParcelas conjunto = unaParcelaPorCaracter(true);
    // More than 100 admitted characters keeps the key check from passing this test by refusing
    // almost everything.
    ASSERT_GT(conjunto.numParcelas(), 100);
    ASSERT_EQ(comprobarClavesGml(conjunto, true), std::nullopt);
    const fs::path fichero =
        escribir("caracteres-admitidos", gmlParcelasGeneral(conjunto, OpcionesGml{}, MARCA));
    esperarValido(fichero);
    // GDAL must find one feature per parcel, so no key made the reader drop or merge a parcel.
    EXPECT_EQ(areasSegunGdal(fichero).size(), static_cast<std::size_t>(conjunto.numParcelas()));
}

// The check must not refuse what XML would take: every printable Windows-1252 character it
// refuses, escaped, still gives invalid ids (three per parcel: feature, MultiSurface and
// Surface). The file is made from a valid one by putting the characters into its keys.
TEST_F(GmlParcelaValidacion, EveryPrintableCharacterTheKeyCheckRefusesMakesTheIdsInvalid) {
    ConjuntoParcelas rechazados = unaParcelaPorCaracter(false);
    // The writer is given placeholder keys so it accepts every parcel, while rechazados keeps the
    // real keys that will replace them.
    ConjuntoParcelas conjunto = rechazados;
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        char marcador[8];
        // "Q%03d" gives Q001, Q002 and so on, all four bytes long, so no marker is a prefix of
        // another and each replace removes exactly four bytes; fewer than 224 characters are
        // refused, so three digits are enough.
        std::snprintf(marcador, sizeof marcador, "Q%03d", i);
        conjunto.parcela(i).identificativo = marcador;
    }
    std::string texto = gmlParcelasGeneral(conjunto, OpcionesGml{}, MARCA).texto;
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        char marcador[8];
        std::snprintf(marcador, sizeof marcador, "Q%03d", i);
        // Escaping first keeps characters such as & and < from breaking the XML, so only the xs:ID
        // rule can fail.
        const std::string clave = escaparXml(rechazados.parcela(i).identificativo);
        // Searching again from p works because the escaped key starts with "A" and cannot contain
        // the marker.
        for (auto p = texto.find(marcador); p != std::string::npos; p = texto.find(marcador, p)) {
            texto.replace(p, 4, clave);
        }
    }
    const fs::path fichero = carpeta_ / "caracteres-rechazados.gml";
    ASSERT_TRUE(escribirFicheroAtomico(fichero, texto));

    const Ejecucion validacion = validarGml({fichero});
    EXPECT_EQ(validacion.estado, 1);
    // -v lists every message on its own indented line, after the file's summary line.
    std::size_t idsInvalidos = 0;
    std::istringstream lineas(validacion.salida);
    for (std::string linea; std::getline(lineas, linea);) {
        // A message counts only when it is indented and is the xs:ID complaint; any other error
        // leaves the count short.
        idsInvalidos += linea.starts_with("    line ") &&
                        linea.ends_with("is not a valid value of the atomic type 'xs:ID'.");
    }
    EXPECT_EQ(idsInvalidos, 3u * static_cast<std::size_t>(conjunto.numParcelas()))
        << validacion.salida;
}
