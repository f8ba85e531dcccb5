/*
 * Tests the cadastral parcel GML writer. gmlParcelaIndividual writes the current parcel under a
 * reference system chosen by the caller. gmlParcelasGeneral writes every parcel, each under its
 * own system. The tests cover the exact CRLF lines of both envelope forms, how islands and
 * recintos add rings and surfaces, how coordinates and areas are rounded and written, and
 * refusals, which return empty text with a message. A fixed time stamp keeps the WFS root line
 * repeatable, and small helpers split the output into lines and pick out tags.
 */
#include "gml/gml_parcela.h"
#include "gml/posiciones_gml.h"
#include "gml/sistema_referencia.h"
#include "io/fichero_atomico.h"
#include "model/numeros.h"
#include "model/superficie.h"
#include "support/parcelas_gml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>

using namespace trazalia;
using namespace trazalia::prueba;

namespace {

// Fixed time stamp; the WFS root shows it as its timeStamp attribute, so expected lines can spell
// it out.
constexpr MarcaTiempo MARCA{2024, 3, 5, 9, 7, 3};
const std::string SRS_25830 = "urn:ogc:def:crs:EPSG::25830";
// Two decimals, integer area rounding on (see the area test) and the WFS envelope.
const OpcionesGml WFS{2, true, SobreGml::Wfs};

// Writes the current parcel, fails the test if it is refused, and returns the CRLF-separated
// lines. The defaults are the delivery envelope and zone 30.
std::vector<std::string> lineasIndividual(const ConjuntoParcelas& conjunto,
                                          const OpcionesGml& opciones = {},
                                          const std::string& sistema = "ETRS89 HUSO 30") {
    const DocumentoGml documento = gmlParcelaIndividual(conjunto, sistema, opciones, MARCA);
    EXPECT_EQ(documento.rechazo, "");
    return lineasCrLf(documento.texto);
}

// The lines whose text, after their indentation, starts with the given text.
std::vector<std::string> lineasQueEmpiezan(const std::vector<std::string>& lineas,
                                           std::string_view inicio) {
    std::vector<std::string> encontradas;
    std::copy_if(
        lineas.begin(), lineas.end(), std::back_inserter(encontradas),
        [&](const std::string& linea) {
            // Leading spaces are skipped, so callers pass tags without their indentation.
            return std::string_view(linea).substr(linea.find_first_not_of(' ')).starts_with(inicio);
        });
    return encontradas;
}

// Expected posList line: 26 spaces of indentation and a blank before the count. The coordinate
// text given by the caller starts with its own blank.
std::string posList(std::size_t posiciones, const std::string& coordenadas) {
    return std::string(26, ' ') + R"(<gml:posList srsDimension="2" count=" )" +
           std::to_string(posiciones) + R"(">)" + coordenadas + "</gml:posList>";
}

// Local parcel on a 10.5 by 10.25 rectangle from (100, 200), given as four points.
ConjuntoParcelas finca(const std::string& identificativo = "FINCA1") {
    return conjuntoDe({parcelaLocal(identificativo, rectangulo(100, 200, 10.5, 10.25))});
}

} // namespace

TEST(GmlParcela, IndividualFileIsHeaderOneMemberAndFooterInCrLfLines) {
    const DocumentoGml documento =
        gmlParcelaIndividual(finca(), "ETRS89 HUSO 30", OpcionesGml{}, MARCA);
    const std::vector<std::string> lineas = lineasCrLf(documento.texto);
    ASSERT_EQ(lineas.size(), 37u);
    EXPECT_EQ(lineas[0], R"(<?xml version="1.0" encoding="utf-8"?>)"); // no byte-order mark
    EXPECT_EQ(lineas[1], "<!--Parcela Catastral para entregar a la D.G. del Catastro.-->");
    EXPECT_EQ(lineas[2], "<!--Geometria en formato GML instado por CORVANTIA www.corvantia.es-->");
    EXPECT_EQ(
        lineas[3],
        R"(<gml:FeatureCollection gml:id="ES.SDGC.CP" )"
        R"(xmlns:gml="http://www.opengis.net/gml/3.2" )"
        R"(xmlns:gmd="http://www.isotc211.org/2005/gmd" xmlns:ogc="http://www.opengis.net/ogc" )"
        R"(xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(xmlns:cp="http://inspire.ec.europa.eu/schemas/cp/4.0" )"
        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
        R"(xsi:schemaLocation="http://inspire.ec.europa.eu/schemas/cp/4.0 )"
        R"(http://inspire.ec.europa.eu/schemas/cp/4.0/CadastralParcels.xsd">)");
    EXPECT_EQ(lineas[4], "   <gml:featureMember>");
    EXPECT_EQ(lineas[7], R"(         <cp:beginLifespanVersion xsi:nil="true" )"
                         R"(nilReason="other:unpopulated"></cp:beginLifespanVersion>)");
    EXPECT_EQ(lineas[35], "   </gml:featureMember>");
    EXPECT_EQ(lineas[36], "</gml:FeatureCollection>");
}

