/*
 * Tests gmlEdificio, which writes a building or open-air pool parcel as GML. It copies numbered
 * template lines and puts generated lines in place of chosen ones. Every template line names
 * itself: C for the header, A for lines before the outer ring, B for lines after it. The expected
 * output therefore shows which lines were kept, dropped or replaced. generar wraps one parcel in a
 * set and splits the output into CRLF lines, and tramo cuts out the stretch between two lines.
 */
#include "gml/gml_edificio.h"

#include "gml/productor.h"
#include "gml/sistema_referencia.h"
#include "support/parcelas_gml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trazalia {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using V = std::vector<std::string>;

// Tail written for any empty value: the element becomes self-closing and is marked nil.
constexpr const char* NULO = R"( xsi:nil="true" nilReason="other:unpopulated"/>)";

// Templates whose every line names itself, so the output shows which lines were copied.
V numeradas(const std::string& prefijo, int cantidad) {
    V lineas;
    for (int k = 1; k <= cantidad; ++k) {
        lineas.push_back(prefijo + std::to_string(k));
    }
    return lineas;
}

// The default counts of 25 upper and 24 lower lines are the ones the generator uses. Longer
// templates have their extra lines dropped, and shorter ones lose generated lines.
PlantillasEdificio plantillas(int arriba = 25, int abajo = 24) {
    return {numeradas("C", 4), numeradas("A", arriba), numeradas("B", abajo)};
}

// Every building field is filled, so each replaced line carries a value.
DatosEdificio datosCompletos() {
    DatosEdificio datos;
    datos.condicion = "functional";
    datos.fechaComienzo = "2020-03-01";
    datos.fechaFinal = "2021-06-30";
    datos.uso = "1_residential";
    datos.numInmuebles = "3";
    datos.numViviendas = "2";
    datos.numPlantas = "2";
    datos.superficieConstruida = "240";
    datos.precision = "0.2";
    return datos;
}

// A 12 by 10 rectangle named by a cadastral reference, with full building data. Most tests change
// one thing in it.
Parcela edificioCatastral() {
    Parcela parcela =
        prueba::parcelaCatastral("1234501VK4713S", prueba::rectangulo(440005, 4474005, 12, 10));
    parcela.esEdificio = true;
    parcela.edificio = datosCompletos();
    return parcela;
}

// The outer ring of that rectangle as written. It runs counterclockwise from the lower-left
// corner, is closed by repeating the first point, and puts a space before each coordinate.
const std::string ANILLO =
    " 440005 4474005 440017 4474005 440017 4474015 440005 4474015 440005 4474005";

// Every document produced through here is expected to be accepted, so an unexpected refusal fails
// the test at this point.
V lineasDe(const DocumentoGml& documento) {
    EXPECT_EQ(documento.rechazo, "");
    return prueba::lineasCrLf(documento.texto);
}

// Defaults: the standard templates, no peticionario, ETRS89 zone 30 and two decimals.
V generar(const Parcela& parcela, const PlantillasEdificio& usadas = plantillas(),
          const std::string& peticionario = "", const std::string& sistema = "ETRS89 HUSO 30",
          int decimales = 2) {
    ConjuntoParcelas conjunto = prueba::conjuntoDe({parcela});
    conjunto.Peticionario = peticionario;
    return lineasDe(gmlEdificio(conjunto, sistema, OpcionesGml{decimales, true}, usadas));
}

// The lines from the first that equals desde to the first after it that equals hasta.
V tramo(const V& lineas, const std::string& desde, const std::string& hasta) {
    // If hasta never follows desde, the failure is recorded and an empty vector is returned.
    // Callers comparing with ElementsAre then fail too, instead of reading past the end.
    const auto inicio = std::find(lineas.begin(), lineas.end(), desde);
    const auto fin = std::find(inicio, lineas.end(), hasta);
    EXPECT_NE(fin, lineas.end()) << desde << " .. " << hasta;
    return fin == lineas.end() ? V{} : V(inicio, fin + 1);
}

