// Point files as total stations, spreadsheets and ogr2ogr write them: header lines, tabs,
// decimal commas with ';', UTF-8 with or without a byte-order mark, closing points repeated,
// and the lines that are no points.
#include "support/lectura_puntos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trazalia {
namespace {

using prueba::informa;
using prueba::leer;
using prueba::Puntos;
using prueba::rechaza;

// One read to check: the format to read with, the file's text, the points the current parcel must
// end with, and the warnings the read must give. The warnings default to empty, so a case that
// lists none requires the read to give none.
struct Caso {
    FormaLectura forma;
    std::string contenido;
    Puntos esperado;
    std::vector<Aviso> avisos = {};
};

// Reads into a fresh ConjuntoParcelas, so the expected points are the whole parcel and the cases
// cannot affect each other. The warnings must match exactly, in count and order. SCOPED_TRACE
// prints the file's text when a check fails.
void esperarLectura(const Caso& caso, ModoLectura modo = ModoLectura::Normal) {
    SCOPED_TRACE(caso.contenido);
    ConjuntoParcelas conjunto;
    const ResultadoLectura resultado = leer(conjunto, caso.contenido, caso.forma, modo);
    EXPECT_TRUE(resultado.leido);
    EXPECT_EQ(resultado.avisos, caso.avisos);
    EXPECT_EQ(conjunto.actual().puntos, caso.esperado);
}

TEST(PuntosReales, LasCabecerasSeSaltanYSeDiceCuantas) {
    // The first case keeps the quoted «VALLA, S» as one field, so the line still has four fields.
    // Formats with no N column number the points «1», «2». The expected points carry only a label,
    // X and Y. In the third case the true flag makes ';' the separator and the comma the decimal
    // mark.
    const Caso casos[] = {
        {{"X,Y,Z,C"},
         "X,Y,Z,C\r\n458271.878,4437119.502,590.25,ESQ\r\n"
         "458280.053,4437086.812,591.25,\"VALLA, S\"\r\n",
         {{"1", 458271.878, 4437119.502}, {"2", 458280.053, 4437086.812}},
         {informa("Se ha saltado 1 línea de cabecera al principio del fichero.")}},
        // The first point read keeps its label without the blank the later ones get.
        {{"N X Y .."},
         "Trabajo: Finca El Olivar\r\nPunto    X            Y            Z\r\n"
         "P1 441143.768 4090054.380 12.50\r\nP2 441150.100 4090060.200 12.70\r\n",
         {{"P1", 441143.768, 4090054.38}, {" P2", 441150.1, 4090060.2}},
         {informa("Se han saltado 2 líneas de cabecera al principio del fichero.")}},
        {{"N,X,Y", true},
         "Punto;X;Y\r\n1;441143,768;4090054,38\r\n2;441150,1;4090060,2\r\n",
         {{"1", 441143.768, 4090054.38}, {"2", 441150.1, 4090060.2}},
         {informa("Se ha saltado 1 línea de cabecera al principio del fichero.")}},
        // A header shorter than a point is skipped alone: the point starts on the next line.
        {{"X,Y,Z"},
         "X,Y\n441143.768,4090054.38,12.5\n441150.1,4090060.2,12.7\n",
         {{"1", 441143.768, 4090054.38}, {"2", 441150.1, 4090060.2}},
         {informa("Se ha saltado 1 línea de cabecera al principio del fichero.")}},
    };
    // Each case runs on its own fresh set of parcels, so one case's points never reach the next.
    for (const Caso& caso : casos)
        esperarLectura(caso);
}

TEST(PuntosReales, LosTabuladoresSeparanComoLosBlancos) {
    // Without an N column, blank-separated points get labels with a leading blank, such as « 1»
    // and « 2». A leading tab and a run of blanks and tabs each count as a single separator.
    const Caso casos[] = {
        {{"N X Y .."},
         "P1\t441143.768\t4090054.380\t12.5\r\nP2\t441150.100\t4090060.200\t12.7\r\n",
         {{"P1", 441143.768, 4090054.38}, {" P2", 441150.1, 4090060.2}}},
        {{"X Y .."},
         "441143.768 \t 4090054.38\n\t441150.1\t\t4090060.2\n",
         {{" 1", 441143.768, 4090054.38}, {" 2", 441150.1, 4090060.2}}},
    };
    for (const Caso& caso : casos)
        esperarLectura(caso);
}

TEST(PuntosReales, LaComaDecimalSeLeeCuandoSeDice) {
    // Blank-separated fields take a decimal comma from the flag alone. The quoted label keeps its
    // comma and its accent. The third case shows that whole numbers and an exponent written as
    // «-1,25E1» in Z still read, so neither stops the file.
    const Caso casos[] = {
        {{"X Y ..", true},
         "441143,768 4090054,38\r\n441150,1\t4090060,2\r\n",
         {{" 1", 441143.768, 4090054.38}, {" 2", 441150.1, 4090060.2}}},
        {{"N,X,Y", true},
         "\"Mojón 1, esquina\";441143,768;4090054,38\r\n2;441150,1;4090060,2\r\n",
         {{"Mojón 1, esquina", 441143.768, 4090054.38}, {"2", 441150.1, 4090060.2}}},
        {{"N,X,Y,Z", true},
         "1;441143;4090054;12,5\r\n2;441150,1;4090060,2;-1,25E1\r\n",
         {{"1", 441143, 4090054}, {"2", 441150.1, 4090060.2}}},
    };
    for (const Caso& caso : casos)
        esperarLectura(caso);
}

// Notepad saves UTF-8 with a mark, ogr2ogr without one, older programs Windows-1252.
TEST(PuntosReales, UnFicheroUtf8SeLeeEnUtf8YCualquierOtroEnWindows1252) {
    // The same two names written three ways: UTF-8, UTF-8 behind the byte-order mark EF BB BF, and
    // single-byte Windows-1252. All three must read as the same labels.
    const std::string utf8 = "Mojón1 441143.768 4090054.38\r\nSeñal2 441150.1 4090060.2\r\n";
    // The literal is split after \xF1 so that the «a» after it is not taken as another hex digit
    // of the escape.
    const std::string ansi = "Moj\xF3n1 441143.768 4090054.38\r\nSe\xF1"
                             "al2 441150.1 4090060.2\r\n";
    for (const std::string& contenido : {utf8, "\xEF\xBB\xBF" + utf8, ansi})
        esperarLectura({{"N X Y .."},
                        contenido,
                        {{"Mojón1", 441143.768, 4090054.38}, {" Señal2", 441150.1, 4090060.2}}});
}

// Every trailing point with the first point's coordinates goes, whatever its label; the same
// coordinates inside the ring stay.
TEST(PuntosReales, LosPuntosDeCierreRepetidosSeQuitan) {
    // Three distinct coordinate pairs. A ring is built from them, and copies of a are placed at
    // the end or in the middle.
    const std::string a = "441143.768 4090054.38", b = "441150.1 4090060.2",
                      c = "441160.5 4090050.9";
    const Puntos abc{
        {" 1", 441143.768, 4090054.38}, {" 2", 441150.1, 4090060.2}, {" 3", 441160.5, 4090050.9}};
    // Case 1 drops a single closing copy of a, and case 2 drops two. In case 3 the copy of a sits
    // inside the ring, so it stays and c is renumbered « 4». In case 4, «P1'» with «4090054.380»
    // is the same number as the first point and goes despite its other label.
    const Caso casos[] = {
        {{"X Y .."}, a + "\n" + b + "\n" + c + "\n" + a + "\n", abc},
        {{"X Y .."}, a + "\n" + b + "\n" + c + "\n" + a + "\n" + a + "\n", abc},
        {{"X Y .."},
         a + "\n" + b + "\n" + a + "\n" + c + "\n",
         {abc[0], abc[1], {" 3", 441143.768, 4090054.38}, {" 4", 441160.5, 4090050.9}}},
        {{"N,X,Y"},
         "P1,441143.768,4090054.38\nP2,441150.1,4090060.2\nP3,441160.5,4090050.9\n"
         "P1',441143.768,4090054.380\n",
         {{"P1", 441143.768, 4090054.38},
          {"P2", 441150.1, 4090060.2},
          {"P3", 441160.5, 4090050.9}}},
    };
    for (const Caso& caso : casos)
        esperarLectura(caso);
}

TEST(PuntosReales, ElCierreDeUnaIslaOUnaCargaTambienSeQuita) {
    const std::string a = "441143.768 4090054.38", b = "441150.1 4090060.2",
                      c = "441160.5 4090050.9";
    // The parcel already holds two points at a and b before anything is read.
    ConjuntoParcelas conjunto;
    Parcela& parcela = conjunto.actual();
    parcela.puntos = {{"1", 441143.768, 4090054.38}, {"2", 441150.1, 4090060.2}};
    // In Mezcla mode c is added after the existing points and numbered « 3». The trailing a equals
    // the parcel's first point, so it is dropped as the ring's closing point.
    ASSERT_TRUE(leer(conjunto, c + "\n" + a + "\n", {"X Y .."}, ModoLectura::Mezcla).leido);
    EXPECT_EQ(parcela.puntos, (Puntos{{"1", 441143.768, 4090054.38},
                                      {"2", 441150.1, 4090060.2},
                                      {" 3", 441160.5, 4090050.9}}));

    // In Isla mode both trailing copies of b match the island's own first point, so the island
    // keeps only b and c.
    ASSERT_TRUE(
        leer(conjunto, b + "\n" + c + "\n" + b + "\n" + b + "\n", {"X Y .."}, ModoLectura::Isla)
            .leido);
    // The island's points are numbered « 1», « 2» from scratch, not after the parcel's three
    // points.
    EXPECT_EQ(parcela.islas, (std::vector<Isla>{{1, 2, ""}}));
    EXPECT_EQ(parcela.puntosIslas,
              (Puntos{{" 1", 441150.1, 4090060.2}, {" 2", 441160.5, 4090050.9}}));
}

// Headers are skipped only before the first point: any later line that is no point stops the
// read, names the line and shows it, and leaves the document as it was.
TEST(PuntosReales, UnaLineaQueNoEsPuntoTrasElPrimeroRechazaElFichero) {
    // Each case pairs a format with a file whose third line is not a point, and gives the exact
    // rejection message expected.
    const struct {
        const char* formato;
        std::string contenido;
        std::string aviso;
    } casos[] = {
        {"N X Y ..",
         "P1 441143.768 4090054.38\r\nP2 441150.1 4090060.2\r\n-- cambio de estación --\r\n"
         "P3 441160.5 4090050.9\r\n",
         "Con el formato «N X Y ..» hay una línea que no es un punto (línea 3: «-- cambio de "
         "estación --»). El fichero no se ha importado."},
        {"N,X,Y", "1,441143.768,4090054.38\r\n2,441150.1,4090060.2\r\n3,441160.5\r\n",
         "Con el formato «N,X,Y» hay una línea que no es un punto (línea 3: «3,441160.5»). El "
         "fichero no se ha importado."},
        {"X Y ..", "441143.768 4090054.38\n\n  441150.1   \n441160.5 4090050.9\n",
         "Con el formato «X Y ..» hay una línea que no es un punto (línea 3: «441150.1»). El "
         "fichero no se ha importado."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.contenido);
        ConjuntoParcelas conjunto;
        // A point is placed beforehand so the check can show that a rejected Mezcla read adds
        // nothing to the parcel and changes nothing in it.
        conjunto.actual().puntos = {{"7", 1.5, 2.5}};
        const Parcela antes = conjunto.actual();
        const ResultadoLectura resultado =
            leer(conjunto, caso.contenido, {caso.formato}, ModoLectura::Mezcla);
        EXPECT_FALSE(resultado.leido);
        EXPECT_EQ(resultado.avisos, std::vector<Aviso>{rechaza(caso.aviso)});
        EXPECT_FALSE(resultado.propuesta);
        EXPECT_EQ(conjunto.actual(), antes);
    }
}

// A point outside X 100 000..900 000 or Y 3 000 000..4 900 000 is read, and the message names
// the first one's line.
TEST(PuntosReales, LasCoordenadasQueNoPuedenSerUtmSeAvisan) {
    // The range and the closing advice are shared by every expected message.
    const std::string RANGO = "en coordenadas UTM de España, donde X va de 100 000 a 900 000 e Y "
                              "de 3 000 000 a 4 900 000";
    const std::string COMPRUEBE = ". Compruebe el fichero y el formato elegido.";
    // A single out-of-range point is named by its line and coordinates, and two or more are
    // counted with the first one named. The four points just past each bound are all still read.
    // Points exactly on the bounds raise no warning, so the range is inclusive.
    const Caso casos[] = {
        {{"N X Y .."},
         "P1 441143.768 4090054.38\nP2 441150.1 0\nP3 441160.5 4090050.9\n",
         {{"P1", 441143.768, 4090054.38}, {" P2", 441150.1, 0}, {" P3", 441160.5, 4090050.9}},
         {informa("El punto de la línea 2 (X = 441150.1, Y = 0) no puede estar " + RANGO +
                  COMPRUEBE)}},
        {{"N,X,Y"},
         "A,1250.5,2380.25\nB,1262.75,2391\n",
         {{"A", 1250.5, 2380.25}, {"B", 1262.75, 2391}},
         {informa("2 puntos no pueden estar " + RANGO +
                  "; el primero, el de la línea 1 (X = 1250.5, Y = 2380.25)" + COMPRUEBE)}},
        {{"X Y .."},
         "99999.999 4090054.38\n900000.001 4090054.38\n441150.1 2999999.9\n441150.1 4900000.1\n",
         {{" 1", 99999.999, 4090054.38},
          {" 2", 900000.001, 4090054.38},
          {" 3", 441150.1, 2999999.9},
          {" 4", 441150.1, 4900000.1}},
         {informa("4 puntos no pueden estar " + RANGO +
                  "; el primero, el de la línea 1 (X = 99999.999, Y = 4090054.38)" + COMPRUEBE)}},
        {{"X Y .."},
         "100000 3000000\n900000 4900000\n",
         {{" 1", 100000, 3000000}, {" 2", 900000, 4900000}}},
    };
    for (const Caso& caso : casos)
        esperarLectura(caso);
}

} // namespace
} // namespace trazalia
