// The cadastral parcel and building files the converter writes: valid against the official
// schemas, with the areas GDAL reads from them, named and stamped as asked.
#include "support/conversor.h"
#include "support/fixture_esperada.h"
#include "support/lectores_externos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace trazalia::prueba {
namespace {

using testing::HasSubstr;
using testing::Not;

// The area a fixture's expectation gives with the decimals option "2", which is what the file
// declares in its coordinates.
double areaDosDecimales(const Json& area) {
    // Reads the area under "dec2" > "value" from a parcel's expected JSON; both fixtures below
    // pass their area object here.
    return area["dec2"]["value"].numero;
}

// sede defaults to true; only a case written with the WFS envelope passes false. The validator's
// output is printed when it fails.
void esperarValido(const std::filesystem::path& fichero, bool sede = true) {
    const Ejecucion validacion = validarGml({fichero}, sede);
    EXPECT_EQ(validacion.estado, 0) << validacion.salida;
}

TEST(GmlParcelas, GeneralDeUnDibujoConSusAreasSegunGdal) {
    const CarpetaPrueba carpeta;
    const auto dibujo = carpeta.copiar("dxf/r2000_3parcelas.dxf");
    const Conversion conversion =
        convertir({"gml", "--identificativo", "FINCA1", "--identificativo", "FINCA2",
                   "--identificativo", "FINCA3", dibujo.string()});
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    // With no -o, the file is written beside the drawing and the error stream holds exactly this
    // one line.
    EXPECT_EQ(conversion.errores, dibujo.string() + ": GML de parcelas creado\n");
    const auto escrito = carpeta / "r2000_3parcelas.Gml";
    esperarValido(escrito);
    const Json esperado = leerEsperado(fixture("dxf/r2000_3parcelas.dxf.json"))["import"];
    const std::vector<double> areas = areasSegunGdal(escrito);
    // GDAL must find as many parcels as the expected JSON lists, in the same order, before the
    // areas are compared one by one.
    ASSERT_EQ(areas.size(), esperado["parcels"].lista.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const double area = areaDosDecimales(esperado["parcels"][i]["area"]);
        // A relative tolerance of one part in a million, so the areas must agree to the decimals
        // the file declares.
        EXPECT_NEAR(areas[i], area, 1e-6 * area) << "parcela " << i + 1;
    }
    const std::string texto = bytesDe(escrito);
    EXPECT_THAT(texto, HasSubstr(R"(<gml:FeatureCollection gml:id="ES.SDGC.CP" )"));
    // No --fecha was given, so the file has no time stamp.
    EXPECT_THAT(texto, Not(HasSubstr("timeStamp")));
    // Names given with --identificativo go under ES.LOCAL.CP, while a cadastral reference goes
    // under ES.SDGC.CP.
    EXPECT_THAT(texto, HasSubstr(R"(gml:id="ES.LOCAL.CP.FINCA3")"));
}

TEST(GmlParcelas, IndividualConIslasConLaReferenciaComoNombre) {
    const CarpetaPrueba carpeta;
    const auto dibujo = carpeta.copiar("dxf/r2000_parcela_islas.dxf");
    const Conversion conversion = convertir({"gml", "--individual", "1", "--islas", dibujo.string(),
                                             "--referencia", "9872023VH5797S", dibujo.string()});
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    // With a reference and no -o, the output is named after the reference.
    const auto escrito = carpeta / "9872023VH5797S.Gml";
    esperarValido(escrito);
    const Json islas = leerEsperado(fixture("dxf/r2000_parcela_islas.dxf.json"))["islands_import"];
    const std::vector<double> areas = areasSegunGdal(escrito);
    ASSERT_EQ(areas.size(), 1u);
    // The expected area already subtracts the islands; the interior rings checked below carry
    // them.
    const double area = areaDosDecimales(islas["parcel_area_with_islands"]);
    EXPECT_NEAR(areas[0], area, 1e-6 * area);
    const std::string texto = bytesDe(escrito);
    EXPECT_THAT(texto, HasSubstr(R"(gml:id="ES.SDGC.CP.9872023VH5797S")"));
    EXPECT_THAT(texto, HasSubstr("<gml:interior>"));
}

struct CasoOpciones {
    const char* nombre;
    std::vector<std::string> opciones;
    const char* esperado; // a text the file must hold
    // The WFS case sets this to false and so is validated under the other setting.
    bool sede = true;     // a file for the cadastre's upload services