// With no peticionario, C3 is dropped. A4, A7, A8, A14, A15 and A21 become condition, dates, key,
// namespace and surface, and dates get T00:00:00 appended. The posList opening and the ring follow
// A25. B8, B13 to B18 and B20 to B22 become accuracy, use, counts and area, and the collection
// closes after B24.
TEST(GmlEdificio, PutsTheGeneratedLinesInPlaceOfTheTemplateLines) {
    EXPECT_THAT(
        generar(edificioCatastral()),
        ElementsAre(
            "C1", "C2", "C4", "A1", "A2", "A3",
            "<bu-core2d:conditionOfConstruction>functional</bu-core2d:conditionOfConstruction>",
            "A5", "A6", "<bu-core2d:beginning>2020-03-01T00:00:00</bu-core2d:beginning>",
            "<bu-core2d:end>2021-06-30T00:00:00</bu-core2d:end>", "A9", "A10", "A11", "A12", "A13",
            "<base:localId>1234501VK4713S</base:localId>",
            "<base:namespace>ES.SDGC.BU</base:namespace>", "A16", "A17", "A18", "A19", "A20",
            R"(<gml:Surface gml:id="Surface_ES.SDGC.CP.1A" srsName="urn:ogc:def:crs:EPSG::25830">)",
            "A22", "A23", "A24", "A25", R"(<gml:posList srsDimension="2">)", ANILLO, "B1", "B2",
            "B3", "B4", "B5", "B6", "B7",
            R"(<bu-core2d:horizontalGeometryEstimatedAccuracy uom="m">0.2</bu-core2d:horizontalGeometryEstimatedAccuracy>)",
            "B9", "B10", "B11", "B12", "<bu-ext2d:currentUse>1_residential</bu-ext2d:currentUse>",
            "<bu-ext2d:numberOfBuildingUnits>3</bu-ext2d:numberOfBuildingUnits>",
            "<bu-ext2d:numberOfDwellings>2</bu-ext2d:numberOfDwellings>",
            "<bu-ext2d:numberOfFloorsAboveGround>2</bu-ext2d:numberOfFloorsAboveGround>",
            "<bu-ext2d:officialArea>", "<bu-ext2d:OfficialArea>", "B19",
            R"(<bu-ext2d:value uom="m2">240</bu-ext2d:value>)", "</bu-ext2d:OfficialArea>",
            "</bu-ext2d:officialArea>", "B23", "B24", "</gml:FeatureCollection>"));
}

// Islands become interior rings between B3 and B4, and recintos become extra patches between B4
// and B5. An island naming points the parcel lacks and an empty recinto are both left out, so only
// one of each appears.
TEST(GmlEdificio, IslandsCloseTheFirstPatchAndRecintosAddPatches) {
    Parcela parcela = edificioCatastral();
    prueba::anadirIsla(parcela, prueba::rectangulo(440008, 4474008, 2, 2));
    parcela.islas.push_back({9, 12, "FUERA"}); // names points that do not exist
    prueba::anadirRecinto(parcela, prueba::rectangulo(440030, 4474005, 5, 5));
    prueba::anadirRecinto(parcela, {});
    const std::string posList = R"(<gml:posList srsDimension="2">)";
    EXPECT_THAT(
        tramo(generar(parcela), "B3", "B5"),
        ElementsAre("B3", "<gml:interior>", "<gml:LinearRing>",
                    posList + " 440008 4474008 440010 4474008 440010 4474010 440008 4474010 440008 "
                              "4474008</gml:posList>",
                    "</gml:LinearRing>", "</gml:interior>", "B4", "<gml:PolygonPatch>",
                    "<gml:exterior>", "<gml:LinearRing>",
                    posList + " 440030 4474005 440035 4474005 440035 4474010 440030 4474010 440030 "
                              "4474005</gml:posList>",
                    "</gml:LinearRing>", "</gml:exterior>", "</gml:PolygonPatch>", "B5"));
}

