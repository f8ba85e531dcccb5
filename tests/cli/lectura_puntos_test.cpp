// Point files in the converter: what only informs goes to standard error as "Aviso: ..." and
// the input converts; --coma-decimal and --formato auto read what the window would propose.
#include "support/conversor.h"
#include "support/json_minimo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trazalia::prueba {
namespace {

using testing::HasSubstr;

constexpr const char* REFERENCIA = "9872023VH5797S";

constexpr const char* CABECERA_Y_UN_CIERRE =
    "X,Y,Z,C\r\n458271.878,4437119.502,590.25,ESQ\r\n458280.053,4437086.812,591.25,MURO\r\n"
    "458323.716,4437089.269,592.25,\"12\"\r\n458271.878,4437119.502,590.25,ESQ\r\n";

constexpr const char* HOJA_DE_CALCULO = "Punto;X;Y\r\n1;441143,768;4090054,38\r\n"
                                        "2;441150,1;4090060,2\r\n3;441160,5;4090050,9\r\n";

// The ring written holds the three points of the file once: the header is no point and the
// repeated closing point is gone.
TEST(LecturaPuntos, LoQueSoloInformaSaleComoAvisoYLaEntradaSeConvierte) {
    const CarpetaPrueba carpeta;
    const auto entrada = carpeta.escribir("ogr.txt", CABECERA_Y_UN_CIERRE);
    const Conversion conversion =
        convertir({"gml", "--referencia", REFERENCIA, "--formato", "X,Y,Z,C", entrada.string()});
    EXPECT_EQ(conversion.estado, 0) << conversion.errores;
    EXPECT_EQ(conversion.errores,
              entrada.string() +
                  ": Aviso: Se ha saltado 1 línea de cabecera al principio del fichero.\n" +
                  entrada.string() + ": GML de parcelas creado\n");
    EXPECT_THAT(bytesDe(carpeta / "ogr.Gml"),
                HasSubstr(R"(count=" 4"> 458271.88 4437119.5 458280.05 4437086.81 458323.72 )"
                          R"(4437089.27 458271.88 4437119.5</gml:posList>)"));
}

TEST(LecturaPuntos, ComaDecimalYAutomaticoLeenLaHojaDeCalculo) {
    const CarpetaPrueba carpeta;
    const auto entrada = carpeta.escribir("hoja.txt", HOJA_DE_CALCULO);
    const struct {
        std::vector<std::string> opciones;
        std::string avisos;
    } casos[] = {
        {{"--formato", "N,X,Y", "--coma-decimal"}, ""},
        {{"--formato", "auto"}, "Aviso: Se ha leído con el formato «N,X,Y» con coma decimal.\n"},
    };
    for (const auto& caso : casos) {
        std::vector<std::string> argumentos{"leer", "--json"};
        argumentos.insert(argumentos.end(), caso.opciones.begin(), caso.opciones.end());
        argumentos.push_back(entrada.string());
        const Conversion conversion = convertir(argumentos);
        EXPECT_EQ(conversion.estado, 0) << conversion.errores;
        EXPECT_THAT(conversion.errores, HasSubstr(caso.avisos + entrada.string() +
                                                  ": Aviso: Se ha saltado 1 línea de cabecera"));
        const Json leido = leerJson(conversion.salida);
        const Json& puntos = leido["parcelas"][0]["puntos"];
        ASSERT_EQ(puntos.lista.size(), 3u);
        EXPECT_EQ(puntos[0][1].texto, " 441143.768");
        EXPECT_EQ(puntos[2][0].texto, "3");
    }
}

} // namespace
} // namespace trazalia::prueba
