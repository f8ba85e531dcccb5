/*
 * Tests the DXF writer from both sides: the text it builds and the files it writes. The text from
 * textoDxfTodas and textoDxfParcela is cut into entities at each group-code-0 line. Each entity is
 * summarised as type, handle, layer and a count or label, so that whole layouts, handles numbered
 * from 50 and the order of rings, points and labels can be compared as lists; a few entities are
 * compared line by line. Other tests cover the size value and its header line, the proposed and
 * answered label height, output names, template reading across folders, and the written files with
 * their messages and error cases.
 */
#include "io/fichero_atomico.h"
#include "salidas/dxf/contenido_dxf.h"
#include "salidas/dxf/dxf_escritura.h"
#include "salidas/dxf/entidades_dxf.h"
#include "salidas/dxf/plantillas_dxf.h"
#include "support/parcelas_gml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace trazalia;
using namespace trazalia::prueba;
namespace fs = std::filesystem;

namespace {

using Lineas = std::vector<std::string>;

// The shipped template folder, taken from the TRAZALIA_SHIPPED macro.
const fs::path SHIPPED = TRAZALIA_SHIPPED;

// Drawings made without templates: the size line, then the entities.
const PlantillasDxf SIN_PLANTILLAS{};

// The entities of a drawing made without templates, each as its lines, cut where a line is the
// group code 0.
std::vector<Lineas> entidadesDe(const std::string& texto) {
    const Lineas lineas = lineasCrLf(texto);
    std::vector<Lineas> entidades;
    for (std::size_t i = 1; i < lineas.size(); ++i) {
        // The writer pads group code 0 as "  0 ", while template lines are stored trimmed; that is
        // why this split is used only on text written without templates.
        if (lineas[i] == "  0 ") {
            entidades.emplace_back();
        }
        // A line before the first group code 0 is reported and dropped, because back() on an empty
        // list cannot be called.
        EXPECT_FALSE(entidades.empty()) << "line " << i << " outside any entity: " << lineas[i];
        if (!entidades.empty()) {
            entidades.back().push_back(lineas[i]);
        }
    }
    return entidades;
}

// An entity in a few words: its type, handle and layer, and for a polyline its vertex count,
// for a text what it shows.
std::string resumen(const Lineas& e) {
    std::string texto = e.at(1) + e.at(3) + " " + e.at(7);
    if (e.at(1) == "LWPOLYLINE") {
        texto += e.at(11);
    } else if (e.at(1) == "TEXT") {
        texto += e.at(19);
    }
    return texto;
}

std::vector<std::string> resumenes(const std::string& texto) {
    std::vector<std::string> lista;
    for (const Lineas& entidad : entidadesDe(texto)) {
        lista.push_back(resumen(entidad));
    }
    return lista;
}

// Appends the summaries of `cantidad` entities of one kind, numbering them from `manejador`
// on.
void anadir(std::vector<std::string>& lista, int& manejador, int cantidad,
            const std::string& tipoYCapa) {
    for (int i = 0; i < cantidad; ++i) {
        // The text before the first space is the type, and the rest, space included, follows the
        // handle: "POINT PUNTOS" with handle 50 becomes "POINT 50 PUNTOS", just as resumen builds
        // it.
        const auto espacio = tipoYCapa.find(' ');
        lista.push_back(tipoYCapa.substr(0, espacio) + " " + std::to_string(manejador++) +
                        tipoYCapa.substr(espacio));
    }
}

std::vector<Punto> triangulo(double x, double y) {
    return {{"1", x, y}, {"2", x + 20.125, y + 1.5}, {"3", x + 8.333, y + 17.25}};
}

// A point's X and Y as the drawing's lines carry them.
struct Coordenadas {
    std::string x;
    std::string y;
};

// The 16 lines of a POINT on layer PUNTOS, with Z 0.0, padded exactly as the writer pads them.
Lineas lineasPunto(const std::string& manejador, const Coordenadas& c) {
    return {"  0 ",  "POINT",     "  5 ", manejador, " 100 ", "AcDbEntity", "  8 ", "PUNTOS",
            " 100 ", "AcDbPoint", " 10 ", c.x,       " 20 ",  c.y,          " 30 ", "0.0"};
}

TEST(DxfEntidades, PointAndPolylineOfAFourPointParcelLineByLine) {
    const std::vector<Punto> puntos = rectangulo(440000.125, 4474000.5, 30, 20);
    // Corners in the order rectangulo gives them, written with a leading space and no trailing
    // zeros.
    const Coordenadas esquinas[] = {{" 440000.125", " 4474000.5"},
                                    {" 440030.125", " 4474000.5"},
                                    {" 440030.125", " 4474020.5"},
                                    {" 440000.125", " 4474020.5"}};
    const std::string texto =
        textoDxfTodas(conjuntoDe({parcelaLocal("A", puntos)}), SIN_PLANTILLAS);
    const std::vector<Lineas> entidades = entidadesDe(texto);
    // Four POINTs and one polyline, nothing else.
    ASSERT_EQ(entidades.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        // POINT handles run from 50 to 53, so the polyline after them takes 54.
        EXPECT_EQ(entidades[i], lineasPunto(" " + std::to_string(50 + i), esquinas[i]));
    }
    // Group 90 holds the vertex count padded to nine characters, group 70 the flag 1 of a closed
    // polyline and group 43 the constant width 0.0; a 10/20 pair per vertex follows, giving 16
    // lines plus 4 per vertex.
    Lineas polilinea = {"  0 ", "LWPOLYLINE", "  5 ", " 54",          "100",  "AcDbEntity",
                        "  8 ", "PARCELA",    "100",  "AcDbPolyline", " 90 ", "        4",
                        " 70 ", "     1 ",    " 43 ", "0.0"};
    for (const Coordenadas& c : esquinas) {
        polilinea.insert(polilinea.end(), {" 10 ", c.x, " 20 ", c.y});
    }
    EXPECT_EQ(entidades[4], polilinea);
}

TEST(DxfEntidades, HandlesRunOnAcrossParcels) {
    const std::string texto =
        textoDxfTodas(conjuntoDe({parcelaLocal("A", triangulo(440000, 4474000)),
                                  parcelaLocal("B", triangulo(440100, 4474000))}),
                      SIN_PLANTILLAS);
    // Handles keep counting across parcels: 50 to 52 and 53 for A, then 54 to 56 and 57 for B.
    std::vector<std::string> esperado;
    int manejador = 50;
    anadir(esperado, manejador, 3, "POINT PUNTOS");
    anadir(esperado, manejador, 1, "LWPOLYLINE PARCELA        3");
    anadir(esperado, manejador, 3, "POINT PUNTOS");
    anadir(esperado, manejador, 1, "LWPOLYLINE PARCELA        3");
    EXPECT_EQ(resumenes(texto), esperado);
}

// Parcel 1 with two recintos and two islands, parcel 2 with recintos that are not to be read,
// parcel 3 with one island.
ConjuntoParcelas conjuntoCompleto() {
    Parcela primera = parcelaLocal("A", rectangulo(440000, 4474000, 100, 80));
    anadirRecinto(primera, triangulo(440200, 4474000));
    anadirRecinto(primera, rectangulo(440300, 4474000, 10, 10));
    anadirIsla(primera, rectangulo(440010, 4474010, 5, 5));
    anadirIsla(primera, triangulo(440040, 4474020));
    Parcela segunda = parcelaLocal("B", triangulo(440500, 4474000));
    // Pushed straight into recintos rather than through anadirRecinto; the expected layout draws
    // nothing of it.
    segunda.recintos.push_back(Recinto{triangulo(440600, 4474000)});
    Parcela tercera = parcelaLocal("C", rectangulo(440700, 4474000, 50, 50));
    anadirIsla(tercera, triangulo(440710, 4474010));
    return conjuntoDe({primera, segunda, tercera});
}

TEST(DxfTodas, RecintosFollowTheirParcelAndIslandsComeLast) {
    std::vector<std::string> esperado;
    int h = 50;
    // Parcel 1: its outer points and ring, then the points of both recintos (3 + 4) and their two
    // rings.
    anadir(esperado, h, 4, "POINT PUNTOS");
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        4");
    anadir(esperado, h, 3 + 4, "POINT PUNTOS");
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        3");
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        4");
    // Parcel 2 shows only its outer ring; parcel 3 follows it.
    anadir(esperado, h, 3, "POINT PUNTOS");
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        3");
    anadir(esperado, h, 4, "POINT PUNTOS");
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        4");
    // Islands come after every parcel: the points of both islands of parcel 1 (4 + 3), their two
    // ISLA rings, then the island of parcel 3.
    anadir(esperado, h, 4 + 3, "POINT PUNTOS");
    anadir(esperado, h, 1, "LWPOLYLINE ISLA        4");
    anadir(esperado, h, 1, "LWPOLYLINE ISLA        3");
    anadir(esperado, h, 3, "POINT PUNTOS");
    anadir(esperado, h, 1, "LWPOLYLINE ISLA        3");
    EXPECT_EQ(resumenes(textoDxfTodas(conjuntoCompleto(), SIN_PLANTILLAS)), esperado);
}

// A polyline without vertices makes GDAL report an error and is nothing to draw: an empty
// (deleted) parcel, and an island whose range names no points, are left out and take no
// handle.
TEST(DxfTodas, RingsWithoutPointsAreLeftOut) {
    Parcela eliminada;
    eliminada.identificativo = PARCELA_ELIMINADA;
    Parcela conIslasRotas = parcelaLocal("B", triangulo(440500, 4474000));
    anadirIsla(conIslasRotas, triangulo(440505, 4474002));
    conIslasRotas.islas.push_back({2, 9, ""}); // beyond the island points held
    conIslasRotas.islas.push_back({3, 2, ""}); // ends before it starts
    const std::string texto = textoDxfTodas(conjuntoDe({eliminada, conIslasRotas}), SIN_PLANTILLAS);
    std::vector<std::string> esperado;
    int h = 50;
    // The deleted parcel takes no handle, so B's points still start at 50; of B's three islands,
    // only the valid one is drawn.
    anadir(esperado, h, 3, "POINT PUNTOS");
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        3");
    anadir(esperado, h, 3, "POINT PUNTOS");
    anadir(esperado, h, 1, "LWPOLYLINE ISLA        3");
    EXPECT_EQ(resumenes(texto), esperado);
}

TEST(DxfParcela, ParcelWithOneIslandAsTheDrawingIsLaidOut) {
    Parcela parcela = parcelaLocal("A", triangulo(440000, 4474000));
    anadirIsla(parcela, rectangulo(440002, 4474001, 4, 3));
    const std::string texto = textoDxfParcela(conjuntoDe({parcela}), 1.5, SIN_PLANTILLAS);
    std::vector<std::string> esperado;
    int h = 50;
    // In the labelled drawing the ring comes before its points, then one NPUNTOS label per point;
    // each island repeats the same sequence.
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        3");
    anadir(esperado, h, 3, "POINT PUNTOS");
    for (const char* posicion : {" 1", " 2", " 3"}) {
        anadir(esperado, h, 1, std::string("TEXT NPUNTOS") + posicion);
    }
    anadir(esperado, h, 1, "LWPOLYLINE ISLA        4");
    anadir(esperado, h, 4, "POINT PUNTOS");
    for (const char* posicion : {" 1", " 2", " 3", " 4"}) {
        anadir(esperado, h, 1, std::string("TEXT NPUNTOS") + posicion);
    }
    EXPECT_EQ(resumenes(texto), esperado);

    const std::vector<Lineas> entidades = entidadesDe(texto);
    // Entity 4 is the first label, handle 54: it stands at the point's X and Y, at Z 0.0, with
    // height 1.5 in group 40 and the text " 1" in group 1; whole numbers are written without
    // decimals.
    EXPECT_EQ(
        entidades.at(4),
        (Lineas{"  0 ",  "TEXT",     "  5 ", " 54",     " 100 ", "AcDbEntity", "  8 ", "NPUNTOS",
                " 100 ", "AcDbText", " 10 ", " 440000", " 20 ",  " 4474000",   " 30 ", "0.0",
                " 40 ",  " 1.5",     "  1 ", " 1",      " 100 ", "AcDbText"}));
}

// Island labels count the point's place among all island points of the parcel and stand where
// the POINT does, both at the coordinates rounded to 3 decimals.
TEST(DxfParcela, IslandLabelsShowPositionsInTheIslandPoints) {
    Parcela parcela = parcelaLocal("A", rectangulo(440000, 4474000, 100, 80));
    anadirIsla(parcela, triangulo(440010, 4474010));
    anadirIsla(parcela,
               {{"4", 440050.5004, 4474050.2496}, {"5", 440060, 4474050}, {"6", 440055, 4474060}});
    const std::vector<Lineas> entidades =
        entidadesDe(textoDxfParcela(conjuntoDe({parcela}), 2, SIN_PLANTILLAS));
    // The parcel ring, its 4 points and 4 labels, the 2 island rings, then the 6 island points and
    // their 6 labels.
    ASSERT_EQ(entidades.size(), 1u + 4 + 4 + 2 + 6 + 6);
    // The fourth island point, the first of the second island, whose coordinates carry a fourth
    // decimal.
    const Lineas& punto = entidades[1 + 4 + 4 + 2 + 3];
    EXPECT_EQ(punto.at(11), " 440050.5");
    EXPECT_EQ(punto.at(13), " 4474050.25");
    const Lineas& rotulo = entidades[1 + 4 + 4 + 2 + 6 + 3];
    EXPECT_EQ(rotulo.at(11), " 440050.5");
    EXPECT_EQ(rotulo.at(13), " 4474050.25");
    // Group 40 carries the height 2, and the text is the place 4 among all the island points.
    EXPECT_EQ(rotulo.at(17), " 2");
    EXPECT_EQ(rotulo.at(19), " 4");
}

TEST(DxfParcela, RecintosAreLabelledWithinEachRecinto) {
    Parcela parcela = parcelaLocal("A", triangulo(440000, 4474000));
    anadirRecinto(parcela, rectangulo(440100, 4474000, 10, 10));
    anadirRecinto(parcela, triangulo(440200, 4474000));
    std::vector<std::string> esperado;
    int h = 50;
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        3");
    anadir(esperado, h, 3, "POINT PUNTOS");
    for (const char* posicion : {" 1", " 2", " 3"}) {
        anadir(esperado, h, 1, std::string("TEXT NPUNTOS") + posicion);
    }
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        4");
    anadir(esperado, h, 1, "LWPOLYLINE PARCELA        3");
    // Both recinto rings come right after the parcel's labels, then all 7 of their points, then
    // labels that count from 1 again in each recinto.
    anadir(esperado, h, 7, "POINT PUNTOS");
    for (const char* posicion : {" 1", " 2", " 3", " 4", " 1", " 2", " 3"}) {
        anadir(esperado, h, 1, std::string("TEXT NPUNTOS") + posicion);
    }
    EXPECT_EQ(resumenes(textoDxfParcela(conjuntoDe({parcela}), 1, SIN_PLANTILLAS)), esperado);
}

TEST(DxfParcela, HeightZeroGivesZeroSizeAndZeroHighTexts) {
    const std::string texto = textoDxfParcela(
        conjuntoDe({parcelaLocal("A", triangulo(440000, 4474000))}), 0, SIN_PLANTILLAS);
    // In the labelled drawing the size line follows the label height: 0 gives " 0".
    EXPECT_EQ(lineasCrLf(texto).front(), " 0");
    for (const Lineas& entidad : entidadesDe(texto)) {
        if (entidad.at(1) == "TEXT") {
            // Index 17 holds the group 40 value, the label height.
            EXPECT_EQ(entidad.at(17), " 0");
        }
    }
}

// Every coordinate goes into the drawing rounded once to 3 decimals (a half to the even
// neighbour, as its digits show it), written as the point files write it: in the POINT, in the
// polyline's vertex and in the label.
TEST(DxfEntidades, CoordinatesAreWrittenWithThreeDecimals) {
    // Values are written with a leading space when non-negative and a minus sign in its place
    // otherwise, with trailing zeros and a leading zero dropped: 0.25 gives " .25", 4474000.9996
    // rounds to 4474001 and shows no decimals, and -0.0004 rounds to zero and loses its sign.
    const struct {
        double valor;
        const char* linea;
    } casos[] = {
        {440000.5, " 440000.5"},
        {4474000.125, " 4474000.125"},
        {440000.12345, " 440000.123"},
        {440985.0125, " 440985.012"},
        {440985.0135, " 440985.014"},
        {440985.01349, " 440985.013"}, // rounded once, not to .0135 and then to .014
        {4474000.9996, " 4474001"},
        {-5.0005, "-5"},
        {0.25, " .25"},
        {-0.0004, " 0"},
        {-44791234.1236, "-44791234.124"},
    };
    const std::size_t n = std::size(casos);
    // Point i takes case i as X and the next one as Y, so that no line can stand for another.
    std::vector<Punto> puntos;
    std::vector<Coordenadas> esperadas;
    for (std::size_t i = 0; i < n; ++i) {
        // With 11 cases the Y of the last point wraps to the first case, so point 11 is
        // (-44791234.1236, 440000.5).
        puntos.push_back({std::to_string(i + 1), casos[i].valor, casos[(i + 1) % n].valor});
        esperadas.push_back({casos[i].linea, casos[(i + 1) % n].linea});
    }
    const ConjuntoParcelas conjunto = conjuntoDe({parcelaLocal("A", puntos)});
    const auto enLaPolilinea = [&](const Lineas& polilinea) {
        // 16 header lines and 4 per vertex: vertex i's X value sits at 16 + 4i + 1 and its Y at 16
        // + 4i + 3.
        ASSERT_EQ(polilinea.size(), 16 + 4 * n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(polilinea[16 + 4 * i + 1], esperadas[i].x) << "vertex " << i + 1;
            EXPECT_EQ(polilinea[16 + 4 * i + 3], esperadas[i].y) << "vertex " << i + 1;
        }
    };

    // POINTs, then the polyline.
    const std::vector<Lineas> todas = entidadesDe(textoDxfTodas(conjunto, SIN_PLANTILLAS));
    // n POINTs with handles from 50, then the polyline.
    ASSERT_EQ(todas.size(), n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(todas[i], lineasPunto(" " + std::to_string(50 + i), esperadas[i]));
    }
    enLaPolilinea(todas[n]);

    // The polyline, POINTs, then labels.
    const std::vector<Lineas> rotuladas = entidadesDe(textoDxfParcela(conjunto, 1, SIN_PLANTILLAS));
    // One ring, n POINTs from handle 51, then n labels.
    ASSERT_EQ(rotuladas.size(), 1 + 2 * n);
    enLaPolilinea(rotuladas[0]);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(rotuladas[1 + i], lineasPunto(" " + std::to_string(51 + i), esperadas[i]));
        const Lineas& rotulo = rotuladas[1 + n + i];
        EXPECT_EQ(rotulo.at(11), esperadas[i].x) << "label " << i + 1;
        EXPECT_EQ(rotulo.at(13), esperadas[i].y) << "label " << i + 1;
        // Each label shows the point's place, counting from 1.
        EXPECT_EQ(rotulo.at(19), " " + std::to_string(i + 1)) << "label " << i + 1;
    }
}

