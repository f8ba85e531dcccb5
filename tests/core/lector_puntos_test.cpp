/*
 * Checks reading lists of points from text into the current parcel, in each layout named in
 * FORMATOS and in the Normal, Mezcla and Isla modes. Contents come inline or from fichero, which
 * writes points whose coordinates este and norte can predict. numerados fills parcels with points
 * that no file could reproduce, so any change to them shows. Refusals must leave the parcel as it
 * was. Limits, file errors, random bytes and a 50 MB line are also tested.
 */
#include "support/lectura_puntos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace trazalia {
namespace {

using prueba::Puntos;

// The refusal that every over-limit case expects: the excessive-points text, an empty title and
// Normal type.
const Aviso PUNTOS_EXCESIVOS{AVISO_PUNTOS_EXCESIVOS, "", Aviso::Tipo::Normal};

// Whitespace layouts end in .., since extra fields on a line are ignored; comma layouts name every
// field.
const char* const FORMATOS[] = {"X Y ..", "Y X ..",  "N X Y ..", "N Y X ..", "X,Y",
                                "X,Y,Z",  "X,Y,Z,C", "N,X,Y",    "N,X,Y,Z",  "N,X,Y,Z,C"};

ResultadoLectura leer(ConjuntoParcelas& conjunto, std::string_view contenido,
                      std::string_view formato, ModoLectura modo = ModoLectura::Normal) {
    // The format is passed as a one-entry list.
    return prueba::leer(conjunto, contenido, {std::string(formato)}, modo);
}

bool informa(const Aviso& aviso) {
    return aviso.tipo == Aviso::Tipo::Informacion;
}

// The points of a read that went through; messages that only inform (coordinates that cannot be
// UTM, in these small examples) are allowed.
Puntos puntosLeidos(std::string_view contenido, std::string_view formato) {
    ConjuntoParcelas conjunto;
    const ResultadoLectura resultado = leer(conjunto, contenido, formato);
    // Failures name the content, so that loop cases can be told apart.
    EXPECT_TRUE(resultado.leido) << contenido;
    EXPECT_TRUE(std::ranges::all_of(resultado.avisos, informa)) << contenido;
    return conjunto.actual().puntos;
}

// Points numbered from 1 whose coordinates carry more decimals than any file shows, so that a
// read that touched them would show.
Puntos numerados(int cantidad) {
    Puntos puntos;
    for (int k = 1; k <= cantidad; ++k)
        puntos.push_back({std::to_string(k), 1000 + k + 0.12345, 2000 + k + 0.00049});
    return puntos;
}

double este(int k) {
    return 440000 + k;
}
double norte(int k) {
    return 4470000 + 2 * k;
}

// A file of that many points in that layout, one point a line: labels k, X 440000 + k, Y
// 4470000 + 2k in the layout's order, and a height where the layout has more fields.
std::string fichero(std::string_view formato, int puntos) {
    const bool blancos = formato.find(',') == std::string_view::npos;
    const bool conNumero = formato[0] == 'N';
    // Field count is 3 for blank-separated N layouts and 2 for the other blank-separated ones,
    // else the number of commas plus one. For N,X,Y,Z, point 1 is written as 1,440001,4470002,600.
    const std::size_t campos =
        blancos ? (conNumero ? 3 : 2)
                : static_cast<std::size_t>(std::count(formato.begin(), formato.end(), ',') + 1);
    std::string texto;
    for (int k = 1; k <= puntos; ++k) {
        std::vector<std::string> valores{std::to_string(static_cast<int>(este(k))),
                                         std::to_string(static_cast<int>(norte(k)))};
        // Y X layouts write the northing first.
        if (formato.find("Y X") != std::string_view::npos)
            std::swap(valores[0], valores[1]);
        if (conNumero)
            valores.insert(valores.begin(), std::to_string(k));
        // Height and code fields are filled with 600.
        while (valores.size() < campos)
            valores.push_back("600");
        for (std::size_t c = 0; c < campos; ++c)
            texto += (c > 0 ? (blancos ? " " : ",") : "") + valores[c];
        texto += "\r\n";
    }
    return texto;
}

// Whitespace layouts number unlabelled points " 1", " 2". X,Y takes numbers in pairs across lines,
// so six numbers give three points. Quotes keep a comma inside a code or a label, and a label's
// trailing blank stays.
TEST(LectorPuntos, CadaFormatoTomaSusCampos) {
    const struct {
        const char* formato;
        const char* contenido;
        Puntos esperado;
    } casos[] = {
        {"X Y ..", "1.5 2.25 9 COTA\r\n3 4\r\n", {{" 1", 1.5, 2.25}, {" 2", 3, 4}}},
        {"Y X ..", "2 1 9\n4 3\n", {{" 1", 1, 2}, {" 2", 3, 4}}},
        {"N X Y ..", "P1 1 2 9 X\rP2 3 4\r", {{"P1", 1, 2}, {" P2", 3, 4}}},
        {"N Y X ..", "101 2 1\r\n102 4 3", {{"101", 1, 2}, {" 102", 3, 4}}},
        {"X,Y", "1,2,3\r\n4,5,6\r\n", {{"1", 1, 2}, {"2", 3, 4}, {"3", 5, 6}}},
        {"X,Y,Z", "1,2,9\r\n3,4,9\r\n", {{"1", 1, 2}, {"2", 3, 4}}},
        {"X,Y,Z,C", "1,2,9,\"A, B\"\r\n3,4,9,C\r\n", {{"1", 1, 2}, {"2", 3, 4}}},
        {"N,X,Y", "\"V1, NE\",1,2\r\nV2 ,3,4\r\n", {{"V1, NE", 1, 2}, {"V2 ", 3, 4}}},
        {"N,X,Y,Z", "A,1,2,9\r\nB,3,4,9\r\n", {{"A", 1, 2}, {"B", 3, 4}}},
        {"N,X,Y,Z,C", "A,1,2,9,C\r\nB,3,4,9,C\r\n", {{"A", 1, 2}, {"B", 3, 4}}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(puntosLeidos(caso.contenido, caso.formato), caso.esperado) << caso.formato;
}

// Coordinates are kept as the numbers written, every decimal included: rounding is left to
// what is shown or written.
TEST(LectorPuntos, ReglasDeLineasYCampos) {
    const struct {
        const char* formato;
        const char* contenido;
        Puntos esperado;
    } casos[] = {
        {"N X Y ..",
         "P1 440100.000 4474200.5000\r\nP2 1.0005 2.0015\r\n",
         {{"P1", 440100, 4474200.5}, {" P2", 1.0005, 2.0015}}},
        {"X,Y",
         "440985.0125,-4479123.123456789\r\n.5,-.0004\r\n",
         {{"1", 440985.0125, -4479123.123456789}, {"2", 0.5, -0.0004}}},
        // Exponents, in E or D, as the old programs wrote them.
        {"X Y ..", "4.409850125E5 2.5D-1\r\n", {{" 1", 440985.0125, 0.25}}},
        // A comma ends the item: the line gives two points.
        {"X Y ..", "1 2,3 4\r\n", {{" 1", 1, 2}, {" 2", 3, 4}}},
        // A tab separates tokens as a space does (it used to stay inside the token: 15).
        {"X Y ..", "1\t5 2\r\n", {{" 1", 1, 5}}},
        // Blanks around a quoted or comma-separated coordinate do not spoil it.
        {"X,Y", "\" 1.5 \", 2 \r\n", {{"1", 1.5, 2}}},
        {"X Y ..", "", {}},
        {"X,Y", "\r\n  \r\n", {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(puntosLeidos(caso.contenido, caso.formato), caso.esperado) << caso.contenido;
}

// Names that are not exactly one of the layouts read nothing, give no warning and leave the parcel
// untouched; this includes the lowercase x y ...
TEST(LectorPuntos, UnNombreDeFormatoAjenoNoLeeNada) {
    for (const char* formato : {"", "XY", "x y ..", "N X Y", "X;Y"}) {
        ConjuntoParcelas conjunto;
        conjunto.actual().puntos = {{"1", 1.23456, 2}};
        const Parcela antes = conjunto.actual();
        const ResultadoLectura resultado = leer(conjunto, "1 2\r\n3 4\r\n", formato);
        EXPECT_FALSE(resultado.leido) << formato;
        EXPECT_TRUE(resultado.avisos.empty()) << formato;
        EXPECT_EQ(conjunto.actual(), antes) << formato;
    }
}

// The limit counts the index, so it is reached with point 5000 ("X Y ..") or 2000, even when
// that point is the last of the file; nothing of such a read is kept.
// Every layout reads as many points as a parcel holds, no more.
TEST(LectorPuntos, ElLimiteDePuntosDeCadaFormato) {
    for (const char* formato : FORMATOS) {
        const int maximo = MAX_PUNTOS;
        ConjuntoParcelas conjunto;
        conjunto.actual().puntos = numerados(3);
        const Parcela antes = conjunto.actual();
        // MAX_PUNTOS + 1 points are refused whole, leaving the three earlier points; exactly
        // MAX_PUNTOS then replace them with no warning.
        ResultadoLectura resultado = leer(conjunto, fichero(formato, maximo + 1), formato);
        EXPECT_EQ(resultado.avisos, std::vector<Aviso>{PUNTOS_EXCESIVOS}) << formato;
        EXPECT_FALSE(resultado.leido) << formato;
        EXPECT_EQ(conjunto.actual(), antes) << formato;

        resultado = leer(conjunto, fichero(formato, maximo), formato);
        EXPECT_TRUE(resultado.avisos.empty()) << formato;
        EXPECT_EQ(conjunto.actual().puntos.size(), static_cast<std::size_t>(maximo)) << formato;
    }
}

// Mezcla appends: 25 points plus 10 give 35, inicioCargados marks position 26 where the loaded
// points start, and numbering continues from " 26".
TEST(LectorPuntos, CargarAnadeTrasElUltimoPunto) {
    ConjuntoParcelas conjunto;
    conjunto.actual().puntos = numerados(25);
    ASSERT_TRUE(leer(conjunto, fichero("X Y ..", 10), "X Y ..", ModoLectura::Mezcla).leido);
    const Parcela& parcela = conjunto.actual();
    ASSERT_EQ(parcela.puntos.size(), 35u);
    EXPECT_EQ(parcela.inicioCargados, 26);
    EXPECT_EQ(parcela.puntos[24], numerados(25)[24]);
    EXPECT_EQ(parcela.puntos[25], (Punto{" 26", este(1), norte(1)}));
    EXPECT_EQ(parcela.puntos[34], (Punto{" 35", este(10), norte(10)}));
}

// With no points present, Mezcla reads as Normal does: numbering starts at 1 and the
// inicioCargados already set, 7, is left alone.
TEST(LectorPuntos, CargarEnUnaParcelaSinPuntosEsUnaLecturaCorriente) {
    ConjuntoParcelas conjunto;
    conjunto.actual().inicioCargados = 7;
    ASSERT_TRUE(leer(conjunto, fichero("X,Y", 4), "X,Y", ModoLectura::Mezcla).leido);
    EXPECT_EQ(conjunto.actual().puntos.size(), 4u);
    EXPECT_EQ(conjunto.actual().puntos[0].numero, "1");
    EXPECT_EQ(conjunto.actual().inicioCargados, 7);
}

// 4990 plus 10 reach the 5000 limit exactly and pass; 4990 plus 11 is 5001, so the parcel,
// inicioCargados 4 included, stays as it was.
TEST(LectorPuntos, AlCargarElLimiteCuentaLosPuntosQueYaHabia) {
    ConjuntoParcelas conjunto;
    conjunto.actual().puntos = numerados(4990);
    ASSERT_TRUE(leer(conjunto, fichero("N X Y ..", 10), "N X Y ..", ModoLectura::Mezcla).leido);
    EXPECT_EQ(conjunto.actual().puntos.size(), 5000u);

    conjunto.actual().puntos = numerados(4990);
    conjunto.actual().inicioCargados = 4;
    const Parcela antes = conjunto.actual();
    const auto resultado = leer(conjunto, fichero("N X Y ..", 11), "N X Y ..", ModoLectura::Mezcla);
    EXPECT_EQ(resultado.avisos, std::vector<Aviso>{PUNTOS_EXCESIVOS});
    EXPECT_EQ(conjunto.actual(), antes);
}

// A Normal read replaces the outline and leaves inicioCargados untouched.
TEST(LectorPuntos, SinMezclaLosPuntosSustituyenAlContorno) {
    ConjuntoParcelas conjunto;
    conjunto.actual().puntos = numerados(25);
    conjunto.actual().inicioCargados = 4;
    ASSERT_TRUE(leer(conjunto, fichero("N,X,Y", 2), "N,X,Y").leido);
    EXPECT_EQ(conjunto.actual().puntos,
              (Puntos{{"1", este(1), norte(1)}, {"2", este(2), norte(2)}}));
    EXPECT_EQ(conjunto.actual().inicioCargados, 4);
}

// Island points keep their coordinates as read and are named by their place in puntosIslas;
// the outer ring is left as it was, decimals and all.
TEST(LectorPuntos, LasIslasSeAnadenUnaTrasOtra) {
    ConjuntoParcelas conjunto;
    const Puntos contorno = {{"1", 10.00049, 20}, {"2", 30, 40}, {"3", 50.0005, -0.0004}};
    conjunto.actual().puntos = contorno;
    // The last line has no line end and is still read; the second read adds the island at 4 to 5
    // after the first's 1 to 3.
    ASSERT_TRUE(
        leer(conjunto, "I1 1.00001 2.50\r\nI2 3 4\r\nI3 5 6", "N X Y ..", ModoLectura::Isla).leido);
    ASSERT_TRUE(leer(conjunto, "7.1234,8,0\r\n9,10,0\r\n", "X,Y,Z", ModoLectura::Isla).leido);
    const Parcela& parcela = conjunto.actual();
    EXPECT_EQ(parcela.puntos, contorno);
    EXPECT_EQ(parcela.islas, (std::vector<Isla>{{1, 3, ""}, {4, 5, ""}}));
    EXPECT_EQ(
        parcela.puntosIslas,
        (Puntos{
            {" 1", 1.00001, 2.50}, {" 2", 3, 4}, {" 3", 5, 6}, {" 4", 7.1234, 8}, {" 5", 9, 10}}));
}

// A content with no points still adds an island; its range, 5 to 4, starts past its end, so it
// holds none.
TEST(LectorPuntos, UnaIslaSinPuntosSeAnadeVacia) {
    ConjuntoParcelas conjunto;
    conjunto.actual().islas = {{1, 4, "R1"}};
    conjunto.actual().puntosIslas = numerados(4);
    ASSERT_TRUE(leer(conjunto, "\r\n", "X Y ..", ModoLectura::Isla).leido);
    EXPECT_EQ(conjunto.actual().islas, (std::vector<Isla>{{1, 4, "R1"}, {5, 4, ""}}));
    EXPECT_EQ(conjunto.actual().puntosIslas.size(), 4u);
}

// Each case builds one-point islands, then sets the last island's end and the size of puntosIslas
// to finUltima. 4997 plus 4 is 5001, 5001 points alone are over a parcel's limit, and a 301st
// island is over the island limit.
TEST(LectorPuntos, LosLimitesDeLasIslasDejanElDocumentoComoEstaba) {
    const struct {
        int islasPrevias;
        int finUltima;
        int puntos;
        const char* aviso;
    } casos[] = {
        {1, 4997, 4, AVISO_PUNTOS_EXCESIVOS}, // point 5001 of puntosIslas
        {0, 0, 5001, AVISO_PUNTOS_EXCESIVOS}, // more than a parcel holds
        {300, 300, 1, AVISO_ISLAS_EXCESIVAS},
    };
    for (const auto& caso : casos) {
        ConjuntoParcelas conjunto;
        Parcela& parcela = conjunto.actual();
        parcela.puntos = numerados(3);
        for (int k = 1; k <= caso.islasPrevias; ++k)
            parcela.islas.push_back({static_cast<float>(k), static_cast<float>(k), ""});
        if (caso.islasPrevias > 0)
            parcela.islas.back().fin = static_cast<float>(caso.finUltima);
        parcela.puntosIslas = numerados(caso.finUltima);
        const Parcela antes = parcela;
        const auto resultado =
            leer(conjunto, fichero("X,Y", caso.puntos), "X,Y", ModoLectura::Isla);
        EXPECT_EQ(resultado.avisos, (std::vector<Aviso>{{caso.aviso, "", Aviso::Tipo::Normal}}))
            << caso.puntos;
        EXPECT_FALSE(resultado.leido);
        EXPECT_EQ(conjunto.actual(), antes) << caso.puntos;
    }
}

// 4998 plus 2 ends exactly at 5000, and the last point is numbered " 5000".
TEST(LectorPuntos, UnaIslaLlenaPuntosIslasHastaElUltimoHueco) {
    ConjuntoParcelas conjunto;
    conjunto.actual().islas = {{1, 4998, ""}};
    conjunto.actual().puntosIslas = numerados(4998);
    ASSERT_TRUE(leer(conjunto, fichero("X,Y", 2), "X,Y", ModoLectura::Isla).leido);
    EXPECT_EQ(conjunto.actual().puntosIslas.size(), 5000u);
    EXPECT_EQ(conjunto.actual().puntosIslas.back().numero, " 5000");
}

// Files go in a folder named by the process id, made in SetUp and removed with its contents in
// TearDown.
class LectorPuntosFichero : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("lector_puntos_" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta_);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }

    std::filesystem::path escribir(const std::string& nombre, const std::string& contenido) {
        // Binary mode keeps the CR LF endings as written.
        std::ofstream(carpeta_ / nombre, std::ios::binary) << contenido;
        return carpeta_ / nombre;
    }

    // Every refusal of a file leaves the parcel as it was.
    void esperarRechazo(const std::filesystem::path& ruta, const Aviso& aviso) {
        ConjuntoParcelas conjunto;
        conjunto.actual().puntos = numerados(5);
        // Mezcla mode is used, so a refusal must also leave inicioCargados at 0.
        const auto resultado = leerPuntosTexto(conjunto, ruta, {"X Y .."}, ModoLectura::Mezcla);
        EXPECT_EQ(resultado.avisos, std::vector<Aviso>{aviso});
        EXPECT_FALSE(resultado.leido);
        EXPECT_EQ(conjunto.actual().puntos, numerados(5));
        EXPECT_EQ(conjunto.actual().inicioCargados, 0);
    }

    // The text expected for a path that exists but cannot be read, with the file name in it.
    static Aviso noSeLee(const std::string& nombre) {
        return {"No se puede leer el fichero " + nombre +
                    ". Compruebe que tiene permiso para abrirlo.",
                "¡Aviso de este programa!", Aviso::Tipo::Error};
    }

    std::filesystem::path carpeta_;
};

TEST_F(LectorPuntosFichero, LeeElFichero) {
    ConjuntoParcelas conjunto;
    const auto ruta = escribir("puntos.txt", "1 2\r\n3 4\r\n");
    ASSERT_TRUE(leerPuntosTexto(conjunto, ruta, {"X Y .."}, ModoLectura::Normal).leido);
    EXPECT_EQ(conjunto.actual().puntos, (Puntos{{" 1", 1, 2}, {" 2", 3, 4}}));
}

TEST_F(LectorPuntosFichero, UnFicheroQueNoExiste) {
    esperarRechazo(carpeta_ / "no_esta.txt",
                   {"El fichero no existe, vuelva a ponerlo en la carpeta de su programa o pídelo "
                    "al distribuidor de su producto",
                    "¡Aviso de este programa!", Aviso::Tipo::Error});
}

TEST_F(LectorPuntosFichero, UnaCarpetaNoSeLee) {
    std::filesystem::create_directory(carpeta_ / "carpeta.txt");
    esperarRechazo(carpeta_ / "carpeta.txt", noSeLee("carpeta.txt"));
}

// Every permission is removed; if the user can still open the file, as a superuser can, the test
// is skipped.
TEST_F(LectorPuntosFichero, UnFicheroSinPermisoNoSeLee) {
    const auto ruta = escribir("cerrado.txt", "1 2\r\n");
    std::filesystem::permissions(ruta, std::filesystem::perms::none);
    if (std::ifstream(ruta).is_open())
        GTEST_SKIP() << "this user reads files without permission";
    esperarRechazo(ruta, noSeLee("cerrado.txt"));
}

// Whatever the bytes, the reader ends within its limits; what it does not read leaves the
// document as it was, with one reason or with the ways that would read it.
TEST(LectorPuntos, BytesCualesquieraNoLoRompen) {
    // A fixed seed, so each run tries the same bytes; round r holds r times 97 bytes, from 0 up to
    // 4753.
    std::mt19937 azar(2201);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int ronda = 0; ronda < 50; ++ronda) {
        std::string contenido(static_cast<std::size_t>(ronda * 97), '\0');
        for (char& c : contenido)
            c = static_cast<char>(byte(azar));
        for (const std::string_view formato : FORMATOS) {
            for (const ModoLectura modo : {ModoLectura::Normal, ModoLectura::Isla}) {
                SCOPED_TRACE(std::string(formato) + " " + std::to_string(ronda));
                ConjuntoParcelas conjunto;
                const auto resultado = leer(conjunto, contenido, formato, modo);
                // Outline and island points together never exceed 5000.
                EXPECT_LE(conjunto.actual().puntos.size() + conjunto.actual().puntosIslas.size(),
                          5000u);
                if (resultado.leido) {
                    EXPECT_TRUE(std::ranges::all_of(resultado.avisos, informa));
                    continue;
                }
                EXPECT_EQ(conjunto.actual(), ConjuntoParcelas().actual());
                // A refusal gives either one warning and no proposal, or a proposal with some
                // other number of warnings, never both and never neither.
                EXPECT_NE(resultado.avisos.size() == 1, resultado.propuesta.has_value());
            }
        }
    }
}

// A 50 MB line is looked at a bounded number of times, once or twice for each way of reading,
// and the message shows only its start.
TEST(LectorPuntos, UnaLineaEnormeSeLeeSinVolverAtras) {
    // 50 << 20 is 52,428,800 characters. "12 34 " repeats, so N X Y .. takes label 12, X 34 and Y
    // 12 and ignores the rest of the line.
    const std::size_t tamano = 50u << 20;
    std::string blancos;
    blancos.reserve(tamano);
    while (blancos.size() < tamano)
        blancos += "12 34 ";
    EXPECT_EQ(puntosLeidos(blancos, "N X Y .."), (Puntos{{"12", 34, 12}}));

    // A line made only of commas or only of sevens gives X,Y no point; the refusal quotes the
    // first 80 characters followed by an ellipsis.
    for (const char c : {',', '7'}) {
        ConjuntoParcelas conjunto;
        const ResultadoLectura resultado = leer(conjunto, std::string(tamano, c), "X,Y");
        EXPECT_EQ(resultado.avisos,
                  std::vector<Aviso>{prueba::rechaza(
                      "El formato «X,Y» no encuentra ningún punto en el fichero; su primera línea "
                      "es «" +
                      std::string(80, c) + "…». El fichero no se ha importado.")});
    }
}

} // namespace
} // namespace trazalia
