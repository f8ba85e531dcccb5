// The names files of --referencias and --identificativos, as spreadsheets save them.
#include "support/conversor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trazalia::prueba {
namespace {

using testing::HasSubstr;

struct CasoNombres {
    const char* nombre;
    std::string csv;
    int estado;
    // The strings are looked for with HasSubstr, each on its own, so their order is not checked.
    std::vector<std::string> esperados; // in the GML when written, else in the messages

    friend void PrintTo(const CasoNombres& caso, std::ostream* salida) { *salida << caso.nombre; }
};

class FicheroNombres : public testing::TestWithParam<CasoNombres> {};

TEST_P(FicheroNombres, NombraLasParcelasDelDibujo) {
    const CarpetaPrueba carpeta;
    // The case's CSV bytes are written as they are, so BOMs, CRLF and Windows-1252 bytes reach the
    // converter untouched.
    const auto csv = carpeta.escribir("nombres.csv", GetParam().csv);
    const Conversion conversion =
        convertir({"gml", "--identificativos", csv.string(),
                   fixture("dxf/r2000_3parcelas.dxf").string(), "-o", (carpeta / "g").string()});
    EXPECT_EQ(conversion.estado, GetParam().estado) << conversion.errores;
    // A successful run is checked in the written GML, and a refused one in the error stream.
    const std::string texto = GetParam().estado == 0 ? bytesDe(carpeta / "g") : conversion.errores;
    for (const std::string& esperado : GetParam().esperados)
        EXPECT_THAT(texto, HasSubstr(esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FicheroNombres,
    testing::Values(
        CasoNombres{"comas", "1,A\n2,B\n3,C\n", 0, {"ES.LOCAL.CP.A\"", "ES.LOCAL.CP.C\""}},
        CasoNombres{"hoja_de_calculo_espanola",
                    "\xEF\xBB\xBFparcela;identificativo\r\n\"3\";\"Era\"\r\n\r\n 1 ; Huerta \r\n"
                    "2;Solar\r\n",
                    0,
                    {"ES.LOCAL.CP.Huerta\"", "ES.LOCAL.CP.Solar\"", "ES.LOCAL.CP.Era\""}},
        CasoNombres{"windows_1252",
                    "1,G\xFC"
                    "ell\n2,Pe\xD1"
                    "a\n3,C\n",
                    0,
                    {"ES.LOCAL.CP.G\xC3\xBC"
                     "ell\"",
                     "ES.LOCAL.CP.Pe\xC3\x91"
                     "a\""}},
        CasoNombres{"caracter_prohibido",
                    "1,Vi\xC3\xB1"
                    "a\n",
                    4,
                    {"nombres.csv, línea 1: No se admite estos caracteres en el nombre "
                     "identificativo"}},
        CasoNombres{"sin_nombre", "1,A\n2\n", 4, {"nombres.csv, línea 2: se esperaba"}},
        CasoNombres{"tres_campos", "1,A,B\n", 4, {"nombres.csv, línea 1: se esperaba"}},
        CasoNombres{"parcela_repetida",
                    "1,A\n1,B\n",
                    4,
                    {"nombres.csv, línea 2: la parcela 1 ya tiene nombre"}},
        CasoNombres{"parcela_que_no_hay",
                    "4,A\n",
                    5,
                    {"nombres.csv, línea 1: no hay parcela 4: el fichero de entrada tiene 3"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace trazalia::prueba
