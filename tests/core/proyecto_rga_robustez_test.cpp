// A project file has no signature, so the loader's checks are all that stands between a
// damaged or foreign file and the document.
#include "proyecto/proyecto_rga.h"

#include "io/fichero_atomico.h"
#include "support/proyecto_ejemplo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <random>

using namespace trazalia;
using testing::HasSubstr;
using testing::StartsWith;
using trazalia::prueba::BytesRga;
namespace fs = std::filesystem;

namespace {

// Sample files used below; every fixture path is taken relative to this folder.
const fs::path FIXTURES = fs::path(TRAZALIA_FIXTURES);

std::string fixture() {
    // An unreadable fixture yields an empty string, which the size check in the truncation test
    // reports.
    return leerFichero(FIXTURES / prueba::FIXTURE_PROYECTO_COMPLETO).value_or("");
}

// A loaded document must be one the writer takes back, and what the writer gives must load as
// the same document. The bytes may differ from those read only in the coordinates, which go
// back as the shortest text of the value read.
void esperarEscribible(const ConjuntoParcelas& leido) {
    // Only a fixed point after one pass is checked. The writer must accept the loaded document,
    // its bytes must load, and writing that second document must give the same bytes again; the
    // bytes first read are never compared.
    const ProyectoCodificado otraVez = codificarProyecto(leido);
    ASSERT_EQ(otraVez.problema, "");
    const ResultadoCarga denuevo = decodificarProyecto(otraVez.bytes, "denuevo.Rga");
    ASSERT_TRUE(denuevo.conjunto) << denuevo.mensaje;
    EXPECT_EQ(codificarProyecto(*denuevo.conjunto).bytes, otraVez.bytes);
}

} // namespace

TEST(ProyectoRgaRobustez, EveryTruncationIsRefusedAsAPrematureEnd) {
    const std::string completo = fixture();
    // More than a kilobyte also shows the fixture was read, since a missing one comes back empty.
    ASSERT_GT(completo.size(), 1024u);
    // Each prefix from zero bytes up to one short of the whole file is tried, so every cut between
    // fields and inside a value is covered; ASSERT_FALSE stops at the first prefix that loads.
    for (std::size_t largo = 0; largo < completo.size(); ++largo) {
        const ResultadoCarga carga = decodificarProyecto(completo.substr(0, largo), "finca.Rga");
        ASSERT_FALSE(carga.conjunto) << largo;
        // Wherever the cut falls, the message must say the file ends early and still close by
        // saying nothing was loaded.
        EXPECT_THAT(carga.mensaje, StartsWith("El fichero «finca.Rga» no es un proyecto RGA "
                                              "válido: se acaba "))
            << largo;
        EXPECT_THAT(carga.mensaje, HasSubstr(". No se ha cargado nada.")) << largo;
    }
}

TEST(ProyectoRgaRobustez, BytesAfterTheLastFieldAreIgnored) {
    // The five bytes of resto after the last field are not read, so the document loads exactly as
    // it would without them.
    const ResultadoCarga carga = decodificarProyecto(fixture() + "resto", "finca.Rga");
    ASSERT_TRUE(carga.conjunto) << carga.mensaje;
    prueba::esperarMismoContenido(*carga.conjunto, prueba::proyectoCompleto());
}