// Recintos present in the parcel are ignored while tieneRecintos is FALSO.
TEST(GmlEdificio, RecintosAreWrittenOnlyWhenTheParcelSaysItHasThem) {
    Parcela parcela = edificioCatastral();
    prueba::anadirRecinto(parcela, prueba::rectangulo(440030, 4474005, 5, 5));
    parcela.tieneRecintos = FALSO;
    EXPECT_THAT(tramo(generar(parcela), "B3", "B5"), ElementsAre("B3", "B4", "B5"));
}

// A26, A27, B25 and B26 are never copied: the posList opening directly follows A25, and B24 is the
// last template line before the closing tag.
TEST(GmlEdificio, TemplateLinesBeyondTheirCountAreNotWritten) {
    const V lineas = generar(edificioCatastral(), plantillas(27, 26));
    EXPECT_THAT(lineas, Not(Contains("A26")));
    EXPECT_THAT(lineas, Not(Contains("A27")));
    EXPECT_THAT(lineas, Not(Contains("B25")));
    EXPECT_THAT(lineas, Not(Contains("B26")));
    EXPECT_THAT(tramo(lineas, "A25", R"(<gml:posList srsDimension="2">)"), testing::SizeIs(2));
    EXPECT_EQ(lineas.at(lineas.size() - 2), "B24");
}

// With 20 upper lines, the surface line meant for A21 is lost, though the ring still follows A20.
// With 12 lower lines, everything meant for B13 onward is lost.
TEST(GmlEdificio, AShortTemplateLosesTheGeneratedLinesBeyondItsEnd) {
    const V lineas = generar(edificioCatastral(), plantillas(20, 12));
    EXPECT_THAT(tramo(lineas, "A20", ANILLO),
                ElementsAre("A20", R"(<gml:posList srsDimension="2">)", ANILLO));
    EXPECT_THAT(tramo(lineas, "B11", "</gml:FeatureCollection>"),
                ElementsAre("B11", "B12", "</gml:FeatureCollection>"));
}

// A pool ignores the upper and lower templates. It writes one OtherConstruction after the header
// with a nil lifespan version, the condition, the key and openAirPool. Its polygon has only the
// outer ring, with islands and recintos left out, and the posList opens and closes on the ring's
// line.
TEST(GmlEdificio, APoolIsOneOtherConstructionWithItsOuterRingOnly) {
    Parcela parcela = edificioCatastral();
    parcela.edificio.esPiscina = 1;
    prueba::anadirIsla(parcela, prueba::rectangulo(440008, 4474008, 2, 2));
    prueba::anadirRecinto(parcela, prueba::rectangulo(440030, 4474005, 5, 5));
    const PlantillasEdificio soloCabecera{numeradas("C", 4), {}, {}};
    EXPECT_THAT(
        generar(parcela, soloCabecera),
        ElementsAre(
            "C1", "C2", "C4", "<gml:featureMember>",
            R"(<bu-ext2d:OtherConstruction gml:id="ES.LOCAL.1">)",
            R"(<bu-core2d:beginLifespanVersion xsi:nil="true" nilReason="other:unpopulated"/>)",
            "<bu-core2d:conditionOfConstruction>functional</bu-core2d:conditionOfConstruction>",
            "<bu-core2d:inspireId>", "<base:Identifier>",
            "<base:localId>1234501VK4713S</base:localId>",
            "<base:namespace>ES.SDGC.BU</base:namespace>", "</base:Identifier>",
            "</bu-core2d:inspireId>",
            "<bu-ext2d:constructionNature>openAirPool</bu-ext2d:constructionNature>",
            "<bu-ext2d:geometry>",
            R"(<gml:Polygon gml:id="Polygon_ES.SDGC.CP.1A" srsName="urn:ogc:def:crs:EPSG::25830">)",
            "<gml:exterior>", "<gml:LinearRing>",
            R"(<gml:posList srsDimension="2">)" + ANILLO + "</gml:posList>", "</gml:LinearRing>",
            "</gml:exterior>", "</gml:Polygon>", "</bu-ext2d:geometry>",
            "</bu-ext2d:OtherConstruction>", "</gml:featureMember>", "</gml:FeatureCollection>"));
}

