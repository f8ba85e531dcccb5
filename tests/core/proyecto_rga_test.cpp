/*
 * Tests the RGA project format end to end. It checks the exact bytes codificarProyecto writes for
 * small documents, round trips through decodificarProyecto, and the writer's refusals. It also
 * covers saving and loading with guardarProyecto and cargarProyecto in a temporary folder for each
 * test. A refused or failed save must leave any earlier file as it was and no other entry in the
 * folder, even when the refusal comes after codificarProyectoPorTrozos has handed out megabytes.
 * Expected bytes are built with BytesRga, and documents are compared with esperarMismoContenido.
 */
#include "proyecto/proyecto_rga.h"
#include "support/avisos.h"

#include "import/lector_dxf.h"
#include "io/fichero_atomico.h"
#include "support/proyecto_ejemplo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

using namespace trazalia;
using trazalia::prueba::BytesRga;
namespace fs = std::filesystem;

namespace {

// Every fixture path below is relative to this folder.
const fs::path FIXTURES = fs::path(TRAZALIA_FIXTURES);

ConjuntoParcelas vacio() {
    ConjuntoParcelas conjunto;
    // The first layout test shows that the result writes as a single parcel with zero decimals.
    conjunto.vaciarConjunto();
    return conjunto;
}

ConjuntoParcelas cargar(const std::string& bytes) {
    ResultadoCarga carga = decodificarProyecto(bytes, "prueba.Rga");
    // A refusal is reported through this expectation, and an empty document is returned so the
    // caller's comparisons still run.
    EXPECT_EQ(carga.mensaje, "");
    return carga.conjunto.value_or(vacio());
}

ConjuntoParcelas idaYVuelta(const ConjuntoParcelas& conjunto) {
    const ProyectoCodificado proyecto = codificarProyecto(conjunto);
    // The writer must accept the document before its bytes are loaded with the same expectation as
    // in cargar.
    EXPECT_EQ(proyecto.problema, "");
    return cargar(proyecto.bytes);
}

} // namespace

TEST(ProyectoRgaDisposicion, OneParcelOfThreePointsAndNothingElse) {
    ConjuntoParcelas conjunto = vacio();
    conjunto.actual().puntos = {{"1", 10, 20}, {"2", 11.5, 20}, {"3", 11, 21}};
    BytesRga esperado;
    // The file holds one parcel with mark 0 and three points. Labels, X texts and Y texts are
    // written as three separate runs, each coordinate as text with a leading space: 10 becomes "
    // 10" and 11.5 becomes " 11.5".
    esperado.i2(1).i2(0).i2(3);
    esperado.texto("1").texto("2").texto("3");
    esperado.texto(" 10").texto(" 11.5").texto(" 11");
    esperado.texto(" 20").texto(" 20").texto(" 21");
    // Fields 7 to 18 are twelve empty texts: the reference, identificativo, reference system,
    // eight building texts and the requester.
    for (int campo = 7; campo <= 18; ++campo)
        esperado.texto("");
    // Then come inicioCargados 0, no islands, recinto mark 0 with no counts after it, an empty
    // precision, area 0, pool 0, building mark 0 and decimals 0.
    esperado.i2(0).i2(0).i2(0).texto("").r4(0).i2(0).i2(0).i2(0);
    EXPECT_EQ(codificarProyecto(conjunto).bytes, esperado.bytes());
}