// One DxfTamano case: the rectangle's width and height, the expected size value and the expected
// header line.
struct CasoTamano {
    double ancho;
    double alto;
    double tamano;
    const char* linea;
};

TEST(DxfTamano, SizeValueFromTheTotalAreaAndItsHeaderLine) {
    // (0.8 A - 80) / 30000: 18850 m2 give 0.5, rounded to 0, taken as 1; 93850 give 2.5 and
    // 131350 give 3.5, halves to even.
    const CasoTamano casos[] = {{100, 100, 1, " .2"},   {100, 188.5, 1, " .2"},
                                {100, 938.5, 2, " .5"}, {100, 1313.5, 4, " 1"},
                                {100, 1126, 3, " .8"},  {1000, 1012.6, 27, " 6.8"}};
    for (const CasoTamano& caso : casos) {
        // Two halves of the area, one of them drawn clockwise: each counts positive.
        std::vector<Punto> horario = rectangulo(440000, 4474000, caso.ancho / 2, caso.alto);
        std::reverse(horario.begin(), horario.end());
        const ConjuntoParcelas conjunto =
            conjuntoDe({parcelaLocal("A", rectangulo(450000, 4474000, caso.ancho / 2, caso.alto)),
                        parcelaLocal("B", horario)});
        // The area is printed on failure to tell the cases apart.
        EXPECT_EQ(tamanoDxf(conjunto), caso.tamano) << caso.ancho * caso.alto;
        EXPECT_EQ(lineasCrLf(textoDxfTodas(conjunto, SIN_PLANTILLAS)).front(), caso.linea);
    }
}