// The building writes a Surface and the pool a Polygon, so both outputs are gathered before
// checking. A catastral parcel uses its reference and the SDGC namespaces. Otherwise
// identificativo and the LOCAL ones are used, with a lowercase surface id.
TEST(GmlEdificio, TheKeyAndItsNamespaceFollowTheNamingOfTheParcel) {
    const struct {
        bool catastral;
        V esperadas;
    } casos[] = {
        {true,
         {"<base:localId>1234501VK4713S</base:localId>",
          "<base:namespace>ES.SDGC.BU</base:namespace>",
          R"(<gml:Surface gml:id="Surface_ES.SDGC.CP.1A" srsName="urn:ogc:def:crs:EPSG::25830">)",
          R"(<gml:Polygon gml:id="Polygon_ES.SDGC.CP.1A" srsName="urn:ogc:def:crs:EPSG::25830">)"}},
        {false,
         {"<base:localId>FINCA1</base:localId>", "<base:namespace>ES.LOCAL.BU</base:namespace>",
          R"(<gml:Surface gml:id="surface_ES.LOCAL.1" srsName="urn:ogc:def:crs:EPSG::25830">)",
          R"(<gml:Polygon gml:id="Polygon_ES.LOCAL.1" srsName="urn:ogc:def:crs:EPSG::25830">)"}},
    };
    for (const auto& caso : casos) {
        Parcela parcela = edificioCatastral();
        parcela.esRefCatastral = caso.catastral;
        parcela.identificativo = "FINCA1";
        V ambos = generar(parcela);
        parcela.edificio.esPiscina = 1;
        const V piscina = generar(parcela);
        ambos.insert(ambos.end(), piscina.begin(), piscina.end());
        for (const std::string& esperada : caso.esperadas) {
            EXPECT_THAT(ambos, Contains(esperada)) << caso.catastral;
        }
    }
}

// Each supported system name must give its own EPSG urn in the surface's srsName.
TEST(GmlEdificio, EachReferenceSystemGivesItsUrn) {
    const struct {
        const char* sistema;
        const char* urn;
    } casos[] = {
        {"ETRS89 HUSO 28", "urn:ogc:def:crs:EPSG::25828"},
        {"ETRS89 HUSO 29", "urn:ogc:def:crs:EPSG::25829"},
        {"ETRS89 HUSO 30", "urn:ogc:def:crs:EPSG::25830"},
        {"ETRS89 HUSO 31", "urn:ogc:def:crs:EPSG::25831"},
        {"REGCAN95 HUSO 27", "urn:ogc:def:crs:EPSG::32627"},
        {"REGCAN95 HUSO 28", "urn:ogc:def:crs:EPSG::32628"},
    };
    for (const auto& caso : casos) {
        EXPECT_THAT(generar(edificioCatastral(), plantillas(), "", caso.sistema),
                    Contains(R"(<gml:Surface gml:id="Surface_ES.SDGC.CP.1A" srsName=")" +
                             std::string(caso.urn) + R"(">)"))
            << caso.sistema;
    }
}