// Two parcels so that the order "each field for every parcel before the next field" shows,
// with every kind of field: an island without points (pair and reference but no points), a
// parcel whose recinto mark is off although its slot holds a recinto (nothing is written for
// it), a recinto without points, esPiscina 1 beside the booleans' -1, and letters beyond ASCII.
TEST(ProyectoRgaDisposicion, EveryFieldInItsPlace) {
    ConjuntoParcelas conjunto = vacio();
    // Adds a default parcel as parcel 2, beside the one that vacio leaves.
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(1));
    Parcela& a = conjunto.parcela(1);
    a.esRefCatastral = true;
    a.puntos = {{"1", 1, 2}, {"2", 3, 4}};
    // These characters are written as Windows-1252 codes: ñ as 0xF1, º as 0xBA and € as 0x80,
    // where Windows-1252 places the euro.
    a.refCatastral = "ñº€";
    a.sistemaReferencia = "S1";
    a.edificio = {"c1", "f1", "g1", "u1", "i1", "v1", "p1", "s1", "0.2", 0};
    a.inicioCargados = 2;
    // The second island runs from 3 to 2, so it covers no points but still writes its pair and its
    // reference.
    a.islas = {{1, 2, "I1"}, {3, 2, "vacía"}};
    a.puntosIslas = {{"1", 5, 6}, {"2", 7, 8}};
    // Parcel a's recinto mark stays off, so this recinto is not written and must be cleared before
    // comparing with the loaded document.
    a.recintos = {{{{"q", 0, 0}}}};
    a.superficieFijada = 12.5f;
    a.esEdificio = true;
    Parcela& b = conjunto.parcela(2);
    b.puntos = {{"A", 9, 10}};
    b.identificativo = "id2";
    // Written as -1. Parcel b alone writes recinto counts: 2 recintos, the first of 1 point and
    // the second of none.
    b.tieneRecintos = VERDADERO;
    b.recintos = {{{{"R", 11, 12}}}, {}};
    b.edificio.esPiscina = 1;
    conjunto.Peticionario = "Peña";
    conjunto.NumDecimales = 2;

    BytesRga e;
    e.i2(2);                                // 1 parcels
    e.i2(-1).i2(0);                         // 2 esRefCatastral
    e.i2(2).i2(1);                          // 3 point counts
    // Every label of every parcel comes before any X text: a's 1 and 2, then b's A.
    e.texto("1").texto("2").texto("A");     // 4 labels
    e.texto(" 1").texto(" 3").texto(" 9");  // 5 X
    e.texto(" 2").texto(" 4").texto(" 10"); // 6 Y
    e.texto("\xF1\xBA\x80").texto("");      // 7 refCatastral
    e.texto("").texto("id2");               // 8 identificativo
    e.texto("S1").texto("");                // 9 sistemaReferencia
    for (const char* texto : {"c1", "f1", "g1", "u1", "i1", "v1", "p1", "s1"})
        e.texto(texto).texto(""); // 10-17 building texts
    // The requester is written once for the whole document, after every parcel's building texts.
    e.texto("Pe\xF1"
            "a");                         // 18 Peticionario
    e.i2(2).i2(0);                        // 19 inicioCargados
    e.i2(2).i2(0);                        // 20 island counts
    // Ranges are floats, the start and end of each island of a: 1 to 2, then 3 to 2. Parcel b has
    // none.
    e.r4(1).r4(2).r4(3).r4(2);            // 21 ranges
    e.texto("1").texto(" 5").texto(" 6"); // 22 island points
    e.texto("2").texto(" 7").texto(" 8");
    e.i2(0).i2(-1);                         // 23 tieneRecintos
    e.i2(2).i2(1).i2(0);                    // 24 recinto counts
    e.texto("R").texto(" 11").texto(" 12"); // 25 recinto points
    e.texto("0.2").texto("");               // 26 precision
    // Island references come only for a, the one parcel with islands, and they follow the
    // precision texts.
    e.texto("I1").texto("vac\xED"
                        "a"); // 27 island references
    e.r4(12.5f).r4(0);        // 28 superficieFijada
    e.i2(0).i2(1);            // 29 esPiscina
    e.i2(-1).i2(0);           // 30 esEdificio
    e.i2(2);                  // 31 NumDecimales
    // ASSERT stops the test on a layout mismatch before the same bytes are loaded.
    ASSERT_EQ(codificarProyecto(conjunto).bytes, e.bytes());

    a.recintos.clear();
    prueba::esperarMismoContenido(cargar(e.bytes()), conjunto);
}

TEST(ProyectoRgaIdaYVuelta, EveryKindOfContentComesBackIdentical) {
    const ConjuntoParcelas original = prueba::proyectoCompleto();
    const ConjuntoParcelas leido = idaYVuelta(original);
    prueba::esperarMismoContenido(leido, original);
    // Loading leaves the last parcel as the current one.
    EXPECT_EQ(leido.parcelaActual(), leido.numParcelas());
    // In the example, parcel 2 carries pool 1 and parcel 3 the building mark, so both kinds of
    // mark must come back.
    EXPECT_EQ(leido.parcela(2).edificio.esPiscina, 1);
    EXPECT_TRUE(leido.parcela(3).esEdificio);
}

