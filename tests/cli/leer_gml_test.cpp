// GML files given to the converter: chosen by their extension or by --tipo GML, read with
// every parcel's name and system, and written back as files the cadastre takes.
#include "support/conversor.h"
#include "support/json_minimo.h"
#include "support/lectores_externos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trazalia::prueba {
namespace {

using testing::HasSubstr;

// A failing exit is recorded without stopping the test, and stdout is parsed anyway, so later
// checks report against whatever JSON was written.
Json leerJsonDe(const std::vector<std::string>& argumentos) {
    const Conversion conversion = convertir(argumentos);
    EXPECT_EQ(conversion.estado, 0) << conversion.errores;
    return leerJson(conversion.salida);
}

TEST(LeerGml, UnaManzanaDaCadaParcelaConSuReferenciaYSuSistema) {
    // A block download holding three parcels in one file.
    const Json leido = leerJsonDe({"leer", "--json", fixture("gml/leer/wfs_manzana.gml").string()});
    const std::vector<std::string> referencias{"2938101VK4723H", "2938102VK4723H",
                                               "2938103VK4723H"};
    EXPECT_EQ(leido["NumParcelas"].numero, 3);
    for (std::size_t i = 0; i < referencias.size(); ++i) {
        const Json& parcela = leido["parcelas"][i];
        EXPECT_EQ(parcela["refCatastral"].texto, referencias[i]);
        // A parcel named by its cadastral reference has an empty identificativo and esRefCatastral
        // set.
        EXPECT_EQ(parcela["identificativo"].texto, "");
        EXPECT_TRUE(parcela["esRefCatastral"].booleano);
        EXPECT_EQ(parcela["sistemaReferencia"].texto, "ETRS89 HUSO 29");
        EXPECT_TRUE(parcela["recintos"].lista.empty());
        EXPECT_EQ(parcela["puntos"].lista.size(), 4u);
    }
}

TEST(LeerGml, ConTipoGmlSeLeeCualquierNombreConSusRecintos) {
    const CarpetaPrueba carpeta;
    // The copy gets an .xml name, so only --tipo GML can choose the GML reader: the extension no
    // longer does.
    const auto copia = carpeta.escribir("descarga.xml",
                                        bytesDe(fixture("gml/leer/wfs_hueco_dos_superficies.gml")));
    const Json leido = leerJsonDe({"leer", "--json", "--tipo", "GML", copia.string()});
    const Json& parcela = leido["parcelas"][0];
    EXPECT_EQ(parcela["refCatastral"].texto, "1234501VK4713S");
    ASSERT_EQ(parcela["recintos"].lista.size(), 1u);
    const Json& recinto = parcela["recintos"][0];
    ASSERT_EQ(recinto.lista.size(), 3u);
    // The third point of the recinto keeps its number as the name, and its coordinates are texts
    // with a leading space and no decimals.
    EXPECT_EQ(recinto[2][0].texto, "3");
    EXPECT_EQ(recinto[2][1].texto, " 441110");
    EXPECT_EQ(recinto[2][2].texto, " 4474020");
    EXPECT_EQ(parcela["islas"].lista.size(), 1u);
    EXPECT_EQ(parcela["superficie"].numero, 2600);
}

TEST(LeerGml, UnFicheroRechazadoFallaConSuMensaje) {
    const CarpetaPrueba carpeta;
    const auto malo = carpeta.escribir("malo.gml", "<a>\n<b>\n</a>");
    const Conversion conversion = convertir({"leer", malo.string()});
    EXPECT_NE(conversion.estado, 0);
    EXPECT_THAT(conversion.errores,
                HasSubstr("una etiqueta de cierre no corresponde a la que está abierta (línea 3)"));
}

TEST(LeerGml, LasIslasNoSeTomanDeUnGml) {
    // The islands come from a GML, which must be refused with a non-zero exit even though the main
    // input is a valid GML.
    const Conversion conversion =
        convertir({"leer", "--islas", fixture("gml/leer/wfs_una_parcela.gml").string(),
                   fixture("gml/leer/wfs_manzana.gml").string()});
    EXPECT_NE(conversion.estado, 0);
    EXPECT_THAT(conversion.errores, HasSubstr("Las islas no se importan de un GML"));
}

// The download of the cadastre written back as a delivery file: valid for the cadastre's upload
// services, with the same parcel when read again.
TEST(LeerGml, UnaDescargaSeEntregaYSeReleeIgual) {
    const CarpetaPrueba carpeta;
    const auto descarga = carpeta.copiar("gml/leer/wfs_hueco_dos_superficies.gml");
    // With --individual 1 the file is written next to the input and named after the parcel's
    // reference with the .Gml extension.
    const Conversion conversion =
        convertir({"gml", "--individual", "1", "--decimales", "3", descarga.string()});
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    const auto entrega = carpeta / "1234501VK4713S.Gml";
    // Two readers outside the converter check the delivery: validarGml must pass, and GDAL must
    // find a single surface of 2600, the area shown for the download.
    const Ejecucion validacion = validarGml({entrega});
    EXPECT_EQ(validacion.estado, 0) << validacion.salida;
    const std::vector<double> areas = areasSegunGdal(entrega);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0], 2600, 1e-6);

    const Json antes = leerJsonDe({"leer", "--json", descarga.string()})["parcelas"][0];
    const Json despues = leerJsonDe({"leer", "--json", entrega.string()})["parcelas"][0];
    // Name and system must come back unchanged after the write and the re-read.
    for (const char* clave : {"refCatastral", "sistemaReferencia"})
        EXPECT_EQ(despues[clave].texto, antes[clave].texto) << clave;
    for (const char* clave : {"puntos", "puntosIslas"}) {
        ASSERT_EQ(despues[clave].lista.size(), antes[clave].lista.size()) << clave;
        for (std::size_t i = 0; i < antes[clave].lista.size(); ++i)
            for (std::size_t c = 1; c <= 2; ++c)
                EXPECT_EQ(despues[clave][i][c].texto, antes[clave][i][c].texto) << clave << i;
    }
    // Only the first recinto's point count is compared.
    EXPECT_EQ(despues["recintos"][0].lista.size(), antes["recintos"][0].lista.size());
}

} // namespace
} // namespace trazalia::prueba
