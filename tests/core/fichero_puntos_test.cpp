/*
 * Tests turning a Parcela into the text of a points file with `ficheroPuntos`, writing it with
 * `escribirFicheroPuntos`, and reading it back with `leerPuntosTexto`. `ficheroPuntos` gives the
 * layout actually used, the text, and a refusal that leaves the text empty. Only "N,X,Y" keeps its
 * quoted comma layout, and any other layout name becomes the fixed-column blank layout "N X Y ..".
 * Lines end in CR LF, and the file is saved in Windows-1252. A refused or empty file is never
 * written, and a failed write keeps the earlier file.
 */
#include "salidas/puntos/fichero_puntos.h"
#include "support/avisos.h"

#include "import/lector_puntos.h"
#include "io/fichero_atomico.h"
#include "model/numeros.h"
#include "model/texto_ansi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace trazalia;
namespace fs = std::filesystem;

namespace {

using Puntos = std::vector<Punto>;

// Builds a parcel with only an outer ring. The recintos flag, recintos and islands are left at
// their defaults.
Parcela parcelaDe(Puntos puntos) {
    Parcela parcela;
    parcela.puntos = std::move(puntos);
    return parcela;
}

// The lines of a text, without their CR LF; fails when a line ends otherwise.
std::vector<std::string> lineas(const std::string& texto) {
    // Each CR LF found ends a line, and the search restarts two bytes past it. A lone LF stays
    // inside its line.
    std::vector<std::string> resultado;
    std::size_t inicio = 0;
    for (std::size_t fin; (fin = texto.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
        resultado.push_back(texto.substr(inicio, fin - inicio));
    // Once no CR LF remains, `inicio` must sit at the end of the text. For "a\r\nb", `inicio`
    // stops at 3 while the size is 4, so the check fails on the unterminated "b".
    EXPECT_EQ(inicio, texto.size()) << "el texto no acaba en CR LF";
    return resultado;
}

// Any refusal fails the test here. The layout actually chosen is not checked, only the text.
std::string textoDe(const Parcela& parcela, std::string_view formato) {
    const FicheroPuntos fichero = ficheroPuntos(parcela, formato);
    EXPECT_EQ(fichero.rechazo, "");
    return fichero.texto;
}

// Only the exact text "N,X,Y" is kept. Every other name, including the empty one and the lowercase
// "n,x,y", becomes the blank layout.
TEST(FicheroPuntos, SoloEscribeLosDosFormatosConNumero) {
    for (const char* mostrado : {"X Y ..", "Y X ..", "N X Y ..", "N Y X ..", "X,Y", "X,Y,Z",
                                 "X,Y,Z,C", "N,X,Y,Z", "N,X,Y,Z,C", "", "n,x,y"})
        EXPECT_EQ(formatoEscrituraPuntos(mostrado), "N X Y ..") << mostrado;
    EXPECT_EQ(formatoEscrituraPuntos("N,X,Y"), "N,X,Y");
}

TEST(FicheroPuntos, OtroFormatoSeEscribeEntreBlancos) {
    // "X,Y,Z" falls back to the blank layout. The label is right-aligned in 5 columns, and the
    // positive numbers carry a blank in the sign position.
    const FicheroPuntos fichero =
        ficheroPuntos(parcelaDe({{"1", 440985.123, 4479123.45}}), "X,Y,Z");
    EXPECT_EQ(fichero.formato, "N X Y ..");
    EXPECT_EQ(fichero.texto, "    1          440985.123    4479123.45\r\n");
}

// Twelve points with X of 11 characters: label ending in column 5, X from 15, Y from 29.
TEST(FicheroPuntos, ColumnasDelFormatoEntreBlancos) {
    // Each X text is 11 characters, a sign blank plus "44098k.125", so X fills columns 15 to 25
    // exactly. The Y text grows from k = 10 on, which does not matter because Y is last on the
    // line.
    Puntos puntos;
    std::vector<std::string> textosX;
    std::vector<std::string> textosY;
    for (int k = 1; k <= 12; ++k) {
        textosX.push_back(" 44098" + std::to_string(k % 10) + ".125");
        textosY.push_back(" 4479123." + std::to_string(k) + "5");
        puntos.push_back(
            {std::to_string(k), valorNumerico(textosX.back()), valorNumerico(textosY.back())});
    }
    // The expected pieces compare against the typed texts, so the writer must print each number in
    // exactly this shortest form, for example " 440981.125".
    const auto leidas = lineas(textoDe(parcelaDe(puntos), "N X Y .."));
    ASSERT_EQ(leidas.size(), puntos.size());
    for (std::size_t k = 0; k < puntos.size(); ++k) {
        const Punto& p = puntos[k];
        const std::string& linea = leidas[k];
        // Labels of up to 5 characters are padded on the left: "1" becomes "    1" and "12"
        // becomes "   12".
        EXPECT_EQ(linea.substr(0, 5), std::string(5 - p.numero.size(), ' ') + p.numero) << linea;
        EXPECT_EQ(linea.substr(5, 9), std::string(9, ' ')) << linea;
        // Offsets 14 to 24 are columns 15 to 25. The 3 blanks at offsets 25 to 27 put Y at column
        // 29.
        EXPECT_EQ(linea.substr(14, 11), textosX[k]) << linea;
        EXPECT_EQ(linea.substr(25, 3), "   ") << linea;
        EXPECT_EQ(linea.substr(28), textosY[k]) << linea;
    }
}

// The fields start at columns 1, 15, 29 and so on, zones 14 columns apart. A field that reaches
// the last column of a zone pushes the next field one whole zone further. Labels of up to 5
// characters are right-aligned to column 5, and longer ones start at column 1.
TEST(FicheroPuntos, UnaLineaPorPunto) {
    const struct {
        const char* caso;
        const char* formato;
        Punto punto;
        const char* linea;
    } casos[] = {
        {"etiqueta con blanco delante",
         "N X Y ..",
         {" 7", 1.5, -2},
         "    7"
         "         "
         " 1.5"
         "          "
         "-2"},
        {"etiqueta de 5",
         "N X Y ..",
         {"P-101", 1, 2},
         "P-101"
         "         "
         " 1"
         "            "
         " 2"},
        {"etiqueta de 7",
         "N X Y ..",
         {"ESQ-NE1", 1, 2},
         "ESQ-NE1"
         "       "
         " 1"
         "            "
         " 2"},
        {"etiqueta de 13",
         "N X Y ..",
         {"ABCDEFGHIJKLM", 1, 2},
         "ABCDEFGHIJKLM"
         " "
         " 1"
         "            "
         " 2"},
        // Ends in the last column before a zone: X goes one zone further, never touching.
        {"etiqueta de 14",
         "N X Y ..",
         {"ABCDEFGHIJKLMN", 1, 2},
         "ABCDEFGHIJKLMN"
         "              "
         " 1"
         "            "
         " 2"},
        // X ends in column 27: one blank before Y.
        {"X de 13",
         "N X Y ..",
         {"1", 44791234.123, 2},
         "    1"
         "         "
         " 44791234.123"
         " "
         " 2"},
        // X ends in the last column before a zone: Y goes one zone further.
        {"X de 14",
         "N X Y ..",
         {"1", 447912345.123, 2},
         "    1"
         "         "
         " 447912345.123"
         "              "
         " 2"},
        {"X negativa de 14",
         "N X Y ..",
         {"1", -447912345.1234, -2},
         "    1"
         "         "
         "-447912345.123"
         "              "
         "-2"},
        {"letras de Windows-1252",
         "N X Y ..",
         {"Ñº2", 1, 2},
         "  Ñº2"
         "         "
         " 1"
         "            "
         " 2"},
        {"comas",
         "N,X,Y",
         {" 7", 440985.123, 4479123.45},
         "\" 7\",\" 440985.123\",\" 4479123.45\""},
        {"etiqueta con blancos y comas", "N,X,Y", {"P 1, NE", 1, 2}, "\"P 1, NE\",\" 1\",\" 2\""},
        // Coordinates hold every decimal read or typed; the file rounds them to 3, a half to
        // the even neighbour as its digits show it.
        {"más de 3 decimales entre blancos",
         "N X Y ..",
         {"1", 4479123.12351, 440985.0125},
         "    1"
         "         "
         " 4479123.124"
         "  "
         " 440985.012"},
        {"más de 3 decimales entre comillas",
         "N,X,Y",
         {"1", 440985.12349, -4479123.4565},
         "\"1\",\" 440985.123\",\"-4479123.456\""},
        {"redondeo a cero y menores que 1", "N,X,Y", {"1", -0.0004, 0.25}, "\"1\",\" 0\",\" .25\""},
    };
    // Each case is a parcel with a single outer point, and its line must be the whole text, ending
    // in CR LF.
    for (const auto& caso : casos)
        EXPECT_EQ(textoDe(parcelaDe({caso.punto}), caso.formato), std::string(caso.linea) + "\r\n")
            << caso.caso;
}

// Outer ring, recintos (only when the parcel says it has them), then islands numbered on from
// the outer ring; an island whose range names no points has nothing to write.
TEST(FicheroPuntos, OrdenYNumerosDeIslas) {
    // The label " 2" keeps its leading blank and is written as given.
    Parcela parcela = parcelaDe({{"1", 10, 20}, {" 2", 11, 21}});
    // These recintos are set, but they are not written until the `tieneRecintos` flag is set
    // below.
    parcela.recintos = {Recinto{{{"R1", 30, 40}}}, Recinto{{{"R2", 31, 41}}}};
    parcela.puntosIslas = {{" 1", 50.1234, 60}, {" 2", 51, 61}, {" 3", 52, 62}};
    // The island ranges are 1-based and inclusive into `puntosIslas`. {1,2} writes island points 1
    // and 2, {4,9} lies past the three points and writes nothing, and {3,3} writes point 3. The
    // island labels are replaced by numbers continuing from the 2 outer points: 3, 4 and 5.
    parcela.islas = {{1, 2, ""}, {4, 9, ""}, {3, 3, ""}};
    // 50.1234 is written rounded to 50.123.
    const char* sinRecintos = "\"1\",\" 10\",\" 20\"\r\n"
                              "\" 2\",\" 11\",\" 21\"\r\n"
                              "\" 3\",\" 50.123\",\" 60\"\r\n"
                              "\" 4\",\" 51\",\" 61\"\r\n"
                              "\" 5\",\" 52\",\" 62\"\r\n";
    EXPECT_EQ(textoDe(parcela, "N,X,Y"), sinRecintos);
    // The recinto labels are written as given, between the outer ring and the islands. The island
    // numbers still continue from the outer ring alone and skip the recinto points, so they stay
    // 3, 4 and 5.
    parcela.tieneRecintos = VERDADERO;
    EXPECT_EQ(textoDe(parcela, "N,X,Y"), "\"1\",\" 10\",\" 20\"\r\n"
                                         "\" 2\",\" 11\",\" 21\"\r\n"
                                         "\"R1\",\" 30\",\" 40\"\r\n"
                                         "\"R2\",\" 31\",\" 41\"\r\n"
                                         "\" 3\",\" 50.123\",\" 60\"\r\n"
                                         "\" 4\",\" 51\",\" 61\"\r\n"
                                         "\" 5\",\" 52\",\" 62\"\r\n");
}

TEST(FicheroPuntos, LasIslasSiguenLaNumeracionDelContorno) {
    Puntos contorno;
    // `textoNumero` gives the labels 1 to 20, so the islands must continue at 21.
    for (int k = 1; k <= 20; ++k)
        contorno.push_back({textoNumero(static_cast<double>(k)), 1, 2});
    Parcela parcela = parcelaDe(contorno);
    parcela.puntosIslas = {{" 1", 5, 6}, {" 2", 5, 7}, {" 3", 6, 7}};
    parcela.islas = {{1, 3, ""}};
    const auto leidas = lineas(textoDe(parcela, "N X Y .."));
    ASSERT_EQ(leidas.size(), 23u);
    EXPECT_EQ(leidas[20].substr(0, 5), "   21");
    EXPECT_EQ(leidas[21].substr(0, 5), "   22");
    EXPECT_EQ(leidas[22].substr(0, 5), "   23");
}

// The first label of the outer ring or a recinto that the layout cannot carry refuses the
// file; island labels are made for the file and always fit.
TEST(FicheroPuntos, RechazaNumerosQueNoSeLeerianIgual) {
    // This is the shared tail of every blank-layout refusal message below.
    const std::string blancos =
        "está vacío o lleva blancos, comas, saltos de línea o comillas al principio. Elija el "
        "formato N,X,Y en Separadores o corrija el número";
    const struct {
        const char* formato;
        const char* numero;
        const char* numeroRecinto;
        std::string rechazo;
    } casos[] = {
        {"N X Y ..", "P 1", "R1",
         "No se puede guardar en el formato N X Y .. el número del punto 2 (\"P 1\"): " + blancos},
        {"N X Y ..", "", "R1",
         "No se puede guardar en el formato N X Y .. el número del punto 2 (\"\"): " + blancos},
        {"N X Y ..", "a,b", "R1", ""},
        {"N X Y ..", "\"P1", "R1", ""},
        {"N X Y ..", "P\r\n1", "R1", ""},
        {"N X Y ..", "  ", "R1", ""},
        {"N X Y ..", "P1", "R 1",
         "No se puede guardar en el formato N X Y .. el número del punto 1 del recinto 2 "
         "(\"R 1\"): " +
             blancos},
        {"N,X,Y", "P\"1", "R1",
         "No se puede guardar en el formato N,X,Y el número del punto 2 (\"P\"1\"): lleva "
         "comillas. Elija el formato N X Y .. en Separadores o corrija el número"},
        {"N,X,Y", "P1", "\"R1\"", ""},
        // A character the file's Windows-1252 cannot hold would become "?" in silence.
        {"N X Y ..", "Mojón✓", "R1",
         "No se puede guardar el número del punto 2 (\"Mojón✓\"): su carácter «✓» (el 6.º) no "
         "existe en Windows-1252, la codificación de los ficheros de puntos. Cámbielo y vuelva a "
         "guardar"},
        {"N,X,Y", "P1", "R→1", ""},
    };
    // In each case, the label under test is outer point 2 and the recinto label is point 1 of
    // recinto 2. The messages count both from 1. "R0" and the first outer label are always
    // accepted.
    for (const auto& caso : casos) {
        Parcela parcela = parcelaDe({{"1", 1, 2}, {caso.numero, 3, 4}});
        parcela.recintos = {Recinto{{{"R0", 5, 6}}}, Recinto{{{caso.numeroRecinto, 7, 8}}}};
        parcela.tieneRecintos = VERDADERO;
        const FicheroPuntos fichero = ficheroPuntos(parcela, caso.formato);
        // Every case must be refused with empty text. The exact message is compared only where one
        // is given.
        EXPECT_NE(fichero.rechazo, "") << caso.numero << caso.numeroRecinto;
        if (!caso.rechazo.empty()) {
            EXPECT_EQ(fichero.rechazo, caso.rechazo);
        }
        EXPECT_EQ(fichero.texto, "");
    }
}

// Together with the cases above, this shows which labels the blank layout takes. Blanks at either
// end pass (" 7 "), while a blank inside ("P 1") or a label of only blanks is refused. A quote
// inside the label passes, but one at the start does not. "€" exists in Windows-1252, so it
// passes. The comma layout takes empty labels, blanks, commas and line breaks.
TEST(FicheroPuntos, AceptaLoQueElFormatoLlevaAunqueParezcaRaro) {
    const struct {
        const char* formato;
        const char* numero;
    } casos[] = {
        {"N X Y ..", " 7 "}, {"N X Y ..", "P\"1"}, {"N X Y ..", "Señal€"},
        {"N,X,Y", ""},       {"N,X,Y", "P 1"},     {"N,X,Y", "a,b\r\nc"},
    };
    for (const auto& caso : casos) {
        Parcela parcela = parcelaDe({{caso.numero, 1, 2}});
        // In the blank layout this recinto label would be refused, but without the flag it is
        // never written or checked.
        parcela.recintos = {Recinto{{{"R 1", 7, 8}}}}; // not written: no recintos flag
        EXPECT_EQ(ficheroPuntos(parcela, caso.formato).rechazo, "") << caso.numero;
    }
}

class FicheroPuntosEnDisco : public testing::Test {
protected:
    // This fixture is the same as the ones in the other test files: one emptied temporary folder
    // per test.
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("trazalia-puntos-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    std::size_t ficherosEnCarpeta() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(carpeta_), {}));
    }

    fs::path carpeta_;
};

// The path is used exactly as given, with no extension added.
TEST_F(FicheroPuntosEnDisco, EscribeEnWindows1252ConElNombreExactoYReemplaza) {
    const fs::path ruta = carpeta_ / "parcela";
    const Parcela primera = parcelaDe({{"Mojón", 1, 2}});
    const Resultado guardado = escribirFicheroPuntos(ruta, ficheroPuntos(primera, "N X Y .."));
    EXPECT_TRUE(guardado.hecho);
    EXPECT_EQ(texto(guardado), "Fichero de puntos de texto exportado en formato Punto espacio "
                               "Coordenada X espacio Coordenada Y");
    // "ó" is written as the single Windows-1252 byte 0xF3. The 5-character label fills the label
    // columns, and X starts at column 15.
    EXPECT_EQ(leerFichero(ruta), "Moj\xF3n          1             2\r\n");

    // Saving in the comma layout replaces the earlier file, and the message names the layout used.
    const Resultado otra =
        escribirFicheroPuntos(ruta, ficheroPuntos(parcelaDe({{"€1", 3, 4}}), "N,X,Y"));
    EXPECT_TRUE(otra.hecho);
    EXPECT_EQ(texto(otra), "Fichero de puntos de texto exportado en formato Punto coma "
                           "Coordenada X coma Coordenada Y");
    // The literal is split because "\x801" would be read as one hex escape. "€" becomes the byte
    // 0x80.
    EXPECT_EQ(leerFichero(ruta), "\"\x80"
                                 "1\",\" 3\",\" 4\"\r\n");
    // Only one file is present, so nothing was left beside it.
    EXPECT_EQ(ficherosEnCarpeta(), 1u);
}

TEST_F(FicheroPuntosEnDisco, SinPuntosOConRechazoNoEscribe) {
    const fs::path ruta = carpeta_ / "p.Txt";
    Parcela sinPuntos;
    // The parcel has island points but no outer ring, so there is nothing to save.
    sinPuntos.puntosIslas = {{" 1", 1, 2}};
    sinPuntos.islas = {{1, 1, ""}};
    const Resultado nada = escribirFicheroPuntos(ruta, ficheroPuntos(sinPuntos, "N X Y .."));
    EXPECT_FALSE(nada.hecho);
    // Nothing written gives an empty message, not an error.
    EXPECT_EQ(texto(nada), "");

    const FicheroPuntos rechazado = ficheroPuntos(parcelaDe({{"P 1", 1, 2}}), "N X Y ..");
    const Resultado guardado = escribirFicheroPuntos(ruta, rechazado);
    EXPECT_FALSE(guardado.hecho);
    // For a refused file, the result text is the refusal itself, with no "Error. " in front.
    EXPECT_EQ(texto(guardado), rechazado.rechazo);
    // Neither attempt created a file.
    EXPECT_EQ(ficherosEnCarpeta(), 0u);
}

TEST_F(FicheroPuntosEnDisco, UnFalloDiceSuCausa) {
    const FicheroPuntos fichero = ficheroPuntos(parcelaDe({{"1", 1, 2}}), "N,X,Y");
    const fs::path sinCarpeta = carpeta_ / "no-existe" / "p.Txt";
    // The missing-folder cause names the folder, just as the GML save does.
    EXPECT_EQ(texto(escribirFicheroPuntos(sinCarpeta, fichero)),
              "Error. No existe la carpeta " + (carpeta_ / "no-existe").string());

    const fs::path ocupado = carpeta_ / "ocupado.Txt";
    fs::create_directories(ocupado / "dentro");
    const Resultado guardado = escribirFicheroPuntos(ocupado, fichero);
    EXPECT_FALSE(guardado.hecho);
    // The occupied-name cause matches the GML save's, and the occupying folder is left as it was.
    EXPECT_EQ(texto(guardado), "Error. Ya existe una carpeta con el nombre " + ocupado.string());
    EXPECT_TRUE(fs::is_directory(ocupado / "dentro"));
    EXPECT_EQ(ficherosEnCarpeta(), 1u);
}

// A file size limit makes the write fail halfway, as a full disk would, even for root.
class LimiteTamano {
public:
    // Only the soft limit is lowered, and the hard limit is kept, so the destructor may raise the
    // soft limit back. SIGXFSZ is ignored because by default it ends the process when a write
    // passes the limit. Ignored, the write fails instead and the code under test sees the error.
    explicit LimiteTamano(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &antes_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // The limit is restored before the signal handler, so no write between them can raise an
    // unhandled SIGXFSZ.
    ~LimiteTamano() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }
    // Copying is deleted so the saved limit and handler are restored only once.
    LimiteTamano(const LimiteTamano&) = delete;
    LimiteTamano& operator=(const LimiteTamano&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int) = nullptr;
};

TEST_F(FicheroPuntosEnDisco, UnFalloDejaElFicheroAnteriorYLoDice) {
    const fs::path ruta = carpeta_ / "p.Txt";
    ASSERT_TRUE(escribirFicheroAtomico(ruta, "anterior\r\n"));
    // 200 lines of about 40 bytes put the text past 4096 bytes, well beyond the 1024-byte limit
    // below, so the write fails partway.
    Puntos muchos(200, Punto{" 1", 440985.123, 4479123.456});
    const FicheroPuntos fichero = ficheroPuntos(parcelaDe(muchos), "N X Y ..");
    ASSERT_GT(fichero.texto.size(), 4096u);
    Resultado guardado;
    {
        // The limit holds only inside this block, so the checks and TearDown below run without it.
        LimiteTamano limite(1024);
        guardado = escribirFicheroPuntos(ruta, fichero);
    }
    EXPECT_FALSE(guardado.hecho);
    // Unlike a plain failure, this message adds that the points file already there was not
    // modified.
    EXPECT_EQ(texto(guardado), "Error. No se ha podido escribir el fichero " + ruta.string() +
                                   ". Compruebe que la carpeta admite escritura y que queda "
                                   "espacio en el disco. El fichero de puntos que ya existía no "
                                   "se ha modificado");
    // The earlier file stays byte for byte, with no temporary beside it.
    EXPECT_EQ(leerFichero(ruta), "anterior\r\n");
    EXPECT_EQ(ficherosEnCarpeta(), 1u);
}

// Only spaces are trimmed, at both ends. "  7 " gives "7", and an all-blank text gives "" because
// find_first_not_of returns npos.
std::string sinBlancosExtremos(const std::string& texto) {
    const std::size_t inicio = texto.find_first_not_of(' ');
    return inicio == std::string::npos
               ? ""
               : texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// Written in each layout and read back with the point reader, in that layout, the file gives
// the same points: outer ring, recintos and islands in that order, labels as written (less the
// blanks the blank layout cannot keep), coordinates rounded once to the file's 3 decimals.
// A parcel as full as the program holds it is written and read back whole, in both layouts.
TEST_F(FicheroPuntosEnDisco, UnaParcelaLlenaSeLeeDeNuevoEntera) {
    // MAX_PUNTOS points are placed evenly on a circle of radius 100, with labels 1 to MAX_PUNTOS.
    // The cosine and sine give X and Y values with many decimals, so they all need rounding.
    Parcela llena;
    for (int k = 0; k < MAX_PUNTOS; ++k) {
        const double angulo = 6.283185307179586 * k / MAX_PUNTOS;
        llena.puntos.push_back({std::to_string(k + 1), 440000 + 100 * std::cos(angulo),
                                4474000 + 100 * std::sin(angulo)});
    }
    for (const char* formato : {"N X Y ..", "N,X,Y"}) {
        SCOPED_TRACE(formato);
        // The same path is used for both layouts, so the second write replaces the first.
        const fs::path ruta = carpeta_ / "llena.Txt";
        ASSERT_TRUE(escribirFicheroPuntos(ruta, ficheroPuntos(llena, formato)).hecho);
        ConjuntoParcelas leido;
        const ResultadoLectura resultado =
            leerPuntosTexto(leido, ruta, {formato}, ModoLectura::Normal);
        EXPECT_TRUE(resultado.avisos.empty());
        ASSERT_EQ(leido.actual().puntos.size(), static_cast<std::size_t>(MAX_PUNTOS));
        // The read-back X must equal exactly the value rounded to 3 decimals, not merely something
        // close to it.
        EXPECT_EQ(leido.actual().puntos.back().x, redondear(llena.puntos.back().x, 3));
    }
}

TEST_F(FicheroPuntosEnDisco, SeLeeDeNuevoConLosMismosPuntos) {
    Parcela numerada = parcelaDe({{"1", 440100, 4474200.5},
                                  {" 2", 440110.25, 4474200},
                                  {" 3", 440110.25, 4474210.125},
                                  {" 4", 440100, 4474210}});
    // Several island coordinates carry more than 3 decimals. For example, 4474209.9999 rounds up
    // into its whole part, to 4474210.
    numerada.puntosIslas = {
        {" 1", 440102, 4474202},        {" 2", 440104.0123456, 4474202.98765432},
        {" 3", 440104.5, 4474204.0005}, {" 4", 440103, 4474208},
        {" 5", 440105, 4474208},        {" 6", 440104, 4474209.9999}};
    numerada.islas = {{1, 3, "isla 1"}, {4, 6, "isla 2"}};

    // The labels include Windows-1252 letters, a 14-character label that ends on a zone edge, and
    // a 16-character one longer than a zone. The last label, " 7", is repeated later by the second
    // island number.
    Parcela rara = parcelaDe({{"Mojón-Ñ", 10, 20},
                              {"€º", -5.5, 20},
                              {"ABCDEFGHIJKLMN", 12345678.123, 20},
                              {"VÉRTICE-NORTE-15", 1, 2},
                              {" 7", 1, 2}});
    rara.tieneRecintos = VERDADERO;
    rara.recintos = {Recinto{{{"R1", 30, 40}, {"R2", 31, 41}}}, Recinto{{{"Ç3", 32, 42}}}};
    // With 5 outer points, the island points are numbered " 6" and " 7", after the recinto labels,
    // which are written as given.
    rara.puntosIslas = {{" 1", 1234567.12345, 7654321.12345}, {" 2", -1234567.0005, 0}};
    rara.islas = {{1, 2, ""}};

    // These labels can only be carried in the comma layout: a comma, an empty label, blanks at the
    // ends, and a CR LF inside.
    Parcela entreComillas = parcelaDe(
        {{"P 1, NE", 1, 2}, {"", 3, 4}, {" con blancos ", 5, 6}, {"línea\r\npartida", 7, 8}});

    const struct {
        const char* caso;
        Parcela parcela;
        std::vector<std::string> numeros; // as written
        std::vector<const char*> formatos;
    } casos[] = {
        {"islas",
         numerada,
         {"1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 10"},
         {"N X Y ..", "N,X,Y"}},
        {"etiquetas raras y recintos",
         rara,
         {"Mojón-Ñ", "€º", "ABCDEFGHIJKLMN", "VÉRTICE-NORTE-15", " 7", "R1", "R2", "Ç3", " 6",
          " 7"},
         {"N X Y ..", "N,X,Y"}},
        {"etiquetas que solo caben entre comillas",
         entreComillas,
         {"P 1, NE", "", " con blancos ", "línea\r\npartida"},
         {"N,X,Y"}},
    };
    for (const auto& caso : casos) {
        // The expected list repeats the order the file is written in: outer ring, then each
        // recinto, then the island points. The reader gives them back as one list in
        // `actual().puntos`.
        Puntos escritos = caso.parcela.puntos;
        for (const Recinto& recinto : caso.parcela.recintos)
            escritos.insert(escritos.end(), recinto.puntos.begin(), recinto.puntos.end());
        escritos.insert(escritos.end(), caso.parcela.puntosIslas.begin(),
                        caso.parcela.puntosIslas.end());
        ASSERT_EQ(escritos.size(), caso.numeros.size()) << caso.caso;
        for (const char* formato : caso.formatos) {
            SCOPED_TRACE(std::string(caso.caso) + " en " + formato);
            const fs::path ruta = carpeta_ / "ida-y-vuelta.Txt";
            ASSERT_TRUE(escribirFicheroPuntos(ruta, ficheroPuntos(caso.parcela, formato)).hecho);
            ConjuntoParcelas leido;
            ASSERT_TRUE(leerPuntosTexto(leido, ruta, {formato}, ModoLectura::Normal).leido);
            const Puntos& puntos = leido.actual().puntos;
            ASSERT_EQ(puntos.size(), escritos.size());
            // In the blank layout, each label comes back with its end blanks trimmed and, for
            // every point after the first, with one leading blank. For example, "€º" as point 2
            // reads back as " €º". In the comma layout the label comes back unchanged, CR LF
            // included.
            const bool blancos = std::string_view(formato) == "N X Y ..";
            for (std::size_t k = 0; k < puntos.size(); ++k) {
                const std::string& numero = caso.numeros[k];
                // The blank layout reader keeps one leading blank on every label but the first.
                const std::string esperado =
                    blancos ? (k == 0 ? "" : " ") + sinBlancosExtremos(numero) : numero;
                EXPECT_EQ(puntos[k].numero, esperado) << "punto " << k + 1;
                // Exact equality holds because the reader parses the 3-decimal text to the same
                // double that `redondear` gives.
                EXPECT_EQ(puntos[k].x, redondear(escritos[k].x, 3)) << "punto " << k + 1;
                EXPECT_EQ(puntos[k].y, redondear(escritos[k].y, 3)) << "punto " << k + 1;
            }
        }
    }
}

} // namespace