TEST(ProyectoRgaIdaYVuelta, TheFixtureIsWhatTheWriterMakesAndLoadsBack) {
    const auto fixture = leerFichero(FIXTURES / prueba::FIXTURE_PROYECTO_COMPLETO);
    ASSERT_TRUE(fixture);
    // The fixture must equal the writer's output byte for byte, so any change in the written bytes
    // fails here as well as in the layout tests.
    EXPECT_EQ(codificarProyecto(prueba::proyectoCompleto()).bytes, *fixture);
    prueba::esperarMismoContenido(cargar(*fixture), prueba::proyectoCompleto());
}

TEST(ProyectoRgaIdaYVuelta, DrawingsReadFromRealFilesComeBackIdentical) {
    ConjuntoParcelas trescientas = vacio();
    // This drawing reaches 300 parcels, the largest count the loader admits.
    leerDxfParcelas(trescientas, FIXTURES / "dxf/r2000_300_parcelas.dxf", false);
    ASSERT_EQ(trescientas.numParcelas(), 300);
    prueba::esperarMismoContenido(idaYVuelta(trescientas), trescientas);

    ConjuntoParcelas conIslas = vacio();
    leerDxfParcelas(conIslas, FIXTURES / "dxf/r2000_parcela_islas.dxf", false);
    // Islands are read from the same drawing after its parcels. The current parcel must have some,
    // so island ranges and points take part in the round trip.
    leerDxfIslas(conIslas, FIXTURES / "dxf/r2000_parcela_islas.dxf");
    ASSERT_FALSE(conIslas.actual().islas.empty());
    prueba::esperarMismoContenido(idaYVuelta(conIslas), conIslas);
}

// Whatever the loader would refuse, the writer refuses first: a saved project always loads.
struct DocumentoRechazado {
    const char* caso;
    void (*estropear)(ConjuntoParcelas&);
    const char* problema;
};

void PrintTo(const DocumentoRechazado& caso, std::ostream* salida) {
    *salida << caso.caso;
}

class ProyectoRgaRechazoAlGuardar : public testing::TestWithParam<DocumentoRechazado> {};

TEST_P(ProyectoRgaRechazoAlGuardar, NamesTheParcelAndTheFieldAndWritesNothing) {
    ConjuntoParcelas conjunto = prueba::proyectoCompleto();
    GetParam().estropear(conjunto);
    // The writer reports the first problem in words that name the parcel, the field and the value,
    // and it gives no bytes at all.
    const ProyectoCodificado proyecto = codificarProyecto(conjunto);
    EXPECT_EQ(proyecto.problema, GetParam().problema);
    EXPECT_EQ(proyecto.bytes, "");
}