// An unknown, empty or lowercase system name gives no text and the same refusal
// comprobarSistemasGml reports. value_or("?") fails the test if that check finds nothing wrong. A
// parcel without points, or without its reference, is refused too.
TEST(GmlEdificio, RefusesWhatWouldMakeAFileWithoutGeometryOrName) {
    const ConjuntoParcelas conjunto = prueba::conjuntoDe({edificioCatastral()});
    for (const std::string sistema : {"ETRS89 HUSO 32", "", "etrs89 huso 30"}) {
        const DocumentoGml documento = gmlEdificio(conjunto, sistema, OpcionesGml{}, plantillas());
        EXPECT_EQ(documento.texto, "") << sistema;
        EXPECT_EQ(documento.rechazo, comprobarSistemasGml(conjunto, false, sistema).value_or("?"));
    }
    Parcela sinPuntos = edificioCatastral();
    sinPuntos.puntos.clear();
    EXPECT_EQ(
        gmlEdificio(prueba::conjuntoDe({sinPuntos}), "ETRS89 HUSO 30", {}, plantillas()).rechazo,
        "Es necesario cargar un fichero de Puntos o Dxf");
    Parcela sinNombre = edificioCatastral();
    sinNombre.refCatastral.clear();
    EXPECT_NE(
        gmlEdificio(prueba::conjuntoDe({sinNombre}), "ETRS89 HUSO 30", {}, plantillas()).rechazo,
        "");
}

// The peticionario comment takes the place of C3, and with no peticionario C3 is dropped so A1
// follows C4. The name is XML-escaped. Every '-' that is followed by another '-' or ends the name
// gets a space after it: A--B---C- becomes A- -B- - -C- before the closing -->.
TEST(GmlEdificio, ThePeticionarioCommentTakesTheThirdHeaderLine) {
    const std::string inicio = std::string("<!--Geometria en formato GML codigo versionado por "
                                           "CORVANTIA ") +
                               WEB_PRODUCTOR + "  Peticionario: ";
    const struct {
        std::string peticionario;
        V cabecera;
    } casos[] = {
        {"", {"C1", "C2", "C4", "A1"}},
        {"Ana Ruiz", {"C1", "C2", inicio + "Ana Ruiz-->", "C4"}},
        {"Pérez & Hijos <S.L.>", {"C1", "C2", inicio + "Pérez &amp; Hijos &lt;S.L.&gt;-->", "C4"}},
        {"\"Obras\" O'Neill", {"C1", "C2", inicio + "&quot;Obras&quot; O&apos;Neill-->", "C4"}},
        // "--" inside a comment, or a '-' just before its end, would end the file's XML.
        {"A--B---C-", {"C1", "C2", inicio + "A- -B- - -C- -->", "C4"}},
    };
    for (const auto& caso : casos) {
        const V lineas = generar(edificioCatastral(), plantillas(), caso.peticionario);
        EXPECT_EQ(V(lineas.begin(), lineas.begin() + 4), caso.cabecera) << caso.peticionario;
    }
}

