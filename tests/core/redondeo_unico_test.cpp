// A coordinate is rounded once, from the value as read, by whatever writes it: never first to
// the 3 decimals the document shows and then again to the file's own decimals.
#include "gml/gml_parcela.h"
#include "import/lector_dxf.h"
#include "import/lector_puntos.h"
#include "model/numeros.h"
#include "proyecto/proyecto_rga.h"
#include "salidas/dxf/contenido_dxf.h"
#include "salidas/dxf/plantillas_dxf.h"
#include "salidas/puntos/fichero_puntos.h"
#include "support/dibujo_dxf.h"
#include "support/parcelas_gml.h"

#include <gtest/gtest.h>

#include <functional>

namespace trazalia {
namespace {

using namespace prueba;

constexpr MarcaTiempo MARCA{2024, 3, 5, 9, 7, 3};

// A coordinate as read, and as it must be written with 2 and with 3 decimals.
struct Coordenada {
    const char* leida;
    const char* dos;
    const char* tres;
};

// Rounded to 3 decimals first, most of these would stand on a half and go to the even
// neighbour at 2. X and Y lie where a drawing's eastings and northings do.
struct Caso {
    Coordenada x;
    Coordenada y;
};
constexpr Caso CASOS[] = {
    {{"298756.1654", "298756.17", "298756.165"}, {"4474001.3651", "4474001.37", "4474001.365"}},
    {{"441143.0851", "441143.09", "441143.085"},
     {"4090054.12500001", "4090054.13", "4090054.125"}}, // as CAD programs keep them
    {{"438000.0005000001", "438000", "438000.001"},      // the half at 3 decimals too
     {"4462000.0625001", "4462000.06", "4462000.063"}},
};

// A triangle with the case's point first.
std::string ficheroDePuntos(const Caso& c) {
    return std::string("1 ") + c.x.leida + " " + c.y.leida + "\r\n2 500000 " + c.y.leida +
           "\r\n3 " + c.x.leida + " 4500000\r\n";
}

std::string dibujoDxf(const Caso& c) {
    return dibujo(lwpolilinea(
        "Parcela", {{c.x.leida, c.y.leida}, {"500000", c.y.leida}, {c.x.leida, "4500000"}}));
}

ConjuntoParcelas leerDibujo(const std::string& dxf) {
    ConjuntoParcelas conjunto;
    conjunto.vaciarConjunto();
    EXPECT_TRUE(leerDxfParcelasDeContenido(conjunto, dxf, false).leido);
    return conjunto;
}

std::string posList(const Caso& c) {
    const std::string x = c.x.dos;
    const std::string y = c.y.dos;
    return " " + x + " " + y + " 500000 " + y + " " + x + " 4500000 " + x + " " + y;
}

// The posList of the exterior ring in the parcel's individual file at 2 decimals.
std::string posicionesGml(ConjuntoParcelas conjunto) {
    Parcela& parcela = conjunto.actual();
    parcela.identificativo = "F";
    parcela.esRefCatastral = false;
    const DocumentoGml documento = gmlParcelaIndividual(conjunto, "ETRS89 HUSO 30", {}, MARCA);
    EXPECT_EQ(documento.rechazo, "");
    const auto inicio = documento.texto.find(R"(count=" 4">)");
    const auto fin = documento.texto.find("</gml:posList>");
    if (inicio == std::string::npos || fin == std::string::npos)
        return {};
    return documento.texto.substr(inicio + 11, fin - inicio - 11);
}

TEST(RedondeoUnico, DeUnFicheroDePuntosYDeUnDibujoAlGmlDeDosDecimales) {
    const std::function<ConjuntoParcelas(const Caso&)> lecturas[] = {
        [](const Caso& c) {
            ConjuntoParcelas conjunto;
            EXPECT_TRUE(leerPuntosTextoDeContenido(conjunto, ficheroDePuntos(c), {"N X Y .."},
                                                   ModoLectura::Normal)
                            .leido);
            return conjunto;
        },
        [](const Caso& c) { return leerDibujo(dibujoDxf(c)); },
    };
    for (const Caso& caso : CASOS) {
        for (std::size_t k = 0; k < std::size(lecturas); ++k) {
            SCOPED_TRACE(std::string(caso.x.leida) +
                         (k == 0 ? " from a point file" : " from a DXF"));
            const ConjuntoParcelas conjunto = lecturas[k](caso);
            ASSERT_EQ(conjunto.actual().puntos.size(), 3u);
            EXPECT_EQ(conjunto.actual().puntos[0].x, valorNumerico(caso.x.leida));
            EXPECT_EQ(conjunto.actual().puntos[0].y, valorNumerico(caso.y.leida));
            EXPECT_EQ(posicionesGml(conjunto), posList(caso));
        }
    }
}

// The point file and the drawing keep their 3 decimals, rounded from the value as read too.
TEST(RedondeoUnico, ElFicheroDePuntosYElDibujoLlevanTresDecimales) {
    for (const Caso& caso : CASOS) {
        SCOPED_TRACE(caso.x.leida);
        const ConjuntoParcelas conjunto = leerDibujo(dibujoDxf(caso));
        const std::string fichero = ficheroPuntos(conjunto.actual(), "N X Y ..").texto;
        const std::string dxf = textoDxfTodas(conjunto, {});
        for (const char* tres : {caso.x.tres, caso.y.tres}) {
            EXPECT_NE(fichero.find(std::string(" ") + tres), std::string::npos) << tres;
            EXPECT_NE(dxf.find(std::string("\r\n ") + tres + "\r\n"), std::string::npos) << tres;
        }
    }
}

// A project keeps every value as read: reopened, it writes the same files byte for byte.
TEST(RedondeoUnico, UnProyectoReabiertoEscribeLosMismosFicheros) {
    std::string entidades;
    for (const Caso& caso : CASOS) {
        const char* x = caso.x.leida;
        const char* y = caso.y.leida;
        entidades += lwpolilinea("Parcela", {{x, y}, {"500000.00049", y}, {x, "4500000.0625"}});
    }
    ConjuntoParcelas conjunto = leerDibujo(dibujo(entidades));
    ASSERT_EQ(conjunto.numParcelas(), static_cast<int>(std::size(CASOS)));
    for (int i = 1; i <= conjunto.numParcelas(); ++i)
        conjunto.parcela(i).identificativo = "F" + std::to_string(i);

    const ProyectoCodificado proyecto = codificarProyecto(conjunto);
    ASSERT_EQ(proyecto.problema, "");
    const ResultadoCarga carga = decodificarProyecto(proyecto.bytes, "obra.Rga");
    ASSERT_TRUE(carga.conjunto) << carga.mensaje;
    ConjuntoParcelas reabierto = *carga.conjunto;
    EXPECT_EQ(reabierto.parcela(1).puntos, conjunto.parcela(1).puntos);

    for (int decimales : {2, 3}) {
        const OpcionesGml opciones{decimales, false};
        EXPECT_EQ(gmlParcelasGeneral(reabierto, opciones, MARCA).texto,
                  gmlParcelasGeneral(conjunto, opciones, MARCA).texto);
    }
    EXPECT_EQ(textoDxfTodas(reabierto, {}), textoDxfTodas(conjunto, {}));
    for (const char* formato : {"N X Y ..", "N,X,Y"})
        EXPECT_EQ(ficheroPuntos(reabierto.actual(), formato).texto,
                  ficheroPuntos(conjunto.actual(), formato).texto);
}

} // namespace
} // namespace trazalia