// Character positions count characters, not bytes: in " 4→42000" the arrow is the 3rd, in "Pozo β"
// the β is the 6th, and a lone 0xC3 byte is reported as itself at the 1st. A text of 32768
// characters is one more than 32767, the largest value a two-byte signed length holds.
INSTANTIATE_TEST_SUITE_P(
    Casos, ProyectoRgaRechazoAlGuardar,
    testing::Values(
        DocumentoRechazado{
            "ArrowInAPointLabel",
            [](ConjuntoParcelas& c) { c.parcela(2).puntos[2].numero = " 4→42000"; },
            "el número del punto 3 de la parcela 2 lleva el carácter «→» (el 3.º del texto), que "
            "no "
            "existe en Windows-1252, la codificación de los ficheros RGA; cámbielo y vuelva a "
            "grabar"},
        DocumentoRechazado{"GreekInAnIslandReference",
                           [](ConjuntoParcelas& c) { c.parcela(1).islas[1].referencia = "Pozo β"; },
                           "la referencia de la isla 2 de la parcela 1 lleva el carácter «β» (el "
                           "6.º del texto), que no existe en Windows-1252, la codificación de los "
                           "ficheros RGA; cámbielo y vuelva a grabar"},
        DocumentoRechazado{
            "EmojiInARecintoLabel",
            [](ConjuntoParcelas& c) { c.parcela(2).recintos[1].puntos[3].numero = "4😀"; },
            "el número del punto 4 del recinto 2 de la parcela 2 lleva el carácter «😀» (el 2.º "
            "del texto), que no existe en Windows-1252, la codificación de los ficheros RGA; "
            "cámbielo y vuelva a grabar"},
        DocumentoRechazado{"CyrillicInTheRequester",
                           [](ConjuntoParcelas& c) { c.Peticionario = "Иван"; },
                           "el peticionario lleva el carácter «И» (el 1.º del texto), que no "
                           "existe en Windows-1252, la codificación de los ficheros RGA; "
                           "cámbielo y vuelva a grabar"},
        DocumentoRechazado{
            "BrokenUtf8InAnIslandPoint",
            [](ConjuntoParcelas& c) { c.parcela(1).puntosIslas[4].numero = "\xC3"; },
            "el número del punto 5 de las islas de la parcela 1 lleva el carácter «\xC3» "
            "(el 1.º del texto), que no existe en Windows-1252, la codificación de "
            "los ficheros RGA; cámbielo y vuelva a grabar"},
        DocumentoRechazado{"TooManyPoints",
                           [](ConjuntoParcelas& c) { c.parcela(3).puntos.resize(MAX_PUNTOS + 1); },
                           "el número de puntos de la parcela 3 es 5001 y debe estar entre 0 y "
                           "5000"},
        DocumentoRechazado{"TooManyIslands",
                           [](ConjuntoParcelas& c) { c.parcela(2).islas.resize(MAX_ISLAS + 1); },
                           "el número de islas de la parcela 2 es 301 y debe estar entre 0 y 300"},
        DocumentoRechazado{"IslandBeyondItsPoints",
                           [](ConjuntoParcelas& c) { c.parcela(1).islas[1].fin = 8; },
                           "los puntos de las islas de la parcela 1 son 7 y los rangos de sus "
                           "islas llegan al punto 8"},
        DocumentoRechazado{"IslandsSharingPoints",
                           [](ConjuntoParcelas& c) { c.parcela(1).islas[1].inicio = 4; },
                           "la isla 2 de la parcela 1 va del punto 4 al 7 de las islas, y comparte "
                           "puntos con otra isla anterior"},
        DocumentoRechazado{"IslandRangeNotWhole",
                           [](ConjuntoParcelas& c) { c.parcela(1).islas[0].fin = 3.5f; },
                           "la isla 1 de la parcela 1 va del punto 1 al 3.5 de las islas, y debe "
                           "ir de un número entero a otro entre 1 y 5000"},
        DocumentoRechazado{"TooManyRecintos",
                           [](ConjuntoParcelas& c) { c.parcela(2).recintos.resize(11); },
                           "el número de recintos de la parcela 2 es 11 y debe estar entre 0 y 10"},
        DocumentoRechazado{
            "RecintoTooLong",
            [](ConjuntoParcelas& c) { c.parcela(2).recintos[2].puntos.resize(2001); },
            "el número de puntos del recinto 3 de la parcela 2 es 2001 y debe estar entre 0 y "
            "2000"},
        DocumentoRechazado{"RecintoMarkNeitherTrueNorFalse",
                           [](ConjuntoParcelas& c) { c.parcela(3).tieneRecintos = 1; },
                           "la marca de recintos de la parcela 3 es 1 y debe ser -1 o 0"},
        DocumentoRechazado{"PoolMarkAsBoolean",
                           [](ConjuntoParcelas& c) { c.parcela(2).edificio.esPiscina = -1; },
                           "la marca de piscina de la parcela 2 es -1 y debe ser 0 o 1"},
        DocumentoRechazado{"DecimalsOption", [](ConjuntoParcelas& c) { c.NumDecimales = 1; },
                           "el número de decimales es 1 y debe ser 0, 2 o 3"},
        DocumentoRechazado{"DeclaredAreaNotANumber",
                           [](ConjuntoParcelas& c) {
                               // NaN fails the same number check the loader applies to the
                               // declared area.
                               c.parcela(1).superficieFijada =
                                   std::numeric_limits<float>::quiet_NaN();
                           },
                           "la superficie declarada de la parcela 1 no es un número"},
        DocumentoRechazado{"TextTooLong",
                           [](ConjuntoParcelas& c) { c.parcela(4).identificativo.resize(32768); },
                           "el identificativo de la parcela 4 tiene 32768 caracteres y un "
                           "fichero RGA admite 32767"}),
    [](const auto& info) { return std::string(info.param.caso); });

class ProyectoRgaGuardar : public testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own folder in the system temporary directory, named after the test
        // and emptied before and after. The entry counts below therefore see only what the test
        // itself left.
        carpeta_ = fs::temp_directory_path() /
                   ("trazalia-rga-" +
                    std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    fs::path carpeta_;
};