// Each case sets one field through a member pointer. Empty values, and an end date or area of only
// spaces, become nil elements. Other values are escaped, and dates get T00:00:00 appended even
// when malformed. The floor count keeps its spaces, while the area loses its inner ones, so 1 235
// becomes 1235.
TEST(GmlEdificio, ValuesAreEscapedAndEmptyOnesWrittenVoid) {
    const struct {
        std::string DatosEdificio::*campo;
        std::string valor;
        std::string linea;
    } casos[] = {
        {&DatosEdificio::condicion, "", std::string("<bu-core2d:conditionOfConstruction") + NULO},
        {&DatosEdificio::condicion, "a&b",
         "<bu-core2d:conditionOfConstruction>a&amp;b</bu-core2d:conditionOfConstruction>"},
        {&DatosEdificio::fechaComienzo, "", std::string("<bu-core2d:beginning") + NULO},
        {&DatosEdificio::fechaComienzo, "2020<",
         "<bu-core2d:beginning>2020&lt;T00:00:00</bu-core2d:beginning>"},
        {&DatosEdificio::fechaFinal, "", std::string("<bu-core2d:end") + NULO},
        {&DatosEdificio::fechaFinal, " \t ", std::string("<bu-core2d:end") + NULO},
        {&DatosEdificio::uso, "", std::string("<bu-ext2d:currentUse") + NULO},
        {&DatosEdificio::uso, "4_commerceAndServices",
         "<bu-ext2d:currentUse>4_commerceAndServices</bu-ext2d:currentUse>"},
        {&DatosEdificio::numInmuebles, "", std::string("<bu-ext2d:numberOfBuildingUnits") + NULO},
        {&DatosEdificio::numViviendas, "", std::string("<bu-ext2d:numberOfDwellings") + NULO},
        {&DatosEdificio::numViviendas, "\"7\"",
         "<bu-ext2d:numberOfDwellings>&quot;7&quot;</bu-ext2d:numberOfDwellings>"},
        {&DatosEdificio::numPlantas, "", std::string("<bu-ext2d:numberOfFloorsAboveGround") + NULO},
        {&DatosEdificio::numPlantas, " 3 ",
         "<bu-ext2d:numberOfFloorsAboveGround> 3 </bu-ext2d:numberOfFloorsAboveGround>"},
        {&DatosEdificio::precision, "",
         std::string(R"(<bu-core2d:horizontalGeometryEstimatedAccuracy uom="m")") + NULO},
        {&DatosEdificio::superficieConstruida, "1 235",
         R"(<bu-ext2d:value uom="m2">1235</bu-ext2d:value>)"},
        {&DatosEdificio::superficieConstruida, "   ",
         std::string(R"(<bu-ext2d:value uom="m2")") + NULO},
        {&DatosEdificio::superficieConstruida, "1>2",
         R"(<bu-ext2d:value uom="m2">1&gt;2</bu-ext2d:value>)"},
    };
    for (const auto& caso : casos) {
        Parcela parcela = edificioCatastral();
        parcela.edificio.*caso.campo = caso.valor;
        EXPECT_THAT(generar(parcela), Contains(caso.linea)) << caso.linea;
    }
}

// An empty built area is replaced by the parcel's computed area rounded to whole metres, ties to
// the even number: 1234.5 gives 1234, 1235.5 gives 1236 and 120.75 gives 121.
TEST(GmlEdificio, WithoutABuiltAreaTheComputedOneIsRoundedToWholeMetres) {
    const struct {
        double superficie;
        const char* valor;
    } casos[] = {{1234.5, "1234"}, {1235.5, "1236"}, {99.4, "99"}, {120.75, "121"}};
    for (const auto& caso : casos) {
        Parcela parcela = edificioCatastral();
        parcela.edificio.superficieConstruida.clear();
        parcela.superficie = caso.superficie;
        EXPECT_THAT(generar(parcela), Contains(R"(<bu-ext2d:value uom="m2">)" +
                                               std::string(caso.valor) + "</bu-ext2d:value>"))
            << caso.superficie;
    }
}

// Coordinates are written with at most the chosen decimals and no trailing zeros. With two
// decimals 360123.456 becomes 360123.46 and 4470001.2 stays as it is; with three every value is
// written in full.
TEST(GmlEdificio, CoordinatesAreRoundedToTheChosenDecimals) {
    Parcela parcela = edificioCatastral();
    parcela.puntos = {
        {"1", 360123.456, 4470001.2}, {"2", 360130.005, 4470001.2}, {"3", 360130.005, 4470010.125}};
    EXPECT_THAT(generar(parcela, plantillas(), "", "ETRS89 HUSO 30", 2),
                Contains(" 360123.46 4470001.2 360130 4470001.2 360130 4470010.12 360123.46 "
                         "4470001.2"));
    EXPECT_THAT(generar(parcela, plantillas(), "", "ETRS89 HUSO 30", 3),
                Contains(" 360123.456 4470001.2 360130.005 4470001.2 360130.005 4470010.125 "
                         "360123.456 4470001.2"));
}

} // namespace
} // namespace trazalia