// The WFS form, for tools that expect the cadastre's download form, differs from the delivery
// form in the envelope lines only: root, member tags, the begin-lifespan reason, the srsNames.
TEST(GmlParcela, BothEnvelopesDifferOnlyInTheirEnvelopeLines) {
    Parcela parcela = parcelaLocal("FINCA1", rectangulo(100, 200, 10.5, 10.25));
    anadirIsla(parcela, rectangulo(102, 202, 1, 1));
    anadirRecinto(parcela, rectangulo(300, 200, 5, 5));
    const ConjuntoParcelas conjunto = conjuntoDe({parcela});
    const auto entrega = lineasIndividual(conjunto);
    const auto wfs = lineasIndividual(conjunto, WFS);
    ASSERT_EQ(entrega.size(), wfs.size());
    std::vector<std::pair<std::string, std::string>> distintas;
    for (std::size_t i = 0; i < wfs.size(); ++i) {
        if (entrega[i] != wfs[i]) {
            distintas.emplace_back(wfs[i], entrega[i]);
        }
    }
    const std::string uri = "http://www.opengis.net/def/crs/EPSG/0/25830";
    const std::string urn = "urn:ogc:def:crs:EPSG::25830";
    const std::string superficie =
        R"(               <gml:Surface gml:id="Surface_ES.LOCAL.CP.FINCA1.)";
    const std::vector<std::pair<std::string, std::string>> esperadas{
        {R"(<FeatureCollection xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
         R"(xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:xlink="http://www.w3.org/1999/xlink" )"
         R"(xmlns:cp="http://inspire.ec.europa.eu/schemas/cp/4.0" )"
         R"(xmlns:gmd="http://www.isotc211.org/2005/gmd" )"
         R"(xsi:schemaLocation="http://www.opengis.net/wfs/2.0 )"
         R"(http://schemas.opengis.net/wfs/2.0/wfs.xsd http://inspire.ec.europa.eu/schemas/cp/4.0 )"
         R"(http://inspire.ec.europa.eu/schemas/cp/4.0/CadastralParcels.xsd" )"
         R"(xmlns="http://www.opengis.net/wfs/2.0" timeStamp="2024-03-05T09:07:03" )"
         R"(numberMatched="1" numberReturned="1">)",
         entrega[3]},
        {"   <member>", "   <gml:featureMember>"},
        {R"(         <cp:beginLifespanVersion xsi:nil="true" nilReason="other: unpopulated">)"
         "</cp:beginLifespanVersion>",
         R"(         <cp:beginLifespanVersion xsi:nil="true" nilReason="other:unpopulated">)"
         "</cp:beginLifespanVersion>"},
        {R"(           <gml:MultiSurface gml:id="MultiSurface_ES.LOCAL.CP.FINCA1" srsName=")" +
             uri + R"(">)",
         R"(           <gml:MultiSurface gml:id="MultiSurface_ES.LOCAL.CP.FINCA1" srsName=")" +
             urn + R"(">)"},
        {superficie + R"(1" srsName=")" + uri + R"(">)",
         superficie + R"(1" srsName=")" + urn + R"(">)"},
        {superficie + R"(2" srsName=")" + uri + R"(">)",
         superficie + R"(2" srsName=")" + urn + R"(">)"},
        {"   </member>", "   </gml:featureMember>"},
        {"</FeatureCollection>", "</gml:FeatureCollection>"}};
    EXPECT_EQ(distintas, esperadas);
}