TEST_F(ProyectoRgaGuardar, ANameWithoutDotIsSavedWithTheExtensionAndLoadsBack) {
    // rutaRga returns the path ending in a dot, so appending Rga gives finca.Rga.
    const fs::path ruta = rutaRga((carpeta_ / "finca").string()) + "Rga";
    const Resultado guardado = guardarProyecto(ruta, prueba::proyectoCompleto());
    EXPECT_TRUE(guardado.hecho);
    EXPECT_EQ(texto(guardado), "Fichero RGA guardado");
    ASSERT_TRUE(fs::exists(carpeta_ / "finca.Rga"));
    const ResultadoCarga carga = cargarProyecto(carpeta_ / "finca.Rga");
    ASSERT_TRUE(carga.conjunto) << carga.mensaje;
    prueba::esperarMismoContenido(*carga.conjunto, prueba::proyectoCompleto());
}

TEST_F(ProyectoRgaGuardar, SavingOverAnEarlierFileLeavesTheCurrentDocument) {
    const fs::path ruta = carpeta_ / "finca.Rga";
    ASSERT_TRUE(guardarProyecto(ruta, prueba::proyectoCompleto()).hecho);
    ConjuntoParcelas otro = vacio();
    otro.actual().puntos = {{"1", 1, 1}};
    // Saving a one-point document over the example must replace it entirely, so only the new
    // content loads.
    ASSERT_TRUE(guardarProyecto(ruta, otro).hecho);
    const ResultadoCarga carga = cargarProyecto(ruta);
    ASSERT_TRUE(carga.conjunto) << carga.mensaje;
    prueba::esperarMismoContenido(*carga.conjunto, otro);
}

TEST_F(ProyectoRgaGuardar, ARefusedDocumentLeavesTheEarlierFileAndSaysSo) {
    const fs::path ruta = carpeta_ / "finca.Rga";
    ASSERT_TRUE(guardarProyecto(ruta, prueba::proyectoCompleto()).hecho);
    // The earlier bytes are kept to show that the refused save did not touch them.
    const auto antes = leerFichero(ruta);
    ConjuntoParcelas conjunto = prueba::proyectoCompleto();
    // ≠ is the 20th character of the reference and has no Windows-1252 code, so the writer refuses
    // the document.
    conjunto.parcela(3).refCatastral = "1234567AB1234C0001X≠";
    const Resultado guardado = guardarProyecto(ruta, conjunto);
    EXPECT_FALSE(guardado.hecho);
    EXPECT_EQ(texto(guardado),
              "No se ha grabado el fichero RGA: la referencia catastral de la parcela 3 lleva el "
              "carácter «≠» (el 20.º del texto), que no existe en Windows-1252, la codificación "
              "de los ficheros RGA; cámbielo y vuelva a grabar. Si ya había un fichero con ese "
              "nombre, sigue como estaba.");
    EXPECT_EQ(leerFichero(ruta), antes);
    // Only the earlier file remains in the folder; no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), {}), 1);
}

TEST_F(ProyectoRgaGuardar, AFailedWriteLeavesWhatStoodThereAndSaysSo) {
    // A folder standing where the file should go makes the write fail, even for root.
    const fs::path ruta = carpeta_ / "finca.Rga";
    // The subfolder keeps the folder in the way from being empty, and it must still be there after
    // the failed save.
    fs::create_directories(ruta / "dentro");
    const Resultado guardado = guardarProyecto(ruta, prueba::proyectoCompleto());
    EXPECT_FALSE(guardado.hecho);
    // The message names the folder that stands in the way rather than a problem in the document.
    EXPECT_EQ(texto(guardado), "No se ha grabado el fichero RGA. Ya existe una carpeta con el "
                               "nombre " +
                                   ruta.string() +
                                   ". Si ya había un fichero con ese nombre, sigue como estaba.");
    EXPECT_TRUE(fs::is_directory(ruta / "dentro"));
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), {}), 1);
}