// A quarter of the value, rounded to one decimal with halves to even: 27 gives 6.75 and " 6.8",
// 2.5 gives 0.625 and " .6", 1 gives 0.25 and " .2"; values under 1 lose their leading zero, and 0
// is written " 0".
TEST(DxfTamano, HeaderLineIsAQuarterRoundedToOneDecimal) {
    const std::pair<double, const char*> casos[] = {
        {1, " .2"}, {3, " .8"}, {27, " 6.8"}, {0, " 0"}, {1.5, " .4"}, {2.2, " .6"}, {2.5, " .6"}};
    for (const auto& [v, linea] : casos) {
        EXPECT_EQ(lineaTamanoDxf(v), linea) << v;
    }
}

TEST(DxfAltura, TheQuestionOffersTheSizeValue) {
    // The proposed height is the size value as text: a small triangle gives 1, and a 1000 by
    // 1012.6 m rectangle gives 27.
    EXPECT_EQ(alturaPropuestaDxf(conjuntoDe({parcelaLocal("A", triangulo(440000, 4474000))})), "1");
    EXPECT_EQ(alturaPropuestaDxf(
                  conjuntoDe({parcelaLocal("A", rectangulo(440000, 4474000, 1000, 1012.6))})),
              "27");
}

TEST(DxfAltura, OnlyDigitsAndPointsOfTheAnswerCount) {
    // Other characters are dropped before the number is read: "2,5" gives 25 and "1.5 m" gives
    // 1.5; an empty answer gives no value while "m" gives 0, and "1.2.3" stops at 1.2.
    const std::pair<const char*, std::optional<double>> casos[] = {
        {"", std::nullopt}, {"2,5", 25}, {"1.5 m", 1.5}, {"0", 0},
        {"m", 0},           {" 3 ", 3},  {"1.2.3", 1.2}};
    for (const auto& [respuesta, altura] : casos) {
        EXPECT_EQ(alturaRespondidaDxf(respuesta), altura) << respuesta;
    }
}

