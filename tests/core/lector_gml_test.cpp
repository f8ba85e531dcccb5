/*
 * Checks that GML parcel files, from fixture files or from strings built here, become parcels of a
 * ConjuntoParcelas with their reference or identifier, reference system, points, islands and
 * recintos. The string helpers nest: coleccion wraps featureMember, which wraps parcelaGml, which
 * wraps superficie, which wraps anillo. So each case changes one piece of otherwise valid GML.
 * Refused contents must give exactly one warning and leave the document equal to a fresh
 * documentoPrevio. Further tests cover appending, the declared-area notice, the srsName parser and
 * the general import entry, which refuses GML when loading in mix mode or reading islands.
 */
#include "gml/lector_gml.h"
#include "gml/srs_name.h"
#include "import/importacion.h"
#include "support/lectura_puntos.h"
#include "support/parcelas_gml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trazalia {
namespace {

using testing::HasSubstr;

// Every fixture-based read joins a file name to this folder, the gml/leer part under the fixture
// root given by TRAZALIA_FIXTURES.
const std::filesystem::path FIXTURES = std::filesystem::path(TRAZALIA_FIXTURES) / "gml" / "leer";

// A document that already holds two parcels, so that a refused read shows it stayed.
ConjuntoParcelas documentoPrevio() {
    // Built anew on each call, so a second call serves as the untouched original that a refused
    // read is compared against.
    return prueba::conjuntoDe(
        {prueba::parcelaCatastral("1111111AA1111A", prueba::rectangulo(441000, 4474000, 10, 10)),
         prueba::parcelaLocal("PREVIA", prueba::rectangulo(441100, 4474000, 10, 10))},
        2);
}

// Counts are asserted first so that the loop's 1-based indices exist in both sets; the current
// parcel and each parcel must also match.
void esperarMismo(const ConjuntoParcelas& a, const ConjuntoParcelas& b) {
    ASSERT_EQ(a.numParcelas(), b.numParcelas());
    EXPECT_EQ(a.parcelaActual(), b.parcelaActual());
    for (int i = 1; i <= a.numParcelas(); ++i)
        EXPECT_TRUE(a.parcela(i) == b.parcela(i)) << "parcela " << i;
}

// Expected outcome of one fixture file: nombres and puntos hold one entry per parcel in file
// order, while islas and recintos are checked only on the current parcel, which the test requires
// to be the last.
struct Fixture {
    const char* fichero;
    std::vector<std::string> nombres; // reference, or identifier, of each parcel
    bool esRefCatastral;
    const char* sistema;
    std::vector<std::size_t> puntos; // of each parcel
    std::size_t islas;               // of the last parcel
    std::size_t recintos;            // of the last parcel
    // Only the building fixture sets this, so the other cases can leave it out.
    bool edificio = false;
};

class FixturesGml : public testing::TestWithParam<Fixture> {};

TEST_P(FixturesGml, SeLeeCadaParcelaConSuNombreYSistema) {
    const Fixture caso = GetParam();
    ConjuntoParcelas conjunto;
    // Emptied first so that the counts checked below are those of the file alone.
    conjunto.vaciarConjunto();
    const ResultadoParcelasGml resultado =
        leerGmlParcelas(conjunto, FIXTURES / caso.fichero, false);
    // The first warning is shown only when there is one, so an empty list is never indexed.
    ASSERT_TRUE(resultado.leido) << (resultado.avisos.empty() ? "" : resultado.avisos[0].texto);
    ASSERT_EQ(conjunto.numParcelas(), static_cast<int>(caso.nombres.size()));
    EXPECT_EQ(conjunto.parcelaActual(), conjunto.numParcelas());
    // dibujarTodo is optional; after a replacing read it holds true when more than one parcel came
    // in, so a single parcel gives false.
    EXPECT_EQ(resultado.dibujarTodo, conjunto.numParcelas() > 1);
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        const Parcela& parcela = conjunto.parcela(i);
        SCOPED_TRACE("parcela " + std::to_string(i));
        EXPECT_EQ(parcela.esRefCatastral, caso.esRefCatastral);
        // i - 1 turns the 1-based parcel index into the vector index.
        EXPECT_EQ(conjunto.etiquetaParcela(i), caso.nombres[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(parcela.sistemaReferencia, caso.sistema);
        EXPECT_EQ(parcela.puntos.size(), caso.puntos[static_cast<std::size_t>(i - 1)]);
        // Each parcel's first point carries number 1.
        EXPECT_EQ(parcela.puntos.front().numero, "1");
        EXPECT_EQ(parcela.esEdificio, caso.edificio);
    }
    // These belong to the current parcel, which the check above makes the last one.
    EXPECT_EQ(conjunto.actual().islas.size(), caso.islas);
    EXPECT_EQ(conjunto.actual().recintos.size(), caso.recintos);
}

// One parcel in zone 30, a block of three in zone 29, a hole plus a second surface that give one
// island and one recinto, a Latin-1 file with a non-cadastral identifier, a delivery file in zone
// 31, and a building.
INSTANTIATE_TEST_SUITE_P(
    DescargasYEntregas, FixturesGml,
    testing::Values(
        Fixture{"wfs_una_parcela.gml", {"2938101VK4723H"}, true, "ETRS89 HUSO 30", {4}, 0, 0},
        Fixture{"wfs_manzana.gml",
                {"2938101VK4723H", "2938102VK4723H", "2938103VK4723H"},
                true,
                "ETRS89 HUSO 29",
                {4, 4, 4},
                0,
                0},
        Fixture{
            "wfs_hueco_dos_superficies.gml", {"1234501VK4713S"}, true, "ETRS89 HUSO 30", {4}, 1, 1},
        Fixture{"wfs_iso88591.gml", {"FINCA-ÑORA"}, false, "ETRS89 HUSO 30", {4}, 0, 0},
        Fixture{"cp30_entrega.gml", {"PARCELA-A"}, false, "ETRS89 HUSO 31", {4}, 0, 0},
        Fixture{"edificio_sede.gml", {"2938101VK4723H"}, true, "ETRS89 HUSO 30", {4}, 0, 0, true}),
    [](const auto& info) {
        // GoogleTest parameter names may hold only letters and digits, so the file stem loses its
        // underscores: wfs_una_parcela.gml gives wfsunaparcela.
        std::string nombre = std::filesystem::path(info.param.fichero).stem().string();
        std::erase_if(nombre, [](char c) { return c == '_'; });
        return nombre;
    });

TEST(LectorGml, UnHuecoYUnaSegundaSuperficieSonIslaYRecinto) {
    ConjuntoParcelas conjunto;
    ASSERT_TRUE(leerGmlParcelas(conjunto, FIXTURES / "wfs_hueco_dos_superficies.gml", false).leido);
    const Parcela& parcela = conjunto.parcela(1);
    // The outer ring keeps four points, the last at (441000, 4474050).
    EXPECT_EQ(parcela.puntos.back(), (Punto{"4", 441000, 4474050}));
    // The hole becomes one island spanning puntosIslas positions 1 to 4, with an empty reference.
    EXPECT_EQ(parcela.islas, (std::vector<Isla>{{1, 4, ""}}));
    EXPECT_EQ(parcela.puntosIslas.front(), (Punto{"1", 441010, 4474010}));
    EXPECT_EQ(parcela.tieneRecintos, VERDADERO);
    // The second surface, a triangle, becomes a recinto of three points numbered 1 to 3.
    EXPECT_EQ(parcela.recintos[0].puntos,
              (std::vector<Punto>{
                  {"1", 441100, 4474000}, {"2", 441120, 4474000}, {"3", 441110, 4474020}}));
}

// Only X and Y of each position reach the points, and the ring's closing copy of its first point
// is not kept, leaving the four corners of a 40 by 30 rectangle.
TEST(LectorGml, LasAlturasSeDejanYElCierreSeQuita) {
    ConjuntoParcelas conjunto;
    ASSERT_TRUE(leerGmlParcelas(conjunto, FIXTURES / "cp30_entrega.gml", false).leido);
    EXPECT_EQ(conjunto.parcela(1).puntos, (std::vector<Punto>{{"1", 400000, 4600000},
                                                              {"2", 400040, 4600000},
                                                              {"3", 400040, 4600030},
                                                              {"4", 400000, 4600030}}));
}

// Building fields come in as their text. Whatever the document has no place for is listed in one
// warning of Informacion type, and the read still succeeds.
TEST(LectorGml, UnEdificioDeLaSedeDaSusDatosYDiceLoQueNoCabe) {
    ConjuntoParcelas conjunto;
    const ResultadoParcelasGml resultado =
        leerGmlParcelas(conjunto, FIXTURES / "edificio_sede.gml", false);
    ASSERT_TRUE(resultado.leido);
    DatosEdificio esperado;
    esperado.condicion = "functional";
    esperado.fechaComienzo = "1985-01-01";
    esperado.fechaFinal = "1985-01-01";
    esperado.uso = "1_residential";
    esperado.numInmuebles = "4";
    esperado.numViviendas = "3";
    esperado.superficieConstruida = "640";
    esperado.precision = "0.1";
    EXPECT_EQ(conjunto.parcela(1).edificio, esperado);
    ASSERT_EQ(resultado.avisos.size(), 1u);
    EXPECT_EQ(resultado.avisos[0].tipo, Aviso::Tipo::Informacion);
    EXPECT_EQ(resultado.avisos[0].texto,
              "El GML tiene lo que el documento no puede guardar, y no se ha leído:\n"
              "- 2 partes de edificio (BuildingPart)\n"
              "- una segunda huella del edificio de la parcela 1");
}

// Builds one bare CadastralParcel, with no collection around it, declaring area in m2 and a
// MultiSurface in srs. The defaults, 100 and EPSG:25830, match CUADRADO, so a plain case raises no
// area notice.
std::string parcelaGml(const std::string& geometria, const std::string& area = "100",
                       const std::string& srs = "EPSG:25830") {
    return R"(<cp:CadastralParcel xmlns:cp="http://inspire.ec.europa.eu/schemas/cp/4.0" )"
           R"(xmlns:gml="http://www.opengis.net/gml/3.2"><cp:areaValue uom="m2">)" +
           area + R"(</cp:areaValue><cp:geometry><gml:MultiSurface srsName=")" + srs + R"(">)" +
           geometria + "</gml:MultiSurface></cp:geometry></cp:CadastralParcel>";
}

// lado is the ring's role, exterior or interior, as the cases below pass it.
std::string anillo(const std::string& lado, const std::string& posiciones) {
    return "<gml:" + lado + "><gml:LinearRing><gml:posList>" + posiciones +
           "</gml:posList></gml:LinearRing></gml:" + lado + ">";
}

// A 10 m square whose last position repeats the first, so its area is 100 m2.
const std::string CUADRADO = "441000 4474000 441010 4474000 441010 4474010 441000 4474010 "
                             "441000 4474000";

std::string superficie(const std::string& anillos) {
    return "<gml:surfaceMember><gml:Polygon>" + anillos + "</gml:Polygon></gml:surfaceMember>";
}

std::string coleccion(const std::string& miembros) {
    return R"(<?xml version="1.0"?><gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2">)" +
           miembros + "</gml:FeatureCollection>";
}

// Repeats the same square parcel cuantas times inside one FeatureCollection, to reach the parcel
// limit.
std::string variasParcelas(int cuantas) {
    std::string miembros;
    for (int i = 0; i < cuantas; ++i)
        miembros += "<gml:featureMember>" + parcelaGml(superficie(anillo("exterior", CUADRADO))) +
                    "</gml:featureMember>";
    return coleccion(miembros);
}

// Gives cuantas positions along one row, with X rising by 1 from 441000, for tests where only the
// number of points matters.
std::string posicionesCuadrado(int cuantas) {
    std::string texto;
    for (int i = 0; i < cuantas; ++i)
        texto += std::to_string(441000 + i) + " 4474000 ";
    return texto;
}

// The MultiSurface names EPSG 25830 in its URL form and the second polygon names it as EPSG:25830;
// both must resolve to one system. The declared 150 m2 equals the square's 100 plus the 50 of the
// 10 by 10 right triangle.
TEST(LectorGml, UnSistemaEscritoDeDosFormasEsUno) {
    ConjuntoParcelas conjunto;
    const std::string gml =
        parcelaGml(superficie(anillo("exterior", CUADRADO)) +
                       R"(<gml:surfaceMember><gml:Polygon srsName="EPSG:25830">)" +
                       anillo("exterior", "441100 4474000 441110 4474000 441110 4474010") +
                       "</gml:Polygon></gml:surfaceMember>",
                   "150", "http://www.opengis.net/def/crs/EPSG/0/25830");
    const ResultadoParcelasGml resultado = leerGmlParcelasDeContenido(conjunto, gml, false);
    // at() rather than [] so that a failed read with no warning throws instead of reading past the
    // vector.
    ASSERT_TRUE(resultado.leido) << resultado.avisos.at(0).texto;
    EXPECT_EQ(conjunto.parcela(1).sistemaReferencia, "ETRS89 HUSO 30");
    // The second surface becomes the single recinto.
    EXPECT_EQ(conjunto.parcela(1).recintos.size(), 1u);
}

// One content that must be refused, with a part of the refusal text expected for it.
struct Hostil {
    const char* nombre;
    std::string contenido;
    std::string mensaje; // a part of the refusal
};

std::vector<Hostil> hostiles() {
    // Nested entity declarations, each holding ten references to the previous one, so lol4 would
    // grow to 1000 copies; the reader must stop at the DOCTYPE itself.
    const std::string risas =
        R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">)"
        R"(<!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">)"
        R"(<!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">)"
        R"(<!ENTITY lol4 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">)"
        R"(]><lolz>&lol4;</lolz>)";
    const std::string entidadExterna =
        R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]>)" +
        coleccion("&x;");
    const std::string completo = variasParcelas(1);
    // 10 << 20 is 10,485,760 digit characters with no markup and no closing tags, over the 1 MB
    // limit quoted in the message.
    std::string enorme = parcelaGml(
        superficie("<gml:exterior><gml:LinearRing><gml:posList>" + std::string(10 << 20, '1')));
    // Truncado cuts the text just before the first closing posList. TrescientasUna is one over the
    // 300-parcel limit. HuecoEnRecinto gives its second surface an inner ring. DosSistemas
    // declares 25830 on the MultiSurface and 25829 on the second polygon.
    return {
        {"Risas", risas, "declara un DOCTYPE: por seguridad no se leen ficheros con DTD"},
        {"EntidadExterna", entidadExterna, "no se leen ficheros con DTD ni entidades (línea 1)"},
        {"PosListDeDiezMegas", enorme, "más de 1 MB sin marcas"},
        {"Truncado", completo.substr(0, completo.find("</gml:posList>")),
         "El fichero GML no se puede leer: el fichero termina antes de cerrar sus elementos"},
        {"EtiquetaCruzada", "<a>\n<b>\n</a></b>",
         "una etiqueta de cierre no corresponde a la que está abierta (línea 3)"},
        {"Vacio", "", "El fichero GML no se puede leer"},
        {"SinParcelas", coleccion(""), "no tiene parcelas catastrales"},
        {"TrescientasUna", variasParcelas(301), "No se admiten mas de 300 parcelas"},
        {"AnilloDe5001", parcelaGml(superficie(anillo("exterior", posicionesCuadrado(5002)))),
         "La parcela 1 del GML tiene más de 5000 puntos"},
        {"HuecoEnRecinto",
         parcelaGml(superficie(anillo("exterior", CUADRADO)) +
                    superficie(anillo("exterior", CUADRADO) + anillo("interior", CUADRADO))),
         "La parcela 1 del GML tiene un hueco en su superficie 2, y un recinto no puede tenerlo"},
        {"SistemaFueraDeTabla",
         parcelaGml(superficie(anillo("exterior", CUADRADO)), "100", "EPSG:4258"),
         "está en el sistema EPSG:4258, que no es uno de los que admite el programa"},
        {"SinSistema", parcelaGml(superficie(anillo("exterior", CUADRADO)), "100", ""),
         "no dice su sistema de referencia"},
        {"CoordenadaNoNumero", parcelaGml(superficie(anillo("exterior", "441000 4474000,5"))),
         "tiene una coordenada que no es un número: «4474000,5»"},
        {"PosicionesImpares", parcelaGml(superficie(anillo("exterior", "441000 4474000 5"))),
         "no son grupos de 2"},
        {"SinGeometria", parcelaGml(""), "no tiene un anillo exterior con coordenadas"},
        {"DosSistemas",
         parcelaGml(superficie(anillo("exterior", CUADRADO)) +
                        R"(<gml:surfaceMember><gml:Polygon srsName="EPSG:25829">)" +
                        anillo("exterior", CUADRADO) + "</gml:Polygon></gml:surfaceMember>",
                    "100", "urn:ogc:def:crs:EPSG::25830"),
         "usa dos sistemas de referencia, urn:ogc:def:crs:EPSG::25830 y EPSG:25829"},
    };
}