    friend void PrintTo(const CasoOpciones& caso, std::ostream* salida) { *salida << caso.nombre; }
};

class GmlOpciones : public testing::TestWithParam<CasoOpciones> {};

// nxy_cr.txt measures 3237.29 m2 with 3 decimals and 3237.59 m2 with 2.
TEST_P(GmlOpciones, ElFicheroDiceLoPedido) {
    const CarpetaPrueba carpeta;
    std::vector<std::string> argumentos{"gml", "--individual", "1", "--referencia",
                                        "9872023VH5797S"};
    // Each case's options go between the fixed ones and the input, so an option can never be taken
    // for a file name.
    argumentos.insert(argumentos.end(), GetParam().opciones.begin(), GetParam().opciones.end());
    argumentos.insert(argumentos.end(), {fixture("puntos/nxy_cr.txt").string(), "-o",
                                         (carpeta / "finca.gml").string()});
    const Conversion conversion = convertir(argumentos);
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    esperarValido(carpeta / "finca.gml", GetParam().sede);
    EXPECT_THAT(bytesDe(carpeta / "finca.gml"), HasSubstr(GetParam().esperado));
}

// From nxy_cr.txt's 3237.59 m2 at two decimals: --redondeo no writes 3237.59, while a declared
// area of 3237,6, written with a decimal comma, ends as 3238 in the file. The first X coordinate
// is 373438.756 with three decimals and 373438.76 with the default two.
INSTANTIATE_TEST_SUITE_P(
    Casos, GmlOpciones,
    testing::Values(
        CasoOpciones{"sobre_wfs_con_fecha",
                     {"--sobre", "wfs", "--fecha", "2024-03-05T09:07:03"},
                     R"(xmlns="http://www.opengis.net/wfs/2.0" timeStamp="2024-03-05T09:07:03" )"
                     R"(numberMatched="1" numberReturned="1">)"
                     "\r\n   <member>\r\n",
                     false},
        CasoOpciones{"sobre_entrega", {"--sobre", "entrega"}, "\r\n   <gml:featureMember>\r\n"},
        CasoOpciones{"redondeo", {"--redondeo", "no"}, R"(<cp:areaValue uom="m2">3237.59<)"},
        CasoOpciones{"tres_decimales", {"--decimales", "3"}, " 373438.756 3151247.031 "},
        CasoOpciones{"dos_decimales", {}, " 373438.76 3151247.03 "},
        CasoOpciones{"sistema",
                     {"--sistema", "REGCAN95 HUSO 28"},
                     R"(srsName="urn:ogc:def:crs:EPSG::32628")"},
        CasoOpciones{"superficie_declarada",
                     {"--superficie-declarada", "3237,6"},
                     R"(<cp:areaValue uom="m2">3238<)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(GmlParcelas, SuperficieDeclaradaLejanaAvisaYSeEscribe) {
    const CarpetaPrueba carpeta;
    const Conversion conversion =
        convertir({"gml", "--referencia", "9872023VH5797S", "--superficie-declarada", "4000",
                   fixture("puntos/nxy_cr.txt").string(), "-o", (carpeta / "f.gml").string()});
    // A declared area of 4000, far from the 3237.59 measured, still exits with 0: the file is
    // written with the declared figure and a warning.
    EXPECT_EQ(conversion.estado, 0);
    EXPECT_THAT(conversion.errores, HasSubstr(": SUPERFICIE DE PARCELA DIFERENTE A LA REALIDAD\n"));
    EXPECT_THAT(bytesDe(carpeta / "f.gml"), HasSubstr(R"(<cp:areaValue uom="m2">4000<)"));
}

// --formato auto reads each input in the layout that reads it.
TEST(GmlParcelas, VariasEntradasUnaSalidaCadaUnaEnLaCarpeta) {
    const CarpetaPrueba carpeta;
    const Conversion conversion =
        convertir({"gml", "--referencia", "9872023VH5797S", fixture("puntos/nxy_cr.txt").string(),
                   fixture("puntos/nyx_crlf.txt").string(), "--formato", "auto", "-o",
                   (carpeta / "gml").string()});
    // Exit 0 means both inputs were read, although each is in a different layout.
    EXPECT_EQ(conversion.estado, 0) << conversion.errores;
    EXPECT_THAT(conversion.errores,
                HasSubstr("nyx_crlf.txt: Aviso: Se ha leído con el formato «N Y X ..».\n"));
    EXPECT_EQ(ficherosEn(carpeta / "gml"),
              (std::vector<std::string>{"nxy_cr.Gml", "nyx_crlf.Gml"}));
    esperarValido(carpeta / "gml" / "nxy_cr.Gml");
    esperarValido(carpeta / "gml" / "nyx_crlf.Gml");
}

struct CasoEdificio {
    const char* nombre;
    std::vector<std::string> opciones;
    // Each line is searched with a CRLF before and after it, so it must fill a whole line of the
    // file.
    std::vector<std::string> lineas; // lines the file must hold

    friend void PrintTo(const CasoEdificio& caso, std::ostream* salida) { *salida << caso.nombre; }
};

class GmlEdificio : public testing::TestWithParam<CasoEdificio> {};

TEST_P(GmlEdificio, EsValidoYLlevaSusDatos) {
    const CarpetaPrueba carpeta;
    std::vector<std::string> argumentos{"edificio", "--referencia", "9872023VH5797S"};
    argumentos.insert(argumentos.end(), GetParam().opciones.begin(), GetParam().opciones.end());
    // Copied into the folder so the output, with no -o, lands there beside it.
    argumentos.push_back(carpeta.copiar("puntos/nxy_cr.txt").string());
    const Conversion conversion = convertir(argumentos);
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    EXPECT_THAT(conversion.errores, HasSubstr(": GML edificio creado\n"));
    // A date not given is no date: nothing is said of it beside a file that was written.
    EXPECT_THAT(conversion.errores, testing::Not(HasSubstr("Formato de fecha")));
    // A building file is named after the input's stem with "_edificio.Gml" added.
    const auto escrito = carpeta / "nxy_cr_edificio.Gml";
    esperarValido(escrito);
    const std::string texto = bytesDe(escrito);
    for (const std::string& linea : GetParam().lineas)
        EXPECT_THAT(texto, HasSubstr("\r\n" + linea + "\r\n"));
}

// The start date is day first: 01/03/2020 becomes 2020-03-01, while errores_test.cpp's 01/13/2020
// fails on the month. "1 235" with a space is written as 1235, and "En construcción" as
// underConstruction.
INSTANTIATE_TEST_SUITE_P(
    Casos, GmlEdificio,
    testing::Values(
        CasoEdificio{"edificio",
                     {"--condicion", "En construcción", "--fecha-comienzo", "01/03/2020", "--uso",
                      "1_residential", "--viviendas", "2", "--superficie-construida", "1 235",
                      "--peticionario", "Ana Pérez"},
                     {"<bu-core2d:conditionOfConstruction>underConstruction</"
                      "bu-core2d:conditionOfConstruction>",
                      "<bu-core2d:beginning>2020-03-01T00:00:00</bu-core2d:beginning>",
                      "<bu-ext2d:currentUse>1_residential</bu-ext2d:currentUse>",
                      "<bu-ext2d:numberOfDwellings>2</bu-ext2d:numberOfDwellings>",
                      R"(<bu-ext2d:value uom="m2">1235</bu-ext2d:value>)"}},
        CasoEdificio{"piscina",
                     {"--piscina", "si", "--condicion", "functional"},
                     {"<bu-ext2d:constructionNature>openAirPool</bu-ext2d:constructionNature>",
                      "<bu-core2d:conditionOfConstruction>functional</"
                      "bu-core2d:conditionOfConstruction>"}},
        CasoEdificio{"sin_datos", {}, {"<base:localId>9872023VH5797S</base:localId>"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The building data of a project, with the name given on the command line.
TEST(GmlEdificioDeProyecto, UsaLosDatosGuardados) {
    const CarpetaPrueba carpeta;
    const Conversion conversion =
        convertir({"edificio", "--parcela", "1", "--referencia", "9872023VH5797S",
                   fixture("rga/proyecto_completo.Rga").string(), "-o", (carpeta / "e").string()});
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    esperarValido(carpeta / "e");
}

// Every GML written is read back against the official schemas shipped beside the program; a
// copy of the program without them says that the file went unchecked.
TEST(GmlParcelas, SinLosEsquemasSeDiceQueNoSeHaValidado) {
    if (instaladoEnElSistema())
        GTEST_SKIP() << "el paquete instalado da sus esquemas a cualquier copia";
    const CarpetaPrueba carpeta;
    const auto programa = carpeta / "trazalia-cli";
    // A copy in the test's folder finds no schemas beside it, unlike the program at TRAZALIA_CLI.
    std::filesystem::copy_file(TRAZALIA_CLI, programa);
    const auto puntos = carpeta.copiar("puntos/nxy_cr.txt");
    const Conversion conversion =
        convertir({"gml", "--referencia", "9872023VH5797S", puntos.string()}, programa);
    EXPECT_EQ(conversion.estado, 0) << conversion.errores;
    EXPECT_THAT(conversion.errores,
                HasSubstr("Aviso: no se encuentran los esquemas oficiales; el GML no se ha "
                          "validado."));
    // The original program finds the schemas, so its output does not mention them.
    EXPECT_THAT(convertir({"gml", "--referencia", "9872023VH5797S", puntos.string()}).errores,
                testing::Not(HasSubstr("esquemas")));
}

// A GML the schemas refuse is a fault of the program: it is told as such, nothing takes the
// place of an earlier file, and nothing is said to be created. Here the kit beside the copy
// of the converter knows another root element only.
TEST(GmlParcelas, UnGmlQueLosEsquemasRechazanNoSeEscribe) {
    if (instaladoEnElSistema())
        GTEST_SKIP() << "el paquete instalado da sus esquemas a cualquier copia";
    const CarpetaPrueba carpeta;
    const auto programa = carpeta / "trazalia-cli";
    std::filesystem::copy_file(TRAZALIA_CLI, programa);
    // The catalog is empty, and the only schema declares just an element named "otra", so the
    // parcel file's root fails validation.
    std::filesystem::create_directories(carpeta / "esquemas/local");
    carpeta.escribir("esquemas/catalog.xml",
                     R"(<catalog xmlns="urn:oasis:names:tc:entity:xmlns:xml:catalog"/>)");
    carpeta.escribir("esquemas/local/gml32-cp40.xsd",
                     R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">)"
                     R"(<xs:element name="otra"/></xs:schema>)");
    const auto puntos = carpeta.copiar("puntos/nxy_cr.txt");
    const auto salida = carpeta.escribir("anterior.Gml", "el GML anterior");
    const Conversion conversion =
        convertir({"gml", "--referencia", "9872023VH5797S", puntos.string(), "-o", salida.string()},
                  programa);
    // Code 1 marks a fault of the program itself, apart from the codes for bad input or options.
    EXPECT_EQ(conversion.estado, 1) << conversion.errores;
    EXPECT_THAT(conversion.errores, HasSubstr("El GML escrito no cumple los esquemas oficiales"));
    EXPECT_THAT(conversion.errores, testing::Not(HasSubstr("creado")));
    EXPECT_EQ(bytesDe(salida), "el GML anterior");
    EXPECT_EQ(ficherosEn(carpeta.ruta()),
              (std::vector<std::string>{"anterior.Gml", "esquemas", "nxy_cr.txt", "trazalia-cli"}));
}

} // namespace
} // namespace trazalia::prueba