// Each byte of the first kilobyte changed in several ways: the file is refused with a message
// or loads as a document the writer would have written.
TEST(ProyectoRgaRobustez, EveryChangedByteIsRefusedOrLoadsAsAWritableDocument) {
    const std::string completo = fixture();
    int rechazados = 0;
    int cargados = 0;
    for (std::size_t i = 0; i < 1024; ++i) {
        for (const auto cambio : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::string cambiado = completo;
            // Five changes for each of the first 1024 bytes: the byte is set to 0x00, 0x7F, 0x80
            // or 0xFF, or, for 0x01, its lowest bit is flipped, so that change always differs from
            // the original.
            cambiado[i] = static_cast<char>(cambio == 0x01 ? cambiado[i] ^ 0x01 : cambio);
            const ResultadoCarga carga = decodificarProyecto(cambiado, "f.Rga");
            // A change that still loads must give a document that the writer accepts and writes
            // back unchanged on a second pass.
            if (carga.conjunto) {
                ++cargados;
                esperarEscribible(*carga.conjunto);
            } else {
                ++rechazados;
                EXPECT_THAT(carga.mensaje, StartsWith("El fichero «f.Rga» no es un proyecto RGA "
                                                      "válido: "));
            }
        }
    }
    // Both outcomes must occur, so the loop reaches values whose change is refused as well as
    // values the loader lets through.
    EXPECT_GT(rechazados, 0);
    EXPECT_GT(cargados, 0);
}

TEST(ProyectoRgaRobustez, RandomBytesNeverLoadHalfway) {
    // The fixed seed gives the same 2000 inputs on every run, so a failure can be reproduced.
    std::mt19937 azar(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int prueba = 0; prueba < 2000; ++prueba) {
        // Lengths cycle from 0 to 299 bytes, so the inputs include the empty file and files that
        // end inside the first counts.
        std::string bytes(std::size_t(prueba % 300), '\0');
        for (char& b : bytes)
            b = static_cast<char>(byte(azar));
        const ResultadoCarga carga = decodificarProyecto(bytes, "azar.Rga");
        // Random bytes may form a small valid document, which must then be writable; any other
        // input must give a message and no document.
        if (carga.conjunto)
            esperarEscribible(*carga.conjunto);
        else
            EXPECT_NE(carga.mensaje, "");
    }
}

TEST(ProyectoRgaRobustez, FilesOfOtherKindsAreRefused) {
    // Drawings, GML and point lists in several encodings go through the file loader, and none may
    // pass for a project.
    for (const char* otro :
         {"dxf/r2000_3parcelas.dxf", "dxf/r12_1parcela.dxf", "gml/parcela_isla_recinto.gml",
          "puntos/nxy_1999.txt", "puntos/n,x,y_cp1252.txt", "puntos/xy_bom_utf8.txt"}) {
        const ResultadoCarga carga = cargarProyecto(FIXTURES / otro);
        EXPECT_FALSE(carga.conjunto) << otro;
        EXPECT_THAT(carga.mensaje, HasSubstr("no es un proyecto RGA válido")) << otro;
    }
}

TEST(ProyectoRgaRobustez, AMissingFileOrAFolderIsRefused) {
    // A missing path and a folder get different messages, and both name the path and say nothing
    // was loaded.
    const fs::path falta = FIXTURES / "rga/no_existe.Rga";
    EXPECT_EQ(cargarProyecto(falta).mensaje,
              "No existe el fichero «" + falta.string() + "». No se ha cargado nada.");
    const fs::path carpeta = FIXTURES / "rga";
    const ResultadoCarga carga = cargarProyecto(carpeta);
    EXPECT_FALSE(carga.conjunto);
    EXPECT_EQ(carga.mensaje,
              "No se ha podido leer el fichero «" + carpeta.string() + "». No se ha cargado nada.");
}