// A project file on disk is read a piece at a time, not whole: a file of several megabytes,
// with texts that straddle the pieces, must load as its bytes decode in memory, and a damaged
// one must be refused with the same words and the same byte position.
namespace {

// Some 4 MB: the example document, then parcels full of points with labels of every length up
// to the longest, and one text of the longest length a file admits.
ConjuntoParcelas documentoDeVariosMegas() {
    ConjuntoParcelas conjunto = prueba::proyectoCompleto();
    std::vector<Parcela> llenas(12);
    for (std::size_t p = 0; p < llenas.size(); ++p) {
        for (int k = 0; k < MAX_PUNTOS; ++k) {
            // Labels run from 0 to 22 letters n followed by º, which takes two bytes in UTF-8 and
            // one Windows-1252 code. Each parcel's X values lie 1000 above the previous parcel's,
            // and k / 7.0 gives long fractional Y texts for most k.
            llenas[p].puntos.push_back({std::string(std::size_t(k % 23), 'n') + "º",
                                        440000.125 + k + 1000.0 * double(p), -4474000.5 - k / 7.0});
        }
    }
    // The 2 × 32767 bytes become 32767 two-byte ñ, the longest text a file admits, so this one
    // text alone takes some 64 kB of the file.
    llenas[5].identificativo = std::string(2 * 32767, '\0');
    for (std::size_t i = 0; i < llenas[5].identificativo.size(); i += 2)
        llenas[5].identificativo.replace(i, 2, "ñ");
    // The twelve filled parcels are placed after the example's last parcel.
    conjunto.colocarParcelas(conjunto.numParcelas() + 1, std::move(llenas));
    return conjunto;
}

struct Danio {
    const char* caso;
    // Each case damages the encoded bytes in place.
    std::function<void(std::string&)> danar;
};

void PrintTo(const Danio& danio, std::ostream* os) {
    *os << danio.caso;
}

} // namespace

TEST_F(ProyectoRgaGuardar, AFileOfSeveralMegabytesLoadsBackIdentical) {
    const ConjuntoParcelas original = documentoDeVariosMegas();
    const fs::path ruta = carpeta_ / "grande.Rga";
    ASSERT_TRUE(guardarProyecto(ruta, original).hecho);
    ASSERT_GT(fs::file_size(ruta), 3'000'000u);
    // The file on disk must equal the whole in-memory encoding, so writing in pieces changes no
    // byte.
    EXPECT_TRUE(leerFichero(ruta) == codificarProyecto(original).bytes);
    const ResultadoCarga carga = cargarProyecto(ruta);
    ASSERT_EQ(carga.mensaje, "");
    prueba::esperarMismoContenido(*carga.conjunto, original);
}

TEST(ProyectoRgaPorTrozos, ThePiecesLaidEndToEndAreTheWholeFile) {
    const ConjuntoParcelas conjunto = documentoDeVariosMegas();
    std::string juntos;
    int trozos = 0;
    // Each piece is appended and counted as it arrives; more than one piece shows the document was
    // not handed out whole.
    const std::string problema = codificarProyectoPorTrozos(conjunto, [&](std::string_view trozo) {
        juntos += trozo;
        ++trozos;
    });
    EXPECT_EQ(problema, "");
    EXPECT_GT(trozos, 1);
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing both multi-megabyte
    // strings.
    EXPECT_TRUE(juntos == codificarProyecto(conjunto).bytes);
}

// A document refused only near its end: its first megabytes have already gone to the temporary
// file when the refusal is found, and still the earlier file stays and nothing else is left.
struct RechazoTardio {
    // Each case spoils the large document so that only a value near its end is refused.
    const char* caso;
    std::function<void(ConjuntoParcelas&)> estropear;
    const char* problema;
};

void PrintTo(const RechazoTardio& rechazo, std::ostream* os) {
    *os << rechazo.caso;
}

class ProyectoRgaRechazoTardio : public ProyectoRgaGuardar,
                                 public testing::WithParamInterface<RechazoTardio> {};

TEST_P(ProyectoRgaRechazoTardio, LeavesTheEarlierFileAndNoTemporaryOne) {
    ConjuntoParcelas conjunto = documentoDeVariosMegas();
    GetParam().estropear(conjunto);
    std::size_t entregados = 0;
    // Encoding the spoiled document in pieces first shows how late the refusal comes: more than
    // 3,000,000 bytes must go out before the problem is returned.
    const std::string problema = codificarProyectoPorTrozos(
        conjunto, [&](std::string_view trozo) { entregados += trozo.size(); });
    ASSERT_EQ(problema, GetParam().problema);
    ASSERT_GT(entregados, 3'000'000u);

    const fs::path ruta = carpeta_ / "finca.Rga";
    // A valid file is saved first, so the late refusal has something it must leave as it was.
    ASSERT_TRUE(guardarProyecto(ruta, prueba::proyectoCompleto()).hecho);
    const auto antes = leerFichero(ruta);
    const Resultado guardado = guardarProyecto(ruta, conjunto);
    EXPECT_FALSE(guardado.hecho);
    EXPECT_EQ(texto(guardado), "No se ha grabado el fichero RGA: " + problema +
                                   ". Si ya había un fichero con ese nombre, sigue como estaba.");
    EXPECT_EQ(leerFichero(ruta), antes);
    // With one entry only, none of the megabytes already written is left anywhere in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), {}), 1);
}