class GmlHostil : public testing::TestWithParam<Hostil> {};

// Every content is read in append mode into a two-parcel document. Each must fail with one warning
// that is not of Informacion type, and must leave the parcels and the current index as before.
TEST_P(GmlHostil, SeRechazaConSuMensajeYElDocumentoQuedaComoEstaba) {
    const Hostil& caso = GetParam();
    ConjuntoParcelas conjunto = documentoPrevio();
    const ResultadoParcelasGml resultado =
        leerGmlParcelasDeContenido(conjunto, caso.contenido, true);
    EXPECT_FALSE(resultado.leido);
    ASSERT_EQ(resultado.avisos.size(), 1u);
    EXPECT_THAT(resultado.avisos[0].texto, HasSubstr(caso.mensaje));
    EXPECT_NE(resultado.avisos[0].tipo, Aviso::Tipo::Informacion);
    esperarMismo(conjunto, documentoPrevio());
}

INSTANTIATE_TEST_SUITE_P(Casos, GmlHostil, testing::ValuesIn(hostiles()),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Appending the block's three parcels after the two already present gives five, with the last one
// current; parcel 3 is the file's first. dibujarTodo stays empty when appending.
TEST(LectorGml, AgregarPoneLasParcelasTrasLaUltima) {
    ConjuntoParcelas conjunto = documentoPrevio();
    const ResultadoParcelasGml resultado =
        leerGmlParcelas(conjunto, FIXTURES / "wfs_manzana.gml", true);
    ASSERT_TRUE(resultado.leido);
    EXPECT_EQ(resultado.dibujarTodo, std::nullopt);
    EXPECT_EQ(conjunto.numParcelas(), 5);
    EXPECT_EQ(conjunto.parcelaActual(), 5);
    EXPECT_TRUE(conjunto.parcela(2) == documentoPrevio().parcela(2));
    EXPECT_EQ(conjunto.parcela(3).refCatastral, "2938101VK4723H");
}

// The file's 299 parcels fit the limit alone, but with the two already present the total of 301
// exceeds 300, so the whole read is refused.
TEST(LectorGml, AgregarMasAllaDeTrescientasNoCambiaNada) {
    ConjuntoParcelas conjunto = documentoPrevio();
    const ResultadoParcelasGml resultado =
        leerGmlParcelasDeContenido(conjunto, variasParcelas(299), true);
    EXPECT_FALSE(resultado.leido);
    ASSERT_EQ(resultado.avisos.size(), 1u);
    EXPECT_THAT(resultado.avisos[0].texto, HasSubstr("No se admiten mas de 300 parcelas"));
    esperarMismo(conjunto, documentoPrevio());
}

// A declared 101.5 against 100 computed differs by 1.5 m2 and is listed; 100.9 differs by 0.9 and
// is not, so parcel 2 never appears. The notice is informative and the read succeeds.
TEST(LectorGml, UnaSuperficieDeclaradaDistintaSeAvisa) {
    ConjuntoParcelas conjunto;
    const std::string gml = coleccion(
        "<gml:featureMember>" + parcelaGml(superficie(anillo("exterior", CUADRADO)), "101.5") +
        "</gml:featureMember><gml:featureMember>" +
        parcelaGml(superficie(anillo("exterior", CUADRADO)), "100.9") + "</gml:featureMember>");
    const ResultadoParcelasGml resultado = leerGmlParcelasDeContenido(conjunto, gml, false);
    ASSERT_TRUE(resultado.leido);
    ASSERT_EQ(resultado.avisos.size(), 1u);
    EXPECT_EQ(resultado.avisos[0].tipo, Aviso::Tipo::Informacion);
    EXPECT_THAT(resultado.avisos[0].texto,
                HasSubstr("difiere en más de 1 m2 de la que dan sus coordenadas"));
    EXPECT_THAT(resultado.avisos[0].texto,
                HasSubstr("\n- parcela 1 del GML: 101.5 m2 en el fichero, 100 m2 calculados"));
    EXPECT_THAT(resultado.avisos[0].texto, testing::Not(HasSubstr("parcela 2")));
}

// A missing path gives one warning whose text is AVISO_FICHERO_NO_EXISTE, and the document does
// not change.
TEST(LectorGml, UnFicheroQueNoExisteNoCambiaNada) {
    ConjuntoParcelas conjunto = documentoPrevio();
    const ResultadoParcelasGml resultado =
        leerGmlParcelas(conjunto, FIXTURES / "no_existe.gml", false);
    ASSERT_EQ(resultado.avisos.size(), 1u);
    EXPECT_EQ(resultado.avisos[0].texto, AVISO_FICHERO_NO_EXISTE);
    esperarMismo(conjunto, documentoPrevio());
}

// Through the general entry, a GML read with modoMezcla on is refused with AVISO_CARGAR_GML and
// the parcels stay as they were.
TEST(Importacion, CargarNoLeeUnGml) {
    ConjuntoParcelas conjunto = documentoPrevio();
    conjunto.modoMezcla = true;
    const ResultadoParcelasDxf resultado =
        leerParcelasFichero(conjunto, FIXTURES / "wfs_manzana.gml", TIPO_FICHERO_GML, {}, false);
    EXPECT_FALSE(resultado.leido);
    ASSERT_EQ(resultado.avisos.size(), 1u);
    EXPECT_EQ(resultado.avisos[0].texto, AVISO_CARGAR_GML);
    conjunto.modoMezcla = false;
    esperarMismo(conjunto, documentoPrevio());
}

// The same entry reads the three-parcel block with dibujarTodo true. It refuses GML as an island
// source and leaves the current parcel equal to the copy taken before.
TEST(Importacion, ElTipoGmlLeeParcelasYNoIslas) {
    ConjuntoParcelas conjunto;
    conjunto.vaciarConjunto();
    const ResultadoParcelasDxf parcelas =
        leerParcelasFichero(conjunto, FIXTURES / "wfs_manzana.gml", TIPO_FICHERO_GML, {}, false);
    EXPECT_TRUE(parcelas.leido);
    EXPECT_EQ(parcelas.dibujarTodo, true);
    EXPECT_EQ(conjunto.numParcelas(), 3);
    const Parcela antes = conjunto.actual();
    const ResultadoLecturaDxf islas =
        leerIslasFichero(conjunto, FIXTURES / "wfs_una_parcela.gml", TIPO_FICHERO_GML, {});
    EXPECT_FALSE(islas.leido);
    ASSERT_EQ(islas.avisos.size(), 1u);
    EXPECT_EQ(islas.avisos[0].texto, AVISO_ISLAS_GML);
    EXPECT_TRUE(conjunto.actual() == antes);
}

// An srsName form and the EPSG code expected from it, or none.
struct FormaSrs {
    const char* srsName;
    std::optional<int> codigo;
};

class SrsName : public testing::TestWithParam<FormaSrs> {};

TEST_P(SrsName, DaElCodigoEpsg) {
    EXPECT_EQ(codigoDeSrsName(GetParam().srsName), GetParam().codigo);
}

// Accepted forms are plain EPSG:code, URNs with an empty or a given version, the OGC definition
// URL and the epsg.xml fragment. CRS84 has no EPSG code. An empty code, characters after the
// digits or an empty name give none.
INSTANTIATE_TEST_SUITE_P(
    Formas, SrsName,
    testing::Values(FormaSrs{"EPSG:25830", 25830}, FormaSrs{"urn:ogc:def:crs:EPSG::25829", 25829},
                    FormaSrs{"urn:ogc:def:crs:EPSG:6.6:32628", 32628},
                    FormaSrs{"http://www.opengis.net/def/crs/EPSG/0/25831", 25831},
                    FormaSrs{"http://www.opengis.net/gml/srs/epsg.xml#25828", 25828},
                    FormaSrs{"urn:ogc:def:crs:OGC:1.3:CRS84", std::nullopt},
                    FormaSrs{"EPSG:", std::nullopt}, FormaSrs{"EPSG:25830x", std::nullopt},
                    FormaSrs{"", std::nullopt}));

} // namespace
} // namespace trazalia