namespace {

// The values of a one-parcel file with one point, one island of one point and one recinto of
// one point; each case changes one of them.
struct Valores {
    std::int16_t parcelas = 1;
    // Boolean marks are -1 for true and 0 for false; the loader refuses 1.
    std::int16_t marcaReferencia = -1;
    std::int16_t puntos = 1;
    // The reference is written as this length, then one code per character, so 1 and 'R' make the
    // text "R". The byte positions in the messages show that each length and each code takes two
    // bytes.
    std::int16_t longitudReferencia = 1;
    std::int16_t codigoReferencia = 'R';
    std::int16_t islas = 1;
    // The island range is two floats, the first and last of the islands' points. Both are 1 here,
    // so the island holds the one island point that fichero writes.
    float inicio = 1;
    float fin = 1;
    std::int16_t marcaRecintos = -1;
    std::int16_t recintos = 1;
    std::int16_t puntosRecinto = 1;
    float superficie = 0;
    // Unlike the boolean marks, the pool mark must be 0 or 1, so this 1 loads as esPiscina 1.
    std::int16_t piscina = 1;
    std::int16_t edificio = -1;
    std::int16_t decimales = 2;
};

// The positions in the messages follow from this layout: counts at 0, 2 and 4; the three point
// texts take 20 bytes, up to 26; the character code at 28; eleven empty texts reaching 52; the
// island count at 54; the range at 56 and 60; island point texts up to 84; the recinto mark, count
// and point count at 84, 86 and 88.
std::string fichero(const Valores& v) {
    BytesRga b;
    b.i2(v.parcelas).i2(v.marcaReferencia).i2(v.puntos);
    // Point texts follow only for a count of 1. The other counts are refused at position 4 before
    // any point is read, and 5000 is refused because the rest of the file cannot hold that many
    // points.
    if (v.puntos == 1)
        b.texto("1").texto(" 10").texto(" 20");
    b.i2(v.longitudReferencia).i2(v.codigoReferencia);
    for (int campo = 8; campo <= 18; ++campo)
        b.texto("");
    // This 0 is inicioCargados, written just ahead of the island count.
    b.i2(0).i2(v.islas).r4(v.inicio).r4(v.fin);
    // A second range from 1 to 1 reuses the first island's point, which the loader refuses as
    // shared at 68, where that range's end lies.
    if (v.islas == 2)
        b.r4(1).r4(1);
    // Island points follow only for the base range. The messages place every range error at 60,
    // where the end value lies, even when the start is the bad value.
    if (v.inicio == 1 && v.fin == 1)
        b.texto("1").texto(" 11").texto(" 21");
    b.i2(v.marcaRecintos).i2(v.recintos).i2(v.puntosRecinto);
    b.texto("R1").texto(" 12").texto(" 22");
    // The precision text (8 bytes) and the island reference (10 bytes) bring the area to 130. The
    // pool mark follows at 134, the building mark at 136 and the decimals at 138.
    b.texto("0.2").texto("isla").r4(v.superficie).i2(v.piscina).i2(v.edificio).i2(v.decimales);
    return b.bytes();
}

// Each case has a test name, a change to one value of the base file, and the reason that must
// appear between the fixed start and end of the message.
struct FicheroRechazado {
    const char* caso;
    void (*cambiar)(Valores&);
    const char* motivo;
};

// Lets gtest print a parameter by its case name.
void PrintTo(const FicheroRechazado& caso, std::ostream* salida) {
    *salida << caso.caso;
}

class ProyectoRgaRechazoAlCargar : public testing::TestWithParam<FicheroRechazado> {};

} // namespace

TEST(ProyectoRgaRobustez, TheBaseOfTheRefusalCasesLoads) {
    // The unchanged base must load, so each refusal below comes only from its own change.
    const ResultadoCarga carga = decodificarProyecto(fichero({}), "caso.Rga");
    ASSERT_TRUE(carga.conjunto) << carga.mensaje;
    const Parcela& parcela = carga.conjunto->parcela(1);
    EXPECT_EQ(parcela.refCatastral, "R");
    EXPECT_EQ(parcela.puntosIslas, (std::vector<Punto>{{"1", 11, 21}}));
    ASSERT_EQ(parcela.recintos.size(), 1u);
    // The building mark -1 loads as true and the pool mark 1 loads as 1: the two kinds of mark are
    // read differently.
    EXPECT_EQ(parcela.edificio.esPiscina, 1);
    EXPECT_TRUE(parcela.esEdificio);
}

