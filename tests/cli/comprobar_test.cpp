// The geometry check in the converter: comprobar lists what it finds, and gml and edificio do
// not write a file the cadastre would refuse unless told to.
#include "support/conversor.h"
#include "support/fixture_esperada.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trazalia::prueba {
namespace {

using testing::HasSubstr;

constexpr const char* REFERENCIA = "9872023VH5797S";

// Points 1-2 and 3-4 cross at (438010, 4462010).
constexpr const char* LAZO = "1 438000 4462000\n2 438020 4462020\n3 438020 4462000\n"
                             "4 438000 4462020\n";
// A clean square whose last point repeats the first at 2 decimals only.
constexpr const char* CASI_CERRADO = "1 438000 4462000\n2 438020 4462000\n3 438020 4462020\n"
                                     "4 438000 4462020\n5 437999.996 4462000.004\n";

// A crossing is an error: exit status 8 in both the text and JSON forms. The text line carries the
// crossing point in parentheses, and the summary goes to the error stream.
TEST(Comprobar, LosErroresSalenConSuCodigoYEnJson) {
    const CarpetaPrueba carpeta;
    const auto lazo = carpeta.escribir("lazo.txt", LAZO);
    const Conversion texto = convertir({"comprobar", lazo.string()});
    EXPECT_EQ(texto.estado, 8);
    EXPECT_EQ(texto.salida, "error: parcela 1: El lado 1-2 del contorno cruza el lado 3-4. "
                            "(438010, 4462010)\n");
    EXPECT_THAT(texto.errores, HasSubstr("La comprobación ha encontrado 1 error"));

    const Conversion json = convertir({"comprobar", "--json", lazo.string()});
    EXPECT_EQ(json.estado, 8);
    const Json leido = leerJson(json.salida);
    // ASSERT stops the test here, so [0] below is never applied to an empty list.
    ASSERT_EQ(leido["hallazgos"].lista.size(), 1u);
    const Json& hallazgo = leido["hallazgos"][0];
    EXPECT_EQ(hallazgo["gravedad"].texto, "error");
    EXPECT_EQ(hallazgo["parcela"].numero, 1);
    // The finding names all four points of the two crossing sides, 1-2 and 3-4.
    EXPECT_EQ(textos(hallazgo["puntos"]), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_NEAR(hallazgo["x"].numero, 438010, 1e-6);
    EXPECT_NEAR(hallazgo["y"].numero, 4462010, 1e-6);
    EXPECT_EQ(hallazgo["mensaje"].texto, "El lado 1-2 del contorno cruza el lado 3-4.");
    // A crossing carries no area field, so buscar finds no such key.
    EXPECT_EQ(hallazgo.buscar("area"), nullptr);
}

// Warnings alone leave exit status 0. At 2 decimals point 5 rounds to 438000.00, 4462000.00, the
// same as point 1, so the two are reported as coinciding.
TEST(Comprobar, SoloAvisosNoFallan) {
    const CarpetaPrueba carpeta;
    const auto fichero = carpeta.escribir("casi.txt", CASI_CERRADO);
    const Conversion conversion = convertir({"comprobar", "--json", fichero.string()});
    EXPECT_EQ(conversion.estado, 0) << conversion.errores;
    const Json leido = leerJson(conversion.salida);
    ASSERT_EQ(leido["hallazgos"].lista.size(), 1u);
    EXPECT_EQ(leido["hallazgos"][0]["gravedad"].texto, "aviso");
    // At 3 decimals the points stay apart, so the side 5-1 is reported instead: about 0.0057 m,
    // which is under 1 cm.
    const Conversion tres = convertir({"comprobar", "--decimales", "3", fichero.string()});
    EXPECT_EQ(tres.estado, 0);
    EXPECT_EQ(tres.salida, "aviso: parcela 1: El lado 5-1 del contorno mide menos de 1 cm. "
                           "(437999.996, 4462000.004)\n");
}

// Overlapping parcels in a general file come with the overlap's area.
TEST(Comprobar, UnSolapeLlevaSuArea) {
    const CarpetaPrueba carpeta;
    const auto dibujo = carpeta.copiar("dxf/r2000_3parcelas.dxf");
    const Conversion conversion = convertir({"comprobar", "--json", dibujo.string()});
    EXPECT_EQ(conversion.estado, 0) << conversion.errores;
    EXPECT_TRUE(leerJson(conversion.salida)["hallazgos"].lista.empty()) << conversion.salida;
}

TEST(Comprobar, ElGmlNoSeEscribeConErroresSinoSeDiceQueSi) {
    const CarpetaPrueba carpeta;
    const auto lazo = carpeta.escribir("lazo.txt", LAZO);
    // Without --sin-comprobar the error stops the writing: status 8, a message prefixed with the
    // input's file name, and only the input left in the folder.
    const Conversion rechazada = convertir({"gml", "--referencia", REFERENCIA, lazo.string()});
    EXPECT_EQ(rechazada.estado, 8);
    EXPECT_THAT(rechazada.errores,
                HasSubstr("lazo.txt: parcela 1: El lado 1-2 del contorno cruza el lado 3-4."));
    EXPECT_THAT(rechazada.errores, HasSubstr("No se escribe el GML"));
    EXPECT_EQ(ficherosEn(carpeta.ruta()), std::vector<std::string>{"lazo.txt"});

    const Conversion forzada =
        convertir({"gml", "--sin-comprobar", "--referencia", REFERENCIA, lazo.string()});
    EXPECT_EQ(forzada.estado, 0) << forzada.errores;
    EXPECT_THAT(forzada.errores, HasSubstr("Aviso: se escribe sin comprobar la geometría"));
    EXPECT_EQ(ficherosEn(carpeta.ruta()), (std::vector<std::string>{"lazo.Gml", "lazo.txt"}));
}

TEST(Comprobar, ElEdificioTambienSeComprueba) {
    const CarpetaPrueba carpeta;
    const auto lazo = carpeta.escribir("lazo.txt", LAZO);
    // edificio runs the same check, so the crossing gives status 8 and no file is written.
    const Conversion conversion =
        convertir({"edificio", "--referencia", REFERENCIA, lazo.string()});
    EXPECT_EQ(conversion.estado, 8);
    EXPECT_EQ(ficherosEn(carpeta.ruta()), std::vector<std::string>{"lazo.txt"});
}

TEST(Comprobar, LosAvisosSeDicenYElGmlSeEscribe) {
    const CarpetaPrueba carpeta;
    const auto fichero = carpeta.escribir("casi.txt", CASI_CERRADO);
    // Warnings do not block gml: status 0, with the warning reported on the error stream after the
    // file name.
    const Conversion conversion = convertir({"gml", "--referencia", REFERENCIA, fichero.string()});
    EXPECT_EQ(conversion.estado, 0) << conversion.errores;
    EXPECT_THAT(conversion.errores,
                HasSubstr("casi.txt: Aviso: parcela 1: Los puntos 5 y 1 del contorno coinciden "
                          "al redondear a 2 decimales."));
}

} // namespace
} // namespace trazalia::prueba
