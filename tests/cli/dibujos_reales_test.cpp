// Drawings as CAD programs write them: what the converter reads, and what it tells on the way.
#include "support/conversor.h"
#include "support/fixture_esperada.h"
#include "support/lectores_externos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trazalia::prueba {
namespace {

using testing::HasSubstr;

// What only informs is said as "Aviso: ..." and the GML is written, exit 0.
TEST(DibujosReales, LosAvisosInformanSinDetenerLaConversion) {
    const CarpetaPrueba carpeta;
    const auto gml = carpeta / "arco.Gml";
    const Conversion conversion =
        convertir({"gml", "--referencia", "9872023VH5797S", "--decimales", "3",
                   fixture("dxf_reales/arco_bulge.dxf").string(), "-o", gml.string()});
    EXPECT_EQ(conversion.estado, 0) << conversion.errores;
    EXPECT_THAT(conversion.errores,
                HasSubstr("arco_bulge.dxf: Aviso: Los arcos se han convertido en lados rectos (a "
                          "menos de 1 cm del arco): parcela 1, 1 arco en 25 lados.\n"));
    const std::vector<double> areas = areasSegunGdal(gml);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0], 139.27, 0.005 * 139.27);
}

// --capa and --capa-islas name the layers when the drawing does not use Parcela and Isla.
TEST(DibujosReales, LasCapasSeNombranEnLaOrden) {
    const Conversion parcelas = convertir(
        {"leer", "--json", "--capa", "parcelas", fixture("dxf_reales/capas.dxf").string()});
    ASSERT_EQ(parcelas.estado, 0) << parcelas.errores;
    EXPECT_EQ(leerJson(parcelas.salida)["NumParcelas"].numero, 2);

    const Conversion islas = convertir(
        {"leer", "--json", "--islas", fixture("dxf_reales/sombreados.dxf").string(), "--capa-islas",
         " PARCELA ", "--parcela", "1", fixture("dxf_reales/capa_con_blanco.dxf").string()});
    ASSERT_EQ(islas.estado, 0) << islas.errores;
    EXPECT_EQ(leerJson(islas.salida)["parcelas"][0]["islas"].lista.size(), 2u);
}

} // namespace
} // namespace trazalia::prueba