TEST(DxfAltura, TheLabelledDrawingNeedsThreePoints) {
    std::vector<Punto> puntos = triangulo(440000, 4474000);
    EXPECT_TRUE(parcelaDibujableDxf(conjuntoDe({parcelaLocal("A", puntos)})));
    // With one point removed only two are left, and the parcel is no longer drawable.
    puntos.pop_back();
    const ConjuntoParcelas conjunto = conjuntoDe({parcelaLocal("A", puntos)});
    EXPECT_FALSE(parcelaDibujableDxf(conjunto));
    // Nothing is attempted: a write into a folder that does not exist would say so.
    const std::vector<fs::path> ninguna;
    // No templates and a path in a folder that does not exist: an attempted write would fail with
    // an error warning, so an empty list shows that nothing was tried.
    const ResultadoDxf resultado =
        dxfParcela(conjunto, 1, DestinoDxf{ninguna, "/no-existe-trazalia/finca.txt", "/"});
    EXPECT_FALSE(resultado.hecho);
    EXPECT_TRUE(resultado.avisos.empty());
}

TEST(DxfNombres, TheNameComesFromTheLastFileOpened) {
    // The origin's extension becomes "_N.Dxf" for the whole drawing, and "_" followed by the
    // parcel number with a leading space and ".Dxf" for one parcel, in the origin's folder.
    EXPECT_EQ(nombreDxfTodas("/obra/finca.Rga", "/opt/trazalia/"), "/obra/finca_N.Dxf");
    EXPECT_EQ(nombreDxfParcela("/obra/finca.Rga", "/opt/trazalia/", 3), "/obra/finca_ 3.Dxf");
    EXPECT_EQ(nombreDxfParcela("/obra/finca.dxf", "/opt/trazalia/", 12), "/obra/finca_ 12.Dxf");
    // Characters, not bytes, are dropped.
    EXPECT_EQ(nombreDxfTodas("/obra/año.ñdx", "/opt/trazalia/"), "/obra/año_N.Dxf");
}