// 37 base lines, plus 5 per island and 13 per recinto; e.g. 3 islands and 2 recintos give 37 + 15
// + 26 = 78.
TEST(GmlParcela, EachIslandAddsFiveLinesAndEachRecintoThirteen) {
    struct Caso {
        int islas;
        int recintos;
        std::size_t lineas;
    };
    for (const Caso& caso : {Caso{0, 0, 37}, Caso{1, 0, 42}, Caso{2, 0, 47}, Caso{0, 1, 50},
                             Caso{0, 2, 63}, Caso{3, 2, 78}}) {
        Parcela parcela = parcelaLocal("F", rectangulo(0, 0, 100, 100));
        for (int j = 0; j < caso.islas; ++j) {
            // Islands lie inside the 100 by 100 ring; recintos start at x 200, outside it.
            anadirIsla(parcela, rectangulo(10 + 20 * j, 10, 5, 5));
        }
        for (int k = 0; k < caso.recintos; ++k) {
            anadirRecinto(parcela, rectangulo(200 + 20 * k, 0, 10, 10));
        }
        EXPECT_EQ(lineasIndividual(conjuntoDe({parcela})).size(), caso.lineas)
            << caso.islas << " islands, " << caso.recintos << " recintos";
    }
}

TEST(GmlParcela, NameOfTheParcelGivesIdsLocalIdAndNamespace) {
    struct Caso {
        Parcela parcela;
        std::string id;
        std::string espacio;
        std::string clave;
    };
    const std::vector<Punto> anillo = rectangulo(0, 0, 10, 10);
    Parcela ambas = parcelaLocal("FINCA1", anillo);
    // The identifier wins over the reference, so this case takes the local namespace.
    ambas.refCatastral = "1234501VK4713S"; // kept, but the identifier names the parcel
    for (const Caso& caso : {Caso{ambas, "ES.LOCAL.CP.FINCA1", "ES.LOCAL.CP", "FINCA1"},
                             Caso{parcelaCatastral("1234501VK4713S", anillo),
                                  "ES.SDGC.CP.1234501VK4713S", "ES.SDGC.CP", "1234501VK4713S"}}) {
        const auto lineas = lineasIndividual(conjuntoDe({caso.parcela}));
        ASSERT_EQ(lineas.size(), 37u);
        EXPECT_EQ(lineas[5], R"(      <cp:CadastralParcel gml:id=")" + caso.id + R"(">)");
        EXPECT_EQ(lineas[10], R"(           <gml:MultiSurface gml:id="MultiSurface_)" + caso.id +
                                  R"(" srsName=")" + SRS_25830 + R"(">)");
        EXPECT_EQ(lineas[12], R"(               <gml:Surface gml:id="Surface_)" + caso.id +
                                  R"(.1" srsName=")" + SRS_25830 + R"(">)");
        EXPECT_EQ(lineas[28], "             <localId>" + caso.clave + "</localId>");
        EXPECT_EQ(lineas[29], "             <namespace>" + caso.espacio + "</namespace>");
    }
}

TEST(GmlParcela, PosListOfFourPointsIsClosedOnTheFirstWithCountAfterABlank) {
    const auto lineas = lineasIndividual(finca());
    // Four corners are written as five positions, closing on the first, so the count is 5.
    EXPECT_EQ(lineas[17], posList(5, " 100 200 110.5 200 110.5 210.25 100 210.25 100 200"));
}