// Both spoiled values sit late in the byte order because each field is written for every parcel
// before the next field. The building precision therefore comes after all the point texts, and the
// decimals count is the file's last value.
INSTANTIATE_TEST_SUITE_P(
    CercaDelFinal, ProyectoRgaRechazoTardio,
    testing::Values(
        RechazoTardio{"ACharacterOutsideWindows1252",
                      [](ConjuntoParcelas& c) { c.parcela(16).edificio.precision = "±0,2 ≈"; },
                      "la precisión del edificio de la parcela 16 lleva el carácter «≈» (el 6.º "
                      "del texto), que no existe en Windows-1252, la codificación de los ficheros "
                      "RGA; cámbielo y vuelva a grabar"},
        RechazoTardio{"TheLastValueOfTheFile", [](ConjuntoParcelas& c) { c.NumDecimales = 1; },
                      "el número de decimales es 1 y debe ser 0, 2 o 3"}),
    [](const auto& info) { return std::string(info.param.caso); });

class ProyectoRgaFicheroDanado : public ProyectoRgaGuardar,
                                 public testing::WithParamInterface<Danio> {};

TEST_P(ProyectoRgaFicheroDanado, IsRefusedAsItsBytesAreInMemory) {
    std::string bytes = codificarProyecto(documentoDeVariosMegas()).bytes;
    GetParam().danar(bytes);
    const fs::path ruta = carpeta_ / "danado.Rga";
    // The damaged bytes are written as they are, so the file and the in-memory decode start from
    // the same input.
    ASSERT_TRUE(escribirFicheroAtomico(ruta, bytes));
    const ResultadoCarga enMemoria = decodificarProyecto(bytes, "danado.Rga");
    ASSERT_FALSE(enMemoria.conjunto);
    const ResultadoCarga delFichero = cargarProyecto(ruta);
    EXPECT_FALSE(delFichero.conjunto);
    // The two messages must be identical, byte position included, however the bytes are read.
    EXPECT_EQ(delFichero.mensaje, enMemoria.mensaje);
}

INSTANTIATE_TEST_SUITE_P(Danios, ProyectoRgaFicheroDanado,
                         testing::Values(
                             // Whatever value the first of them falls on is the one refused.
                             Danio{"HighBytesSetInTheLastMegabyte",
                                   [](std::string& bytes) {
                                       // From about one megabyte before the end, every second byte
                                       // becomes 0x01.
                                       for (std::size_t i = bytes.size() - 1'000'001;
                                            i < bytes.size(); i += 2)
                                           bytes[i] = '\x01';
                                   }},
                             Danio{"CutInTheMiddle",
                                   [](std::string& bytes) { bytes.resize(bytes.size() / 2 + 1); }},
                             Danio{"CutWithinTheLongestText",
                                   [](std::string& bytes) {
                                       // A run of 1000 pairs of 0xF1 and 0 can only be found
                                       // inside the 32767-ñ text. Cutting 999 bytes into it leaves
                                       // 499 whole codes and half of the 500th.
                                       std::string enes;
                                       for (int i = 0; i < 1000; ++i)
                                           enes += std::string("\xF1") + '\0';
                                       bytes.resize(bytes.find(enes) + 999);
                                   }}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST(ProyectoRgaRuta, TheSaveNameKeepsItsLastDotInTheFileName) {
    // Whatever follows the last dot of the file name is dropped and the dot is kept. A name
    // without a dot gets one, and a dot in a folder name is never taken as the extension's.
    const std::pair<const char*, const char*> casos[] = {
        {"/obra/finca.Txt", "/obra/finca."},
        {"/obra/finca", "/obra/finca."},
        {"/obra/finca.Rga", "/obra/finca."},
        {"/obra/finca.v2.Rga", "/obra/finca.v2."},
        {"/obra/finca.", "/obra/finca."},
        {"/home/ana.lopez/finca", "/home/ana.lopez/finca."},
        {"finca", "finca."},
    };
    for (const auto& [elegida, esperada] : casos)
        EXPECT_EQ(rutaRga(elegida), esperada) << elegida;
}