TEST_P(ProyectoRgaRechazoAlCargar, IsRefusedWithTheValueAndItsPlace) {
    Valores valores;
    GetParam().cambiar(valores);
    const ResultadoCarga carga = decodificarProyecto(fichero(valores), "caso.Rga");
    EXPECT_FALSE(carga.conjunto);
    // The whole message is compared, so the value as printed (nan, 1.5, 5001) and the byte
    // position must match exactly.
    EXPECT_EQ(carga.mensaje, std::string("El fichero «caso.Rga» no es un proyecto RGA válido: ") +
                                 GetParam().motivo + ". No se ha cargado nada.");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ProyectoRgaRechazoAlCargar,
    testing::Values(
        FicheroRechazado{"NoParcels", [](Valores& v) { v.parcelas = 0; },
                         "el número de parcelas es 0 y debe estar entre 1 y 300 (posición 0 del "
                         "fichero)"},
        FicheroRechazado{"NegativeParcels", [](Valores& v) { v.parcelas = -1; },
                         "el número de parcelas es -1 y debe estar entre 1 y 300 (posición 0 del "
                         "fichero)"},
        FicheroRechazado{"Parcel301", [](Valores& v) { v.parcelas = 301; },
                         "el número de parcelas es 301 y debe estar entre 1 y 300 (posición 0 "
                         "del fichero)"},
        FicheroRechazado{"BooleanOne", [](Valores& v) { v.marcaReferencia = 1; },
                         "la marca de referencia catastral de la parcela 1 es 1 y debe ser -1 o "
                         "0 (posición 2 del fichero)"},
        FicheroRechazado{"NegativePoints", [](Valores& v) { v.puntos = -1; },
                         "el número de puntos de la parcela 1 es -1 y debe estar entre 0 y 5000 "
                         "(posición 4 del fichero)"},
        FicheroRechazado{"Points5001", [](Valores& v) { v.puntos = 5001; },
                         "el número de puntos de la parcela 1 es 5001 y debe estar entre 0 y "
                         "5000 (posición 4 del fichero)"},
        FicheroRechazado{"PointsTheFileCannotHold", [](Valores& v) { v.puntos = 5000; },
                         "se acaba antes de lo que anuncia el número de puntos de la parcela 1 "
                         "(5000) (posición 4 del fichero)"},
        FicheroRechazado{"NegativeTextLength", [](Valores& v) { v.longitudReferencia = -1; },
                         "la referencia catastral de la parcela 1 tiene una longitud de -1 "
                         "caracteres (posición 26 del fichero)"},
        FicheroRechazado{"Code256", [](Valores& v) { v.codigoReferencia = 256; },
                         "la referencia catastral de la parcela 1 lleva un carácter de código "
                         "256, y los de un fichero RGA van de 0 a 255 (posición 28 del fichero)"},
        FicheroRechazado{"NegativeCode", [](Valores& v) { v.codigoReferencia = -1; },
                         "la referencia catastral de la parcela 1 lleva un carácter de código -1, "
                         "y los de un fichero RGA van de 0 a 255 (posición 28 del fichero)"},
        FicheroRechazado{"Islands301", [](Valores& v) { v.islas = 301; },
                         "el número de islas de la parcela 1 es 301 y debe estar entre 0 y 300 "
                         "(posición 54 del fichero)"},
        FicheroRechazado{"IslandFromZero", [](Valores& v) { v.inicio = 0; },
                         "la isla 1 de la parcela 1 va del punto 0 al 1 de las islas, y debe ir "
                         "de un número entero a otro entre 1 y 5000 (posición 60 del fichero)"},
        FicheroRechazado{"IslandBeyond5000",
                         [](Valores& v) {
                             // The start lies inside the allowed range, but the end is one past
                             // 5000.
                             v.inicio = 4999;
                             v.fin = 5001;
                         },
                         "la isla 1 de la parcela 1 va del punto 4999 al 5001 de las islas, y "
                         "debe ir de un número entero a otro entre 1 y 5000 (posición 60 del "
                         "fichero)"},
        FicheroRechazado{"IslandNotWhole", [](Valores& v) { v.fin = 1.5f; },
                         "la isla 1 de la parcela 1 va del punto 1 al 1.5 de las islas, y debe "
                         "ir de un número entero a otro entre 1 y 5000 (posición 60 del fichero)"},
        FicheroRechazado{"IslandNotANumber",
                         [](Valores& v) { v.inicio = std::numeric_limits<float>::quiet_NaN(); },
                         "la isla 1 de la parcela 1 va del punto nan al 1 de las islas, y debe "
                         "ir de un número entero a otro entre 1 y 5000 (posición 60 del fichero)"},
        FicheroRechazado{"IslandsSharingAPoint", [](Valores& v) { v.islas = 2; },
                         "la isla 2 de la parcela 1 va del punto 1 al 1 de las islas, y comparte "
                         "puntos con otra isla anterior (posición 68 del fichero)"},
        FicheroRechazado{"RecintoMarkOne", [](Valores& v) { v.marcaRecintos = 1; },
                         "la marca de recintos de la parcela 1 es 1 y debe ser -1 o 0 (posición "
                         "84 del fichero)"},
        FicheroRechazado{"Recintos11", [](Valores& v) { v.recintos = 11; },
                         "el número de recintos de la parcela 1 es 11 y debe estar entre 0 y 10 "
                         "(posición 86 del fichero)"},
        FicheroRechazado{"RecintoOf2001Points", [](Valores& v) { v.puntosRecinto = 2001; },
                         "el número de puntos del recinto 1 de la parcela 1 es 2001 y debe estar "
                         "entre 0 y 2000 (posición 88 del fichero)"},
        FicheroRechazado{"DeclaredAreaInfinite",
                         [](Valores& v) { v.superficie = std::numeric_limits<float>::infinity(); },
                         "la superficie declarada de la parcela 1 no es un número (posición 130 "
                         "del fichero)"},
        FicheroRechazado{"PoolAsBoolean", [](Valores& v) { v.piscina = -1; },
                         "la marca de piscina de la parcela 1 es -1 y debe ser 0 o 1 (posición "
                         "134 del fichero)"},
        FicheroRechazado{"BuildingMarkTwo", [](Valores& v) { v.edificio = 2; },
                         "la marca de edificio de la parcela 1 es 2 y debe ser -1 o 0 (posición "
                         "136 del fichero)"},
        FicheroRechazado{"DecimalsOne", [](Valores& v) { v.decimales = 1; },
                         "el número de decimales es 1 y debe ser 0, 2 o 3 (posición 138 del "
                         "fichero)"}),
    [](const auto& info) { return std::string(info.param.caso); });

// A short file that announces the largest document must be refused before room is made for
// it: the counts are checked against the bytes that are left.
TEST(ProyectoRgaRobustez, HugeCountsInATinyFileAreRefusedAtOnce) {
    BytesRga b;
    // The count of 300 and the 300 zero marks fill positions 0 to 601, so parcel 1's point count
    // falls at 602, the position the message names.
    b.i2(MAX_PARCELAS);
    for (int p = 0; p < MAX_PARCELAS; ++p)
        b.i2(0);
    b.i2(MAX_PUNTOS);
    // Only the two bytes of that count are left, so 5000 points cannot fit and the refusal names
    // the count itself.
    const ResultadoCarga carga = decodificarProyecto(b.bytes(), "grande.Rga");
    EXPECT_FALSE(carga.conjunto);
    EXPECT_EQ(carga.mensaje,
              "El fichero «grande.Rga» no es un proyecto RGA válido: se acaba antes de lo que "
              "anuncia el número de puntos de la parcela 1 (5000) (posición 602 del fichero). No "
              "se ha cargado nada.");
}