// One point is written twice because the ring closes on its first point, which is why the expected
// text repeats. Values round half to even, each number is preceded by a blank, a leading zero is
// dropped (".5"), and trailing zeros are removed (4474000.00 gives 4474000).
TEST(GmlParcela, CoordinatesAreRoundedToTheChosenDecimalsAndWrittenShortest) {
    struct Caso {
        const char* x;
        const char* y;
        int decimales;
        const char* posiciones;
    };
    for (const Caso& caso : {
             Caso{"360123.456", "4470001.2", 2, " 360123.46 4470001.2"},
             Caso{"360123.456", "4470001.2", 3, " 360123.456 4470001.2"},
             Caso{"100.125", "100.375", 2, " 100.12 100.38"}, // halves to even
             Caso{"440985.0125", "7", 3, " 440985.012 7"},
             Caso{"-5.5", "0.5", 2, " -5.5 .5"}, // a blank before the sign too
             Caso{" 440 985.5", "4474000.00", 2, " 440985.5 4474000"},
             Caso{"abc", "1,5", 2, " 0 1"}, // as valorNumerico reads them
         }) {
        std::string texto = "<";
        const std::vector<Punto> punto{{"1", valorNumerico(caso.x), valorNumerico(caso.y)}};
        anadirPosicionesGml(texto, punto, caso.decimales);
        EXPECT_EQ(texto, std::string("<") + caso.posiciones + caso.posiciones)
            << caso.x << " " << caso.y << " to " << caso.decimales;
    }
}

// Coordinates are written without formatting a double; the text must still be textoNumero's.
TEST(GmlParcela, CoordinateTextIsTextoNumeroOfTheRoundedValueWithoutItsBlank) {
    // Fixed edge values: signed zero, halves at several scales, values just below 1e12, and large
    // magnitudes.
    std::vector<std::string> entradas{"0",
                                      "-0",
                                      "0.0005",
                                      "0.0015",
                                      "0.001",
                                      "-0.001",
                                      "0.5",
                                      "-0.5",
                                      "100.125",
                                      "-2.675",
                                      "1e12",
                                      "-1e12",
                                      "999999999999.9995",
                                      "999999999999.999",
                                      "1e14",
                                      "1e15",
                                      "1e16",
                                      "1.5e300",
                                      "4474001.375"};
    // Seed 7 keeps the 40000 random inputs repeatable: powers of ten from 1e-4 to 1e16, and
    // three-decimal values within plus or minus five million.
    std::mt19937_64 azar(7);
    std::uniform_real_distribution<double> exponente(-4, 16);
    std::uniform_int_distribution<std::int64_t> milesimas(-5'000'000'000, 5'000'000'000);
    for (int i = 0; i < 20000; ++i) {
        char texto[32];
        *std::to_chars(texto, texto + sizeof texto - 1, std::pow(10.0, exponente(azar))).ptr = '\0';
        entradas.emplace_back(texto);
        const std::int64_t n = milesimas(azar); // a coordinate as the readers store it
        // The sign is written separately because the integer part loses it when it is zero; e.g. n
        // = -5 gives "-0.005" and n = 1234 gives "1.234".
        std::snprintf(texto, sizeof texto, "%s%lld.%03lld", n < 0 ? "-" : "",
                      static_cast<long long>(std::abs(n) / 1000),
                      static_cast<long long>(std::abs(n) % 1000));
        entradas.emplace_back(texto);
    }
    for (const std::string& entrada : entradas) {
        for (int decimales = 0; decimales <= 4; ++decimales) {
            const std::string referencia =
                textoNumero(redondear(valorNumerico(entrada), decimales));
            std::string texto;
            anadirCoordenadaGml(texto, valorNumerico(entrada), decimales);
            // The reference may start with a blank that the coordinate writer does not produce, so
            // that blank is removed before comparing. ASSERT stops at the first mismatch instead
            // of flooding the output.
            ASSERT_EQ(texto, referencia.substr(referencia.front() == ' ' ? 1 : 0))
                << entrada << " to " << decimales;
        }
    }
}

