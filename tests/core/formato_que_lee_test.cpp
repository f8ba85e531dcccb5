// When the layout chosen does not read a point file, the reader reads nothing and offers the
// ways that do: the user accepts one, picks one of several, or cancels.
#include "support/lectura_puntos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trazalia {
namespace {

using prueba::informa;
using prueba::leer;
using prueba::Puntos;
using prueba::rechaza;

// Range text shared by a proposal message and by the information message that follows a read of
// points outside the UTM ranges.
const std::string NO_UTM = "no pueden estar en coordenadas UTM de España, donde X va de 100 000 "
                           "a 900 000 e Y de 3 000 000 a 4 900 000";

// A header line followed by three points, each with a code, the last code quoted. The X,Y,Z,C way
// found for this file counts 3 points and 1 skipped header.
const std::string OGR_CSV = "X,Y,Z,C\r\n458271.878,4437119.502,590.25,ESQ\r\n"
                            "458280.053,4437086.812,591.25,MURO\r\n"
                            "458323.716,4437089.269,592.25,\"12\"\r\n";

// Local coordinates, tab-separated: four layouts read them equally well.
const std::string LOCALES_TABULADOS = "1\t1250.5\t2380.25\r\n2\t1262.75\t2391\r\n";

// Holds the layout asked for, the file content, and the proposal expected instead of a read: its
// message and the ways it found.
struct CasoPropuesta {
    FormaLectura pedida;
    std::string contenido;
    PropuestaLectura propuesta;
};

// Each way found starts with its FormaLectura (the name, plus true for a decimal comma), then the
// points it reads, the header lines it skips and whether the fields were tab-separated, as
// describirForma below shows. The last case, index 6, is reused by the automatic-layout tie test,
// so its position must not change.
const CasoPropuesta PROPUESTAS[] = {
    {{"N,X,Y"},
     OGR_CSV,
     {"Con el formato «N,X,Y» hay una línea que no es un punto (línea 3: "
      "«458280.053,4437086.812,591.25,MURO»).",
      {{{"X,Y,Z,C"}, 3, 1, false, true}}}},
    {{"N,X,Y"},
     "P1\t441143.768\t4090054.380\t12.5\r\nP2\t441150.100\t4090060.200\t12.7\r\n",
     {"El formato «N,X,Y» no encuentra ningún punto en el fichero; su primera línea es "
      "«P1\t441143.768\t4090054.380\t12.5».",
      {{{"N X Y .."}, 2, 0, true, true}}}},
    {{"X Y .."},
     "441143,768 4090054,38\r\n441150,1 4090060,2\r\n441160,5 4090050,9\r\n",
     {"El formato «X Y ..» no encuentra ningún punto en el fichero; su primera línea es "
      "«441143,768 4090054,38».",
      {{{"X Y ..", true}, 3, 0, false, true}}}},
    {{"N,X,Y"},
     "1;441143,768;4090054,38\r\n2;441150,1;4090060,2\r\n",
     {"El formato «N,X,Y» no encuentra ningún punto en el fichero; su primera línea es "
      "«1;441143,768;4090054,38».",
      {{{"N,X,Y", true}, 2, 0, false, true}}}},
    // Read the other way round, the points cannot be UTM: the layout that makes them UTM wins.
    {{"X Y .."},
     "4090054.38 441143.768\n4090060.2 441150.1\n",
     {"Con el formato «X Y ..» hay puntos que " + NO_UTM +
          "; el primero, el de la línea 1 (X = 4090054.38, Y = 441143.768).",
      {{{"Y X .."}, 2, 0, false, true}}}},
    // Four items a point over lines of two would keep every other point.
    {{"X,Y,Z,C"},
     "441143.768,4090054.38\r\n441150.1,4090060.2\r\n441160.5,4090050.9\r\n441170.2,4090040.1\r\n",
     {"Con el formato «X,Y,Z,C» los puntos no van uno por línea (línea 1: "
      "«441143.768,4090054.38»).",
      {{{"X,Y"}, 4, 0, false, true}}}},
    // Several ways equally good are all offered, in the order of the layout list.
    {{"N,X,Y"},
     LOCALES_TABULADOS,
     {"El formato «N,X,Y» no encuentra ningún punto en el fichero; su primera línea es "
      "«1\t1250.5\t2380.25».",
      {{{"X Y .."}, 2, 0, true, false},
       {{"Y X .."}, 2, 0, true, false},
       {{"N X Y .."}, 2, 0, true, false},
       {{"N Y X .."}, 2, 0, true, false}}}},
};

TEST(FormatoQueLee, SeOfrecenLasFormasQueLeenElFicheroSinLeerNada) {
    for (const CasoPropuesta& caso : PROPUESTAS) {
        SCOPED_TRACE(caso.contenido);
        ConjuntoParcelas conjunto;
        // The parcel is seeded with one point and copied, so the test can show that a proposal
        // leaves the parcel exactly as it was.
        conjunto.actual().puntos = {{"7", 1.5, 2.5}};
        const Parcela antes = conjunto.actual();
        const ResultadoLectura resultado = leer(conjunto, caso.contenido, caso.pedida);
        EXPECT_FALSE(resultado.leido);
        EXPECT_TRUE(resultado.avisos.empty());
        EXPECT_EQ(resultado.propuesta, caso.propuesta);
        EXPECT_EQ(conjunto.actual(), antes);
    }
}

// What is offered reads the file as it said: the points it counted, the headers it skipped.
TEST(FormatoQueLee, CadaFormaOfrecidaLeeElFichero) {
    for (const CasoPropuesta& caso : PROPUESTAS) {
        // Each offered way is fed back as the requested layout, to confirm that it reads the file
        // as the proposal said.
        for (const FormaEncontrada& forma : caso.propuesta.formas) {
            SCOPED_TRACE(describirForma(forma) + " en " + caso.contenido);
            ConjuntoParcelas conjunto;
            const ResultadoLectura resultado = leer(conjunto, caso.contenido, forma.forma);
            EXPECT_TRUE(resultado.leido);
            EXPECT_FALSE(resultado.propuesta);
            EXPECT_EQ(conjunto.actual().puntos.size(), forma.puntos);
            // Skipped headers are reported with a singular or a plural message, and their presence
            // must match whether the way counted any.
            const bool cabeceras = std::ranges::any_of(resultado.avisos, [](const Aviso& aviso) {
                return aviso.texto.starts_with("Se ha saltado") ||
                       aviso.texto.starts_with("Se han saltado");
            });
            EXPECT_EQ(cabeceras, forma.cabeceras > 0);
        }
    }
}

// The layout chosen is kept while no other reads the file better: with points spread over the
// lines as the converter's users write them, or with local coordinates that any of four
// layouts would take.
TEST(FormatoQueLee, ElFormatoElegidoSeRespetaSiNingunoLeeMejor) {
    ConjuntoParcelas conjunto;
    // Six numbers over two lines of three are read as three X,Y pairs, one of them crossing the
    // line break. They are numbered 1 to 3 in order, because the layout has no name field.
    ASSERT_TRUE(leer(conjunto, "441143.768,4090054.38,441150.1\r\n4090060.2,441160.5,4090050.9\r\n",
                     {"X,Y"})
                    .leido);
    EXPECT_EQ(conjunto.actual().puntos, (Puntos{{"1", 441143.768, 4090054.38},
                                                {"2", 441150.1, 4090060.2},
                                                {"3", 441160.5, 4090050.9}}));

    // The same set is reused, and the read replaces the earlier three points instead of adding to
    // them. N Y X .. takes the second column as Y and the third as X, so X = 2380.25. These points
    // are not UTM, yet the file is still read, and only an information message with the count and
    // the first point follows.
    const ResultadoLectura locales = leer(conjunto, LOCALES_TABULADOS, {"N Y X .."});
    ASSERT_TRUE(locales.leido);
    EXPECT_EQ(conjunto.actual().puntos, (Puntos{{"1", 2380.25, 1250.5}, {" 2", 2391, 1262.75}}));
    EXPECT_EQ(locales.avisos, std::vector<Aviso>{informa(
                                  "2 puntos " + NO_UTM +
                                  "; el primero, el de la línea 1 (X = 2380.25, Y = 1250.5). "
                                  "Compruebe el fichero y el formato elegido.")});
}

TEST(FormatoQueLee, AutomaticoLeeConLaUnicaFormaMejorYDiceCual) {
    ConjuntoParcelas conjunto;
    // FORMATO_AUTOMATICO tries the layouts and, when one way is best, reads with it and names that
    // layout before reporting the skipped header.
    const ResultadoLectura csv = leer(conjunto, OGR_CSV, {std::string(FORMATO_AUTOMATICO)});
    ASSERT_TRUE(csv.leido);
    EXPECT_EQ(csv.avisos,
              (std::vector<Aviso>{informa("Se ha leído con el formato «X,Y,Z,C»."),
                                  informa("Se ha saltado 1 línea de cabecera al principio del "
                                          "fichero.")}));
    EXPECT_EQ(conjunto.actual().puntos.size(), 3u);

    const ResultadoLectura coma =
        leer(conjunto, "1;441143,768;4090054,38\r\n", {std::string(FORMATO_AUTOMATICO)});
    EXPECT_EQ(coma.avisos,
              std::vector<Aviso>{informa("Se ha leído con el formato «N,X,Y» con coma decimal.")});
    EXPECT_EQ(conjunto.actual().puntos, (Puntos{{"1", 441143.768, 4090054.38}}));
}

TEST(FormatoQueLee, AutomaticoSinUnaFormaMejorNoLeeNada) {
    ConjuntoParcelas conjunto;
    const ResultadoLectura empate =
        leer(conjunto, LOCALES_TABULADOS, {std::string(FORMATO_AUTOMATICO)});
    ASSERT_TRUE(empate.propuesta);
    EXPECT_EQ(empate.propuesta->hallado, "");
    EXPECT_EQ(empate.propuesta->formas, PROPUESTAS[6].propuesta.formas);

    // When no layout finds a point, the file is rejected outright with no proposal. The parcel
    // stays empty, because the tie above read nothing either.
    const ResultadoLectura ninguna = leer(conjunto, "Parcela 12 del polígono 7\r\nsin puntos\r\n",
                                          {std::string(FORMATO_AUTOMATICO)});
    EXPECT_EQ(ninguna.avisos, std::vector<Aviso>{rechaza(
                                  "Ningún formato de la lista encuentra puntos en el fichero; su "
                                  "primera línea es «Parcela 12 del polígono 7». El fichero no "
                                  "se ha importado.")});
    EXPECT_FALSE(ninguna.propuesta);
    EXPECT_TRUE(conjunto.actual().puntos.empty());
}

TEST(FormatoQueLee, LaFormaSeDescribeComoLaVeElUsuario) {
    // describirForma writes punto or puntos by count, adds con coma decimal and the tab note when
    // their flags are set, and mentions skipped headers only when there are some.
    const struct {
        FormaEncontrada forma;
        const char* texto;
    } casos[] = {
        {{{"N X Y .."}, 57, 0, false, true}, "«N X Y ..»: 57 puntos"},
        {{{"X,Y", true}, 1, 1, false, true},
         "«X,Y» con coma decimal: 1 punto, 1 línea de cabecera saltada"},
        {{{"N X Y ..", true}, 3, 2, true, false},
         "«N X Y ..» con coma decimal: 3 puntos, campos separados por tabuladores, 2 líneas de "
         "cabecera saltadas"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(describirForma(caso.forma), caso.texto);
}

} // namespace
} // namespace trazalia