TEST(DxfNombres, WithoutAFileOpenedTheDrawingGoesToTheProgramFolder) {
    // An empty origin puts the file in the program folder with the base name P, whether or not the
    // folder ends in a slash.
    EXPECT_EQ(nombreDxfTodas("", "/opt/trazalia/"), "/opt/trazalia/P_N.Dxf");
    EXPECT_EQ(nombreDxfParcela("", "/opt/trazalia", 1), "/opt/trazalia/P_ 1.Dxf");
}

class DxfEnCarpeta : public testing::Test {
protected:
    void SetUp() override {
        // One folder per run and test; programa and share are the two template folders, searched
        // in that order.
        carpeta_ =
            fs::temp_directory_path() /
            ("trazalia-dxf-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_ / "programa");
        fs::create_directories(carpeta_ / "share");
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    void plantilla(const std::string& carpeta, const char* nombre, const std::string& texto) {
        ASSERT_TRUE(escribirFicheroAtomico(carpeta_ / carpeta / nombre, texto));
    }

    // programa first, then share: the order in which templates are searched for.
    std::vector<fs::path> carpetas() const { return {carpeta_ / "programa", carpeta_ / "share"}; }

    fs::path carpeta_;
};

TEST_F(DxfEnCarpeta, TemplatesAreReadItemByItemFromTheFirstFolderHoldingThem) {
    // This template exists in both folders, and programa, searched first, wins; the other two
    // exist only in share, so each template is looked up on its own.
    plantilla("programa", PLANTILLA_DXF_PRINCIPIO, "  0\r\nSECTION\r\n  9\r\n$PDSIZE\r\n 40\r\n");
    plantilla("share", PLANTILLA_DXF_PRINCIPIO, "otra\r\n");
    // This template uses bare LF and holds a blank line; lines are stored trimmed of their
    // padding, and the blank line is dropped.
    plantilla("share", PLANTILLA_DXF_CABECERA, "  0\nCAPA_\xD1U\n\n  2\nENTITIES\n");
    plantilla("share", PLANTILLA_DXF_FIN, "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    std::vector<Aviso> avisos;
    const std::vector<fs::path> lista = carpetas();
    const PlantillasDxf plantillas = leerPlantillasDxf(lista, avisos);
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(plantillas.lineasPrin1, (Lineas{"0", "SECTION", "9", "$PDSIZE", "40"}));
    EXPECT_EQ(plantillas.lineasPrin2, (Lineas{"0", "CAPA_ÑU", "2", "ENTITIES"}));
    EXPECT_EQ(plantillas.lineasFin, (Lineas{"0", "ENDSEC", "0", "EOF"}));

    // Written back in the file's code page, the size line between the first two.
    const std::string texto =
        textoDxfTodas(conjuntoDe({parcelaLocal("A", triangulo(440000, 4474000))}), plantillas);
    const Lineas lineas = lineasCrLf(texto);
    // Template lines go out as stored, trimmed, while the writer's own lines keep their padding,
    // as the "  0 " after ENTITIES shows.
    EXPECT_EQ(Lineas(lineas.begin(), lineas.begin() + 11),
              (Lineas{"0", "SECTION", "9", "$PDSIZE", "40", " .2", "0", "CAPA_\xD1U", "2",
                      "ENTITIES", "  0 "}));
    EXPECT_EQ(Lineas(lineas.end() - 4, lineas.end()), (Lineas{"0", "ENDSEC", "0", "EOF"}));
}

TEST_F(DxfEnCarpeta, AMissingTemplateIsReportedAndLeftOut) {
    plantilla("programa", PLANTILLA_DXF_PRINCIPIO, "  9\r\n$PDSIZE\r\n 40\r\n");
    // A folder with the template's name does not count as the template.
    fs::create_directories(carpeta_ / "share" / PLANTILLA_DXF_FIN); // a folder is no template
    std::vector<Aviso> avisos;
    const std::vector<fs::path> lista = carpetas();
    const PlantillasDxf plantillas = leerPlantillasDxf(lista, avisos);
    // Each absent template gives its own Normal warning, in template order; the first template is
    // found in programa.
    EXPECT_EQ(avisos, (std::vector<Aviso>{
                          {"Error. No se ha encontrado el archivo Prin2dxf.Txt. Fichero incompleto",
                           "", Aviso::Tipo::Normal},
                          {"Error. No se ha encontrado el archivo findxf.Txt. Fichero incompleto",
                           "", Aviso::Tipo::Normal}}));
    const Lineas lineas = lineasCrLf(textoDxfParcela(
        conjuntoDe({parcelaLocal("A", triangulo(440000, 4474000))}), 1, plantillas));
    // Writing still goes on: the first template, the size line, then the entities, and nothing
    // after the last label, since the end template is absent.
    EXPECT_EQ(Lineas(lineas.begin(), lineas.begin() + 6),
              (Lineas{"9", "$PDSIZE", "40", " .2", "  0 ", "LWPOLYLINE"}));
    EXPECT_EQ(lineas.back(), "AcDbText");
}

// Read as items, the shipped templates must still pair every group code with its value, and
// the size value must follow a group code of a real number.
TEST(DxfPlantillasEntregadas, EveryGroupCodeHasItsValue) {
    std::vector<Aviso> avisos;
    const std::vector<fs::path> lista = {SHIPPED};
    const PlantillasDxf plantillas = leerPlantillasDxf(lista, avisos);
    EXPECT_TRUE(avisos.empty());
    // The header as it is written: the first template, the size line for value 1, then the second
    // template.
    Lineas cabecera = plantillas.lineasPrin1;
    cabecera.push_back(lineaTamanoDxf(1));
    cabecera.insert(cabecera.end(), plantillas.lineasPrin2.begin(), plantillas.lineasPrin2.end());
    for (const Lineas& etiquetas : {cabecera, plantillas.lineasFin}) {
        // Items alternate group code and value, so an odd count would shift every pair.
        ASSERT_EQ(etiquetas.size() % 2, 0u);
        for (std::size_t i = 0; i < etiquetas.size(); i += 2) {
            EXPECT_EQ(etiquetas[i].find_first_not_of("0123456789"), std::string::npos)
                << "item " << i << ": " << etiquetas[i];
        }
    }
    ASSERT_GE(plantillas.lineasPrin1.size(), 2u);
    // $PDSIZE followed by group code 40 makes the size line that variable's real-number value.
    EXPECT_EQ(plantillas.lineasPrin1.end()[-2], "$PDSIZE");
    EXPECT_EQ(plantillas.lineasPrin1.back(), "40");
    // The second template ends by opening the ENTITIES section, and the end template first closes
    // that section and then ends the file.
    EXPECT_EQ(Lineas(plantillas.lineasPrin2.end() - 4, plantillas.lineasPrin2.end()),
              (Lineas{"0", "SECTION", "2", "ENTITIES"}));
    EXPECT_EQ(Lineas(plantillas.lineasFin.begin(), plantillas.lineasFin.begin() + 2),
              (Lineas{"0", "ENDSEC"}));
    EXPECT_EQ(Lineas(plantillas.lineasFin.end() - 2, plantillas.lineasFin.end()),
              (Lineas{"0", "EOF"}));
}

TEST_F(DxfEnCarpeta, BothExportsWriteTheirFileAndSaySo) {
    const std::vector<fs::path> lista = {SHIPPED};
    // Parcel 2 is current, so the single-parcel file is named with 2.
    const ConjuntoParcelas conjunto = conjuntoDe({parcelaLocal("A", triangulo(440000, 4474000)),
                                                  parcelaLocal("B", triangulo(440100, 4474000))},
                                                 2);
    const DestinoDxf destino{lista, (carpeta_ / "finca.Rga").string(), carpeta_ / "programa"};
    std::vector<Aviso> ninguno;
    const PlantillasDxf plantillas = leerPlantillasDxf(lista, ninguno);

    const fs::path todas = carpeta_ / "finca_N.Dxf";
    // A file already at the target must be replaced by the new drawing.
    ASSERT_TRUE(escribirFicheroAtomico(todas, "una version anterior"));
    const ResultadoDxf resultadoTodas = dxfTodas(conjunto, destino);
    EXPECT_TRUE(resultadoTodas.hecho);
    EXPECT_EQ(resultadoTodas.ruta, todas.string());
    EXPECT_EQ(resultadoTodas.avisos,
              (std::vector<Aviso>{{MENSAJE_DXF_TODAS + todas.string(), "", Aviso::Tipo::Normal}}));
    // The written file equals the text built with the templates read from the same folder.
    EXPECT_EQ(leerFichero(todas), textoDxfTodas(conjunto, plantillas));

    const fs::path parcela = carpeta_ / "finca_ 2.Dxf";
    const ResultadoDxf resultadoParcela = dxfParcela(conjunto, 2.5, destino);
    EXPECT_TRUE(resultadoParcela.hecho);
    EXPECT_EQ(resultadoParcela.avisos, (std::vector<Aviso>{{MENSAJE_DXF_PARCELA + parcela.string(),
                                                            "", Aviso::Tipo::Normal}}));
    EXPECT_EQ(leerFichero(parcela), textoDxfParcela(conjunto, 2.5, plantillas));

    // With no origin, the drawing goes to the program folder as P_N.Dxf.
    const ResultadoDxf sinOrigen = dxfTodas(conjunto, DestinoDxf{lista, "", carpeta_ / "programa"});
    EXPECT_TRUE(fs::is_regular_file(carpeta_ / "programa" / "P_N.Dxf"));
    EXPECT_EQ(sinOrigen.ruta, (carpeta_ / "programa" / "P_N.Dxf").string());
}

TEST_F(DxfEnCarpeta, AFailedWriteSaysWhyAndKeepsWhatWasThere) {
    const std::vector<fs::path> lista = {SHIPPED};
    const ConjuntoParcelas conjunto = conjuntoDe({parcelaLocal("A", triangulo(440000, 4474000))});
    // A folder standing where the drawing should go makes the write fail, even for root.
    fs::create_directories(carpeta_ / "finca_N.Dxf" / "dentro");
    const ResultadoDxf ocupado =
        dxfTodas(conjunto, DestinoDxf{lista, (carpeta_ / "finca.txt").string(), carpeta_});
    EXPECT_FALSE(ocupado.hecho);
    ASSERT_EQ(ocupado.avisos.size(), 1u);
    // The error names the folder that stands at the target, with type Error.
    EXPECT_EQ(ocupado.avisos[0], (Aviso{"Error. Ya existe una carpeta con el nombre " +
                                            (carpeta_ / "finca_N.Dxf").string(),
                                        "", Aviso::Tipo::Error}));
    EXPECT_TRUE(fs::is_directory(carpeta_ / "finca_N.Dxf" / "dentro"));
    // Only that folder, programa and share remain: the failed write leaves no other entry in
    // carpeta_.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), {}), 3);

    const ResultadoDxf sinCarpeta = dxfParcela(
        conjunto, 1, DestinoDxf{lista, (carpeta_ / "no-existe" / "finca.txt").string(), carpeta_});
    EXPECT_FALSE(sinCarpeta.hecho);
    EXPECT_EQ(sinCarpeta.avisos, (std::vector<Aviso>{{"Error. No existe la carpeta " +
                                                          (carpeta_ / "no-existe").string(),
                                                      "", Aviso::Tipo::Error}}));
}

} // namespace