TEST(GmlParcela, IslandRingIsItsStretchClosedOnItsFirstPointAndBrokenRangesAreLeftOut) {
    Parcela parcela = parcelaLocal("F", rectangulo(0, 0, 100, 100));
    anadirIsla(parcela, rectangulo(10, 10, 5, 5));
    anadirIsla(parcela, {{"5", 50, 50}, {"6", 60, 50}, {"7", 60, 60}});
    // Islands are ranges {first, last, name} of 1-based positions into the stored points. The four
    // ranges below are invalid and must produce no ring.
    parcela.islas.push_back({1, 99, "FUERA"});   // beyond the stored points
    parcela.islas.push_back({0, 3, "CERO"});     // positions count from 1
    parcela.islas.push_back({3, 2, "VACIA"});    // empty stretch
    parcela.islas.push_back({1.5f, 3, "MEDIA"}); // not a whole number
    const auto posLists =
        lineasQueEmpiezan(lineasIndividual(conjuntoDe({parcela})), "<gml:posList");
    // Three posLists are expected: the outer ring and the two valid islands. The three-point
    // island closes into four positions.
    ASSERT_EQ(posLists.size(), 3u);
    EXPECT_EQ(posLists[1], posList(5, " 10 10 15 10 15 15 10 15 10 10"));
    EXPECT_EQ(posLists[2], posList(4, " 50 50 60 50 60 60 50 50"));
}

// A nonzero superficieFijada is written as given. Otherwise the computed area is rounded, half to
// even, to an integer (1234.5 gives 1234, 1235.5 gives 1236) or to two decimals. A float keeps
// about 7 significant digits, so 1234567.89f prints as 1234568. A negative computed area is
// written as is.
TEST(GmlParcela, AreaValueIsTheDeclaredAreaElseTheComputedOneRounded) {
    struct Caso {
        double superficie;
        float fijada;
        bool redondeoEntero;
        const char* area;
    };
    for (const Caso& caso : {
             Caso{1234.5, 0, true, "1234"}, // halves to even
             Caso{1234.5, 0, false, "1234.5"}, Caso{1235.5, 0, true, "1236"},
             Caso{1234.567, 0, false, "1234.57"}, Caso{1234.5, 1500, true, "1500"},
             Caso{1234.5, 1500, false, "1500"}, Caso{1234.5, 1234.567f, true, "1234.567"},
             Caso{1234.5, 1234567.89f, false, "1234568"},        // single precision: 7 digits
             Caso{0.5, 0, false, ".5"}, Caso{-5, 0, true, "-5"}, // islands larger than the ring
         }) {
        ConjuntoParcelas conjunto = finca();
        conjunto.actual().superficie = caso.superficie;
        conjunto.actual().superficieFijada = caso.fijada;
        const auto lineas = lineasIndividual(conjunto, OpcionesGml{2, caso.redondeoEntero});
        EXPECT_EQ(lineas[6], std::string(R"(         <cp:areaValue uom="m2">)") + caso.area +
                                 "</cp:areaValue>")
            << caso.superficie << " declared " << caso.fijada;
    }
}

TEST(GmlParcela, RecintoSurfacesFollowTheMainOneNumberedFromTwo) {
    Parcela parcela = parcelaCatastral("1234501VK4713S", rectangulo(0, 0, 10, 10));
    anadirRecinto(parcela, rectangulo(20, 0, 5, 5));
    anadirRecinto(parcela, {{"1", 40, 0}, {"2", 45, 0}, {"3", 45, 5}});
    const auto lineas = lineasIndividual(conjuntoDe({parcela}));
    // The main surface is .1 and recintos follow as .2 and .3. The three-point recinto closes into
    // four positions, and without islands there is no gml:interior line.
    const auto superficies = lineasQueEmpiezan(lineas, "<gml:Surface ");
    ASSERT_EQ(superficies.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(superficies[k], R"(               <gml:Surface gml:id="Surface_ES.SDGC.CP.)"
                                  R"(1234501VK4713S.)" +
                                      std::to_string(k + 1) + R"(" srsName=")" + SRS_25830 +
                                      R"(">)");
    }
    EXPECT_EQ(lineasQueEmpiezan(lineas, "<gml:posList").back(), posList(4, " 40 0 45 0 45 5 40 0"));
    EXPECT_EQ(lineasQueEmpiezan(lineas, "<gml:interior>").size(), 0u);
}

