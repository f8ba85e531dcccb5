// The drawing, point file, project and area outputs: each read back (by GDAL, or by the
// converter's own readers) gives the parcels it was written from.
#include "support/conversor.h"
#include "support/fixture_esperada.h"
#include "support/lectores_externos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trazalia::prueba {
namespace {

using testing::HasSubstr;

// What `leer --json` shows of a file, without its messages.
Json leido(const std::vector<std::string>& argumentos) {
    // A failing exit is recorded without stopping the test, and the JSON is still parsed.
    std::vector<std::string> lectura{"leer", "--json"};
    lectura.insert(lectura.end(), argumentos.begin(), argumentos.end());
    const Conversion conversion = convertir(lectura);
    EXPECT_EQ(conversion.estado, 0) << conversion.errores;
    return leerJson(conversion.salida);
}

// Each point becomes its fields as texts. lista picks between the parcel's "puntos" and its
// "puntosIslas".
std::vector<std::vector<std::string>> puntosDe(const Json& parcela, const char* lista = "puntos") {
    std::vector<std::vector<std::string>> puntos;
    for (const Json& punto : parcela[lista].lista)
        puntos.push_back(textos(punto));
    return puntos;
}

// Coordinates only: the readers number the points of a drawing themselves.
std::vector<std::vector<std::string>> coordenadasDe(const Json& parcela) {
    auto puntos = puntosDe(parcela);
    // Dropping field 0 leaves only the coordinates.
    for (auto& punto : puntos)
        punto.erase(punto.begin());
    return puntos;
}

// The area GDAL reads for each polyline on the parcels' layer of a drawing, in file order.
std::vector<double> areasDxfSegunGdal(const std::filesystem::path& dibujo) {
    // GDAL's DXF reader puts every entity in a layer called "entities" with a Layer field, so the
    // query keeps only the PARCELA polylines.
    const Ejecucion gdal = ejecutar(
        "ogrinfo -ro -q -sql \"SELECT OGR_GEOM_AREA FROM entities WHERE Layer = 'PARCELA'\" " +
        entreComillas(dibujo));
    EXPECT_EQ(gdal.estado, 0) << gdal.salida;
    std::vector<double> areas;
    const std::string marca = "OGR_GEOM_AREA (Real) = ";
    // Each search starts one past the last match, so every area line is read once. stod reads the
    // number that follows the marker and stops where the number ends.
    for (std::size_t i = gdal.salida.find(marca); i != std::string::npos;
         i = gdal.salida.find(marca, i + 1))
        areas.push_back(std::stod(gdal.salida.substr(i + marca.size())));
    return areas;
}

// Each test gets its own folder holding a copy of the three-parcel drawing, and outputs land next
// to that copy. carpeta_ is declared before dibujo_ because dibujo_'s initializer uses it.
class Salidas : public testing::Test {
protected:
    CarpetaPrueba carpeta_;
    std::filesystem::path dibujo_ = carpeta_.copiar("dxf/r2000_3parcelas.dxf");
};

TEST_F(Salidas, DibujoDeTodasSeLeeIgual) {
    const Conversion conversion = convertir({"dxf", "--todas", dibujo_.string()});
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    const auto escrito = carpeta_ / "r2000_3parcelas_N.Dxf";
    // The whole error stream must be this one line, so --todas raises no warning for this drawing.
    EXPECT_EQ(conversion.errores,
              dibujo_.string() +
                  ": Fichero Dxf de la nube de puntos de nombre: " + escrito.string() + "\n");
    const Json original = leido({dibujo_.string()});
    const Json copia = leido({escrito.string()});
    ASSERT_EQ(copia["NumParcelas"].numero, 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(coordenadasDe(copia["parcelas"][i]), coordenadasDe(original["parcelas"][i]));
    const std::vector<double> areas = areasDxfSegunGdal(escrito);
    // The reference areas are read at 3 decimals and compared within one part in a million of
    // each.
    const Json superficies = leido({"--decimales", "3", dibujo_.string()});
    ASSERT_EQ(areas.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const double area = superficies["parcelas"][i]["superficie"].numero;
        EXPECT_NEAR(areas[i], area, 1e-6 * area);
    }
}

TEST_F(Salidas, DibujoDeUnaParcelaConSusNumeros) {
    const Conversion conversion =
        convertir({"dxf", "--parcela", "2", "--altura", "2.5", dibujo_.string()});
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    // The written name holds a space before the parcel number, exactly as the converter builds it.
    const auto escrito = carpeta_ / "r2000_3parcelas_ 2.Dxf";
    const Json copia = leido({escrito.string()});
    ASSERT_EQ(copia["NumParcelas"].numero, 1);
    EXPECT_EQ(coordenadasDe(copia["parcelas"][0]),
              coordenadasDe(leido({dibujo_.string()})["parcelas"][1]));
    const std::string texto = bytesDe(escrito);
    // DXF lines end in CRLF. A TEXT entity must be present, and group code 40 (text height) must
    // carry the 2.5 given to --altura.
    EXPECT_NE(texto.find("\r\nTEXT\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\r\n 40 \r\n 2.5\r\n"), std::string::npos);
}

TEST_F(Salidas, FicheroDePuntosSeLeeConSuFormato) {
    for (const char* formato : {"N X Y ..", "N,X,Y"}) {
        SCOPED_TRACE(formato);
        // Both formats write to the same path, so the second run overwrites the first. Each is
        // read back with the format it was written in.
        const auto escrito = carpeta_ / "puntos.txt";
        const Conversion conversion =
            convertir({"puntos", "--parcela", "3", "--formato-salida", formato, dibujo_.string(),
                       "-o", escrito.string()});
        ASSERT_EQ(conversion.estado, 0) << conversion.errores;
        const Json copia = leido({"--formato", formato, escrito.string()});
        EXPECT_EQ(coordenadasDe(copia["parcelas"][0]),
                  coordenadasDe(leido({dibujo_.string()})["parcelas"][2]));
    }
}

// The project keeps every parcel, its names, islands and system, and the decimals chosen. The
// drawing's parcel rings serve as islands of parcel 3.
TEST_F(Salidas, ProyectoGuardaElDocumentoEntero) {
    const Conversion conversion =
        convertir({"rga", "--identificativo", "FINCA-1", "--islas", dibujo_.string(),
                   "--capa-islas", "Parcela", "--parcela", "3", "--decimales", "3", "--sistema",
                   "ETRS89 HUSO 29", dibujo_.string()});
    ASSERT_EQ(conversion.estado, 0) << conversion.errores;
    EXPECT_THAT(conversion.errores, HasSubstr(": Fichero RGA guardado\n"));
    const auto proyecto = carpeta_ / "r2000_3parcelas.Rga";
    const Json original = leido({"--decimales", "3", "--islas", dibujo_.string(), "--capa-islas",
                                 "Parcela", "--parcela", "3", dibujo_.string()});
    // This first establishes that the three islands did reach parcel 3 of the original, so the
    // comparison below covers them.
    EXPECT_EQ(original["parcelas"][2]["islas"].lista.size(), 3u);
    const Json copia = leido({proyecto.string()});
    EXPECT_EQ(copia["ParcelaActual"].numero, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(puntosDe(copia["parcelas"][i]), puntosDe(original["parcelas"][i]));
        EXPECT_EQ(puntosDe(copia["parcelas"][i], "puntosIslas"),
                  puntosDe(original["parcelas"][i], "puntosIslas"));
        EXPECT_EQ(copia["parcelas"][i]["superficie"].numero,
                  original["parcelas"][i]["superficie"].numero);
    }
    // A GML of the whole project exits 5 and asks for a reference or identificativo. The
    // individual GML of parcel 1 is written, and it carries EPSG::25829, the code that matches the
    // "ETRS89 HUSO 29" system given to the project.
    const Conversion gml = convertir({"gml", proyecto.string(), "-o", (carpeta_ / "g").string()});
    EXPECT_EQ(gml.estado, 5);
    EXPECT_THAT(gml.errores, HasSubstr("Introduzca una referencia catastral o identificativo"));
    const Conversion individual =
        convertir({"gml", "--individual", "1", proyecto.string(), "-o", (carpeta_ / "i").string()});
    EXPECT_EQ(individual.estado, 0) << individual.errores;
    EXPECT_THAT(bytesDe(carpeta_ / "i"), HasSubstr("EPSG::25829"));
}

TEST_F(Salidas, SuperficiesUnaLineaPorParcela) {
    const Conversion texto = convertir({"superficie", dibujo_.string()});
    EXPECT_EQ(texto.estado, 0);
    // Without --json each parcel is one line with its area in whole m², for example "3 S= 13405
    // m2".
    EXPECT_EQ(texto.salida, "1 S= 5575 m2\n2 S= 6849 m2\n3 S= 13405 m2\n");
    const Conversion json =
        convertir({"superficie", "--json", "--redondeo", "no", dibujo_.string()});
    const Json superficies = leerJson(json.salida);
    ASSERT_EQ(superficies["parcelas"].lista.size(), 3u);
    EXPECT_EQ(superficies["parcelas"][2]["numero"].numero, 3);
    // Without rounding the label keeps decimals after 13405.
    EXPECT_THAT(superficies["parcelas"][2]["etiquetaSuperficie"].texto, HasSubstr(" S= 13405."));
    const std::string puntos = fixture("puntos/nxy_cr.txt").string();
    const Conversion varias = convertir({"superficie", dibujo_.string(), puntos});
    // With more than one input, each line is prefixed with its file and ": ".
    EXPECT_EQ(varias.salida, dibujo_.string() + ": 1 S= 5575 m2\n" + dibujo_.string() +
                                 ": 2 S= 6849 m2\n" + dibujo_.string() + ": 3 S= 13405 m2\n" +
                                 puntos + ": 1 S= 3238 m2\n");
}

TEST_F(Salidas, LeerVariasEntradasUnaLineaJsonCadaUna) {
    const Conversion conversion =
        convertir({"leer", "--json", dibujo_.string(), fixture("puntos/nxy_cr.txt").string()});
    EXPECT_EQ(conversion.estado, 0);
    // Each input gives one JSON line, so the output is split at the first newline: the drawing's
    // line comes first and the point file's second.
    const std::size_t salto = conversion.salida.find('\n');
    ASSERT_NE(salto, std::string::npos);
    const Json primera = leerJson(conversion.salida.substr(0, salto));
    EXPECT_EQ(primera["fichero"].texto, dibujo_.string());
    EXPECT_EQ(primera["NumParcelas"].numero, 3);
    const Json segunda = leerJson(conversion.salida.substr(salto + 1));
    EXPECT_EQ(segunda["fichero"].texto, fixture("puntos/nxy_cr.txt").string());
    EXPECT_EQ(segunda["NumParcelas"].numero, 1);
}

} // namespace
} // namespace trazalia::prueba
