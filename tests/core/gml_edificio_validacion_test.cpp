/*
 * Checks that building and pool files written from the shipped templates pass the offline
 * validator. A list of cases, each a name plus a change to one catastral building parcel, drives
 * the fixture. The fixture writes each case into its own temporary folder and returns the path of
 * the file. The first test writes every case and then runs the validator once over all the files.
 * The second test shows that the same validator run fails a file whose date does not exist.
 */
#include "gml/gml_edificio.h"
#include "support/avisos.h"

#include "edificio/codigos_edificio.h"
#include "io/fichero_atomico.h"
#include "support/lectores_externos.h"
#include "support/parcelas_gml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The files the program writes, from the templates it ships, checked against the official
// schemas by the offline validator: the cadastre's variant of bu-ext2d 2.0, its default, and
// the checks beyond the schema (geometries carry gml:id).

namespace trazalia {
namespace {

namespace fs = std::filesystem;

// Folder of the shipped templates, given at build time; carpetas_ holds it as the only folder the
// writer is given.
const fs::path SHIPPED = TRAZALIA_SHIPPED;

// nombre also names the output file, so it must be unique and usable in a path. preparar changes
// the one-parcel set before writing; the system and decimals default to the common case.
struct Caso {
    std::string nombre;
    std::function<void(ConjuntoParcelas&)> preparar;
    std::string sistema = "ETRS89 HUSO 30";
    int decimales = 2;
};

// Catastral parcel on a 12 by 10 rectangle, flagged as a building, with area 120. The braced list
// fills DatosEdificio in member declaration order, so reordering its members changes what each
// value sets.
Parcela edificio() {
    Parcela parcela =
        prueba::parcelaCatastral("1234501VK4713S", prueba::rectangulo(440005.125, 4474005, 12, 10));
    parcela.esEdificio = true;
    parcela.superficie = 120;
    parcela.edificio = {"functional", "2019-03-01", "2020-06-30", "1_residential", "2",
                        "1",          "2",          "240",        "0.2",           0};
    return parcela;
}

// Hand-written cases, followed by one case per construction condition code, one per use code and
// one per other reference system.
std::vector<Caso> casos() {
    std::vector<Caso> lista = {
        {"catastral", [](ConjuntoParcelas&) {}},
        {"local",
         [](ConjuntoParcelas& c) {
             c.actual().esRefCatastral = false;
             c.actual().identificativo = "FINCA-1.a";
         }},
        {"tres-decimales", [](ConjuntoParcelas&) {}, "ETRS89 HUSO 30", 3},
        {"peticionario",
         [](ConjuntoParcelas& c) { c.Peticionario = "Pérez & \"Hijos\" <S.L.> --x-"; }},
        {"isla-y-recintos",
         [](ConjuntoParcelas& c) {
             prueba::anadirIsla(c.actual(), prueba::rectangulo(440008, 4474008, 2, 2));
             prueba::anadirRecinto(c.actual(), prueba::rectangulo(440030, 4474005, 5, 5));
             prueba::anadirRecinto(c.actual(), prueba::rectangulo(440040, 4474005, 5, 5));
         }},
        {"sin-datos",
         [](ConjuntoParcelas& c) {
             c.actual().edificio = DatosEdificio{};
             c.actual().superficie = 0;
         }},
        {"sin-fecha-final",
         [](ConjuntoParcelas& c) {
             c.actual().edificio.condicion = "underConstruction";
             c.actual().edificio.fechaFinal.clear();
         }},
        {"sin-fecha-comienzo",
         [](ConjuntoParcelas& c) { c.actual().edificio.fechaComienzo.clear(); }},
        {"superficie-calculada",
         [](ConjuntoParcelas& c) {
             c.actual().edificio.superficieConstruida.clear();
             c.actual().superficie = 1234.5;
         }},
        {"superficie-con-blancos",
         [](ConjuntoParcelas& c) { c.actual().edificio.superficieConstruida = "1 235"; }},
        {"piscina",
         [](ConjuntoParcelas& c) {
             c.actual().edificio = DatosEdificio{};
             c.actual().edificio.esPiscina = 1;
             prueba::anadirIsla(c.actual(), prueba::rectangulo(440008, 4474008, 2, 2));
         }},
        {"piscina-local",
         [](ConjuntoParcelas& c) {
             c.actual().esRefCatastral = false;
             c.actual().identificativo = "PISCINA1";
             c.actual().edificio.esPiscina = 1;
         }},
    };
    for (const CodigoEdificio& condicion : CONDICIONES_CONSTRUCCION) {
        const std::string codigo(condicion.codigo);
        // codigo is captured by value because the lambda runs after this loop iteration has ended.
        lista.push_back({"condicion-" + codigo, [codigo](ConjuntoParcelas& c) {
                             c.actual().edificio.condicion = codigo;
                         }});
    }
    for (const CodigoEdificio& uso : USOS_EDIFICIO) {
        const std::string codigo(uso.codigo);
        // The case name is also the file name, so a second "uso-" case with the same code would
        // write over the first file; only the first case is kept.
        if (std::any_of(lista.begin(), lista.end(),
                        [&](const Caso& caso) { return caso.nombre == "uso-" + codigo; })) {
            continue; // two entries of the list share the code
        }
        lista.push_back(
            {"uso-" + codigo, [codigo](ConjuntoParcelas& c) { c.actual().edificio.uso = codigo; }});
    }
    for (const char* sistema : {"ETRS89 HUSO 28", "ETRS89 HUSO 29", "ETRS89 HUSO 31",
                                "REGCAN95 HUSO 27", "REGCAN95 HUSO 28"}) {
        std::string nombre = "sistema-" + std::string(sistema);
        // Blanks become hyphens so the name works as a file name, e.g. "sistema-ETRS89-HUSO-28".
        std::replace(nombre.begin(), nombre.end(), ' ', '-');
        lista.push_back({nombre, [](ConjuntoParcelas&) {}, sistema});
    }
    return lista;
}

class ValidacionGmlEdificio : public testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name make the folder unique per run and test; remove_all
        // first clears anything left by a run with the same seed.
        carpeta_ = fs::temp_directory_path() /
                   ("trazalia-validacion-edificio-" +
                    std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // Any warning other than the single "created" message fails the case. The file is expected at
    // the case path with ".Gml" appended to its last component, so "catastral" becomes
    // "catastral.Gml".
    fs::path escribir(const Caso& caso) {
        ConjuntoParcelas conjunto = prueba::conjuntoDe({edificio()});
        caso.preparar(conjunto);
        const fs::path ruta = carpeta_ / caso.nombre;
        const Resultado resultado = generarGmlEdificio(
            conjunto, caso.sistema, OpcionesGml{caso.decimales, true}, carpetas_, ruta);
        EXPECT_THAT(textos(resultado.avisos), testing::ElementsAre(MENSAJE_GML_EDIFICIO_CREADO))
            << caso.nombre;
        fs::path fichero = ruta;
        return fichero += ".Gml";
    }

    fs::path carpeta_;
    const std::vector<fs::path> carpetas_{SHIPPED};
};

TEST_F(ValidacionGmlEdificio, BuildingAndPoolFilesAreValidAgainstTheSchemas) {
    std::vector<fs::path> ficheros;
    for (const Caso& caso : casos()) {
        ficheros.push_back(escribir(caso));
        const std::string texto = leerFichero(ficheros.back()).value_or("");
        // A "[reservada" marker in the written text fails the case.
        EXPECT_EQ(texto.find("[reservada"), std::string::npos) << caso.nombre;
    }
    const prueba::Ejecucion ejecucion = prueba::validarGml(ficheros);
    EXPECT_EQ(ejecucion.estado, 0) << ejecucion.salida;
    for (const fs::path& fichero : ficheros) {
        // The trailing newline stops a path from matching the start of a longer one, as "uso-1"
        // would inside "uso-10".
        EXPECT_NE(ejecucion.salida.find("OK " + fichero.string() + "\n"), std::string::npos)
            << fichero.filename();
    }
}

// The check above is only worth something if the validator, run this way, can say no.
TEST_F(ValidacionGmlEdificio, TheValidatorRefusesADateThatDoesNotExist) {
    // February has no day 31, so a validator that accepts this file is not checking dates, and the
    // test expects status 1 with an INVALID line.
    const fs::path fichero = escribir({"fecha-imposible", [](ConjuntoParcelas& c) {
                                           c.actual().edificio.fechaComienzo = "2020-02-31";
                                       }});
    const prueba::Ejecucion ejecucion = prueba::validarGml({fichero});
    EXPECT_EQ(ejecucion.estado, 1) << ejecucion.salida;
    EXPECT_THAT(ejecucion.salida, testing::HasSubstr("INVALID " + fichero.string()));
}

} // namespace
} // namespace trazalia