TEST(GmlParcela, RecintosAreWrittenOnlyWhenFlaggedAndEmptyOnesKeepTheOthersNumbers) {
    Parcela parcela = parcelaLocal("F", rectangulo(0, 0, 10, 10));
    // The empty recinto takes number 2 but writes no surface, so the next recinto keeps number 3.
    anadirRecinto(parcela, {});
    anadirRecinto(parcela, rectangulo(20, 0, 5, 5));
    auto ids = [](const Parcela& p) {
        std::vector<std::string> finales;
        for (const std::string& linea :
             lineasQueEmpiezan(lineasIndividual(conjuntoDe({p})), "<gml:Surface ")) {
            // Takes the single character after "F.", which is enough for ids below 10.
            finales.push_back(linea.substr(linea.find("F.") + 2, 1));
        }
        return finales;
    };
    EXPECT_EQ(ids(parcela), (std::vector<std::string>{"1", "3"}));
    parcela.tieneRecintos = FALSO;
    EXPECT_EQ(ids(parcela), (std::vector<std::string>{"1"}));
}

TEST(GmlParcela, ReferenceSystemGivesTheEpsgUriOnEveryGeometry) {
    struct Caso {
        const char* sistema;
        int epsg;
    };
    for (const Caso& caso : {Caso{"ETRS89 HUSO 28", 25828}, Caso{"ETRS89 HUSO 29", 25829},
                             Caso{"ETRS89 HUSO 30", 25830}, Caso{"ETRS89 HUSO 31", 25831},
                             Caso{"REGCAN95 HUSO 27", 32627}, Caso{"REGCAN95 HUSO 28", 32628}}) {
        EXPECT_EQ(codigoEpsg(caso.sistema), caso.epsg);
        // The parcel holds zone 30, but the individual file uses the system passed in, so every
        // case expects its own code on the three geometries.
        Parcela parcela = parcelaLocal("F", rectangulo(0, 0, 10, 10), "ETRS89 HUSO 30");
        anadirRecinto(parcela, rectangulo(20, 0, 5, 5));
        const auto lineas = lineasIndividual(conjuntoDe({parcela}), {}, caso.sistema);
        const std::string srs =
            R"(srsName="urn:ogc:def:crs:EPSG::)" + std::to_string(caso.epsg) + "\"";
        const auto conSrs = std::count_if(lineas.begin(), lineas.end(), [&](const auto& l) {
            return l.find(srs) != std::string::npos;
        });
        EXPECT_EQ(conSrs, 3) << caso.sistema; // the MultiSurface and both surfaces
    }
    // Matching is exact: an empty name, an unlisted zone, a different letter case or a trailing
    // blank all give no code.
    for (const char* ajeno : {"", "ETRS89 HUSO 32", "etrs89 huso 30", "ETRS89 HUSO 30 "}) {
        EXPECT_EQ(codigoEpsg(ajeno), std::nullopt) << '"' << ajeno << '"';
    }
}

TEST(GmlParcela, UnknownReferenceSystemIsRefusedInsteadOfWritingNoGeometry) {
    const DocumentoGml individual =
        gmlParcelaIndividual(finca(), "ED50 HUSO 30", OpcionesGml{}, MARCA);
    EXPECT_EQ(individual.texto, "");
    // The parcel number in the message counts from 1.
    EXPECT_EQ(individual.rechazo,
              "La parcela 1 tiene un sistema de referencia que el GML no admite: \"ED50 HUSO 30\"");

    ConjuntoParcelas conjunto = conjuntoDe(
        {parcelaLocal("A", rectangulo(0, 0, 1, 1)), parcelaLocal("B", rectangulo(0, 0, 1, 1), "")});
    // The general file reads each parcel's own system, so parcel B's empty system refuses the
    // whole file with a different message.
    const DocumentoGml general = gmlParcelasGeneral(conjunto, OpcionesGml{}, MARCA);
    EXPECT_EQ(general.texto, "");
    EXPECT_EQ(general.rechazo, "La parcela 2 no tiene sistema de referencia");
    // The individual file goes by the system shown, whatever the parcel holds.
    EXPECT_EQ(gmlParcelaIndividual(conjunto, "ETRS89 HUSO 31", {}, MARCA).rechazo, "");
}

TEST(GmlParcela, ParcelWithoutPointsIsRefused) {
    ConjuntoParcelas conjunto =
        conjuntoDe({parcelaLocal("A", rectangulo(0, 0, 1, 1)), parcelaLocal("B", {})}, 2);
    const std::string mensaje = "Es necesario cargar un fichero de Puntos o Dxf";
    EXPECT_EQ(gmlParcelaIndividual(conjunto, "ETRS89 HUSO 30", {}, MARCA).rechazo, mensaje);
    EXPECT_EQ(gmlParcelasGeneral(conjunto, {}, MARCA).rechazo, mensaje);
    conjunto.ponerParcelaActual(1);
    EXPECT_EQ(gmlParcelaIndividual(conjunto, "ETRS89 HUSO 30", {}, MARCA).rechazo, "");
}

TEST(GmlParcela, IslandAndRecintoFileMatchesTheGoldenFileByteForByte) {
    Parcela parcela = parcelaCatastral("1234501VK4713S", {{"1", 440985.125, 4474001.375},
                                                          {"2", 441035.1, 4474001.375},
                                                          {"3", 441035.1, 4474051.456},
                                                          {"4", 440985.125, 4474051.456}});
    anadirIsla(parcela, {{"1", 440995, 4474011},
                         {"2", 441005, 4474011},
                         {"3", 441005.005, 4474021},
                         {"4", 440995, 4474021}});
    anadirRecinto(parcela,
                  {{"1", 441100, 4474000}, {"2", 441120.5, 4474000}, {"3", 441110, 4474020}});
    ConjuntoParcelas conjunto = conjuntoDe({parcela});
    // The area must be calculated first; the golden files hold the computed area value.
    ASSERT_EQ(calcularSuperficie(conjunto, true), ResultadoSuperficie::Calculada);

    for (const auto& [sobre, nombre] : {std::pair{SobreGml::Entrega, "parcela_isla_recinto.gml"},
                                        std::pair{SobreGml::Wfs, "parcela_isla_recinto_wfs.gml"}}) {
        SCOPED_TRACE(nombre);
        const DocumentoGml documento =
            gmlParcelaIndividual(conjunto, "ETRS89 HUSO 30", OpcionesGml{2, true, sobre}, MARCA);
        const auto dorado = leerFichero(std::string(TRAZALIA_FIXTURES "/gml/") + nombre);
        ASSERT_TRUE(dorado);
        const auto esperadas = lineasCrLf(*dorado);
        const auto escritas = lineasCrLf(documento.texto);
        // Line by line first, so a mismatch reports its line number. The count and the whole text
        // are then checked, which also compares the line separators.
        for (std::size_t i = 0; i < std::min(esperadas.size(), escritas.size()); ++i) {
            EXPECT_EQ(escritas[i], esperadas[i]) << "line " << i + 1;
        }
        EXPECT_EQ(escritas.size(), esperadas.size());
        EXPECT_TRUE(documento.texto == *dorado);
    }
}

TEST(GmlParcelasGeneral, WritesEveryParcelInOrderWithItsOwnSystem) {
    Parcela edificio = parcelaLocal("FINCA2", rectangulo(0, 0, 10, 10), "ETRS89 HUSO 29");
    edificio.esEdificio = true;
    ConjuntoParcelas conjunto =
        conjuntoDe({parcelaCatastral("1234501VK4713S", rectangulo(0, 0, 10, 10)), edificio,
                    parcelaLocal("FINCA3", rectangulo(0, 0, 10, 10), "REGCAN95 HUSO 28")},
                   2);
    const DocumentoGml documento = gmlParcelasGeneral(conjunto, OpcionesGml{}, MARCA);
    const auto lineas = lineasCrLf(documento.texto);
    // Each parcel takes 32 lines between the 4 header lines and the 1 footer line; the individual
    // file is the same with one parcel (4 + 32 + 1 = 37). The building flag does not leave the
    // parcel out.
    ASSERT_EQ(lineas.size(), 4u + 3 * 32 + 1);
    EXPECT_EQ(lineasQueEmpiezan(lineas, "<gml:featureMember>").size(), 3u);
    EXPECT_EQ(lineasQueEmpiezan(lineas, "<cp:CadastralParcel"),
              (std::vector<std::string>{
                  R"(      <cp:CadastralParcel gml:id="ES.SDGC.CP.1234501VK4713S">)",
                  R"(      <cp:CadastralParcel gml:id="ES.LOCAL.CP.FINCA2">)",
                  R"(      <cp:CadastralParcel gml:id="ES.LOCAL.CP.FINCA3">)"}));
    const auto multi = lineasQueEmpiezan(lineas, "<gml:MultiSurface");
    ASSERT_EQ(multi.size(), 3u);
    EXPECT_TRUE(multi[0].ends_with("EPSG::25830\">"));
    EXPECT_TRUE(multi[1].ends_with("EPSG::25829\">"));
    EXPECT_TRUE(multi[2].ends_with("EPSG::32628\">"));
    EXPECT_EQ(lineas.back(), "</gml:FeatureCollection>");

    const auto comoWfs = lineasCrLf(gmlParcelasGeneral(conjunto, WFS, MARCA).texto);
    // In the WFS form both numberMatched and numberReturned count all 3 parcels.
    EXPECT_TRUE(comoWfs[3].ends_with(R"(timeStamp="2024-03-05T09:07:03" numberMatched="3" )"
                                     R"(numberReturned="3">)"));
}

TEST(GmlParcelasGeneral, ComputesEveryAreaAnewAndOnlyReadsTheDocument) {
    Parcela conIsla = parcelaLocal("B", rectangulo(0, 0, 30, 30));
    anadirIsla(conIsla, rectangulo(5, 5, 5, 4));
    // 10.005 is 10.00 with 2 decimals (halves to even) and stays 10.005 with 3.
    Parcela mitad =
        parcelaLocal("C", {{"1", 0, 0}, {"2", 10.005, 0}, {"3", 10.005, 100}, {"4", 0, 100}});
    struct Caso {
        int decimales;
        std::vector<std::string> areas;
    };
    // Expected areas: A is 10 by 20, so 200. B is 880. C is 10.00 by 100 = 1000 with 2 decimals,
    // and 10.005 by 100 = 1000.5 with 3.
    for (const Caso& caso : {Caso{2, {"200", "880", "1000"}}, Caso{3, {"200", "880", "1000.5"}}}) {
        ConjuntoParcelas conjunto =
            conjuntoDe({parcelaLocal("A", rectangulo(0, 0, 10, 20)), conIsla, mitad}, 2);
        // The stale island areas are ignored. The checks below show the set is only read: the
        // current parcel, parcel 1's stored area and the island areas are all unchanged.
        conjunto.superficiesIslas.fill(7); // stale, as the area of every parcel
        const DocumentoGml documento =
            gmlParcelasGeneral(conjunto, OpcionesGml{caso.decimales, false}, MARCA);
        std::vector<std::string> areas;
        for (const std::string& linea :
             lineasQueEmpiezan(lineasCrLf(documento.texto), "<cp:areaValue")) {
            const auto inicio = linea.find('>') + 1;
            areas.push_back(linea.substr(inicio, linea.find('<', inicio) - inicio));
        }
        EXPECT_EQ(areas, caso.areas) << caso.decimales << " decimals";
        EXPECT_EQ(conjunto.parcelaActual(), 2);
        EXPECT_EQ(conjunto.parcela(1).superficie, 0);
        EXPECT_EQ(conjunto.superficiesIslas[1], 7);
    }
}

TEST(GmlParcelasGeneral, RefusalLeavesTheDocumentUnchanged) {
    ConjuntoParcelas conjunto = conjuntoDe({parcelaLocal("A", rectangulo(0, 0, 10, 20)),
                                            parcelaLocal("B C", rectangulo(0, 0, 10, 20))});
    const ConjuntoParcelas antes = conjunto;
    const DocumentoGml documento = gmlParcelasGeneral(conjunto, OpcionesGml{}, MARCA);
    EXPECT_EQ(documento.texto, "");
    EXPECT_NE(documento.rechazo, "");
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(conjunto.parcela(i), antes.parcela(i));
    }
}
