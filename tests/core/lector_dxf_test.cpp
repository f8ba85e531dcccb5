/*
 * Drives the DXF parcel reader through drawings built in memory by the prueba helpers, and through
 * real paths for file errors. Most tests call leerNuevo, which empties the set before reading;
 * tests that add pass true so new rings go after the existing parcels. Each case checks the
 * ResultadoParcelasDxf flags and warnings together with what is left in the ConjuntoParcelas,
 * whose parcels are indexed from 1. Warnings are compared as whole Aviso values, so text, title
 * and type must all match.
 */
#include "import/lector_dxf.h"
#include "import/mensajes_dxf.h"
#include "model/superficie.h"
#include "support/dibujo_dxf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace trazalia {

// Failures show the texts rather than bytes.
static void PrintTo(const Punto& p, std::ostream* os) {
    *os << "{\"" << p.numero << "\", \"" << p.x << "\", \"" << p.y << "\"}";
}
// Warnings print as their text and title; the type is left out of the message.
static void PrintTo(const Aviso& a, std::ostream* os) {
    *os << "{\"" << a.texto << "\", \"" << a.titulo << "\"}";
}

namespace {

using namespace prueba;
using Puntos = std::vector<Punto>;

// The warning expected whenever the drawing or the set goes past MAX_PARCELAS; it has no title and
// is of normal type.
const Aviso DEMASIADAS_PARCELAS{MENSAJE_DEMASIADAS_PARCELAS, "", Aviso::Tipo::Normal};

// Informational warnings carry an empty title.
Aviso informacion(std::string texto) {
    return {std::move(texto), "", Aviso::Tipo::Informacion};
}

// Importar dibujo: the set is emptied first, then read as a new drawing.
ResultadoParcelasDxf leerNuevo(ConjuntoParcelas& conjunto, std::string_view dxf) {
    conjunto.vaciarConjunto();
    // false selects importing rather than adding, and no layer name is passed, so the reader uses
    // its own parcel layer, which the warnings call Parcela.
    return leerDxfParcelasDeContenido(conjunto, dxf, false);
}

// Point count of each parcel in order, parcel 1 first; after a refused import the set still yields
// one entry of 0, as the test without a parcel layer shows.
std::vector<std::size_t> cantidades(const ConjuntoParcelas& conjunto) {
    std::vector<std::size_t> resultado;
    for (int i = 1; i <= conjunto.numParcelas(); ++i)
        resultado.push_back(conjunto.parcela(i).puntos.size());
    return resultado;
}

// Copies every parcel so a test can compare the whole set before and after a read that must change
// nothing.
std::vector<Parcela> parcelas(const ConjuntoParcelas& conjunto) {
    std::vector<Parcela> resultado;
    for (int i = 1; i <= conjunto.numParcelas(); ++i)
        resultado.push_back(conjunto.parcela(i));
    return resultado;
}

// Squares side by side on the parcel layer, R2000 or R12.
std::string parcelasSeguidas(int cantidad, bool r12 = false) {
    std::string entidades;
    for (int k = 0; k < cantidad; ++k) {
        // Square k starts at X 438000 + 20k, so square 299, the last one kept at the limit, starts
        // at 443980.
        const Vertices v = cuadrado(438000 + 20 * k, 4462000);
        entidades += r12 ? polilineaR12("Parcela", v) : lwpolilinea("Parcela", v);
    }
    return entidades;
}

// A set filled by importing that many side-by-side squares; past MAX_PARCELAS only the first
// MAX_PARCELAS are kept, as the limit test shows.
ConjuntoParcelas conjuntoDe(int parcelas) {
    ConjuntoParcelas conjunto;
    leerNuevo(conjunto, dibujo(parcelasSeguidas(parcelas)));
    return conjunto;
}

// Four readings: a plain ring and one that repeats its first vertex, each written as an LWPOLYLINE
// and as an R12 POLYLINE. All four must give the same four points and no warnings. With a single
// parcel dibujarTodo is false, whereas the next test, with three parcels, expects true.
TEST(LectorDxf, UnaPolilineaEsUnaParcelaCerradaOConSuPrimerVerticeRepetido) {
    const Vertices cuadro = cuadrado(438000, 4462000);
    Vertices repetido = cuadro;
    repetido.push_back(cuadro.front());
    for (const Vertices& vertices : {cuadro, repetido}) {
        for (const std::string& entidad :
             {lwpolilinea("Parcela", vertices), polilineaR12("Parcela", vertices)}) {
            ConjuntoParcelas conjunto;
            const ResultadoParcelasDxf resultado = leerNuevo(conjunto, dibujo(entidad));
            EXPECT_TRUE(resultado.leido);
            EXPECT_TRUE(resultado.avisos.empty());
            EXPECT_EQ(resultado.dibujarTodo, false);
            EXPECT_EQ(conjunto.numParcelas(), 1);
            EXPECT_EQ(conjunto.parcelaActual(), 1);
            EXPECT_EQ(conjunto.actual().puntos, puntosDe(cuadro)) << entidad;
        }
    }
}

TEST(LectorDxf, VariasParcelasEnOrdenYLaUltimaQuedaActual) {
    ConjuntoParcelas conjunto;
    // The three layer spellings differ only in case and all count as the parcel layer; the
    // polyline format may change from one entity to the next.
    const ResultadoParcelasDxf resultado =
        leerNuevo(conjunto, dibujo(lwpolilinea("PARCELA", cuadrado(438000, 4462000)) +
                                   polilineaR12("parcela", cuadrado(438100, 4462000)) +
                                   lwpolilinea("Parcela", cuadrado(438200, 4462000))));
    EXPECT_EQ(resultado.dibujarTodo, true);
    EXPECT_EQ(conjunto.numParcelas(), 3);
    EXPECT_EQ(conjunto.parcelaActual(), 3);
    EXPECT_EQ(conjunto.parcela(2).puntos, puntosDe(cuadrado(438100, 4462000)));
    EXPECT_EQ(conjunto.parcela(3).puntos, puntosDe(cuadrado(438200, 4462000)));
}

TEST(LectorDxf, LaCapaSeReconoceSinMirarMayusculasNiBlancosExteriores) {
    // The last two names carry outer blanks, which are ignored when comparing the layer name.
    for (const char* capa : {"Parcela", "PARCELA", "parcelA", " Parcela", "PARCELA  "}) {
        ConjuntoParcelas conjunto;
        const ResultadoParcelasDxf resultado =
            leerNuevo(conjunto, dibujo(lwpolilinea(capa, cuadrado(438000, 4462000))));
        EXPECT_TRUE(resultado.leido) << capa;
        EXPECT_EQ(conjunto.actual().puntos, puntosDe(cuadrado(438000, 4462000))) << capa;
    }
}

// Without a parcel layer the read is refused, naming the layers that hold closed rings so the
// user can pick one; the one picked is then read.
TEST(LectorDxf, SinCapaDeParcelasSeNombranLasCapasConAnillos) {
    // PARCELAS and parcelas match once case is ignored, so they make one entry of 2 rings, listed
    // as PARCELAS; Parcela_1 holds only an open line, so it is not listed at all.
    const std::string entidades =
        lwpolilinea("PARCELAS", cuadrado(438000, 4462000)) +
        lwpolilinea("0", cuadrado(438100, 4462000)) +
        lwpolilinea("parcelas", cuadrado(438200, 4462000)) +
        lineaR2000("Parcela_1", {"438000", "4462000"}, {"438010", "4462010"});
    ConjuntoParcelas conjunto;
    const ResultadoParcelasDxf resultado = leerNuevo(conjunto, dibujo(entidades));
    EXPECT_FALSE(resultado.leido);
    EXPECT_EQ(resultado.capasConAnillos, (std::vector<CapaConAnillos>{{"PARCELAS", 2}, {"0", 1}}));
    EXPECT_EQ(resultado.avisos,
              (std::vector{Aviso{"El dibujo no tiene polilíneas cerradas en la capa Parcela. Las "
                                 "tienen estas capas: «PARCELAS» (2) y «0» (1).",
                                 "", Aviso::Tipo::Normal}}));
    // A refused import leaves one empty parcel rather than none.
    EXPECT_EQ(cantidades(conjunto), std::vector<std::size_t>{0});

    conjunto.vaciarConjunto();
    // Passing the layer picked by the user, in yet another case, reads both rings of that layer.
    EXPECT_TRUE(leerDxfParcelasDeContenido(conjunto, dibujo(entidades), false, "Parcelas").leido);
    EXPECT_EQ(cantidades(conjunto), (std::vector<std::size_t>{4, 4}));
}

TEST(LectorDxf, UnDibujoSinAnillosLoDice) {
    ConjuntoParcelas conjunto;
    // With no closed ring on any layer, the reader gives the fixed AVISO_DXF_SIN_ANILLOS text and
    // an empty layer list.
    const ResultadoParcelasDxf resultado = leerNuevo(
        conjunto, dibujo(lineaR2000("Lindes", {"438000", "4462000"}, {"438010", "4462010"})));
    EXPECT_FALSE(resultado.leido);
    EXPECT_TRUE(resultado.capasConAnillos.empty());
    EXPECT_EQ(resultado.avisos,
              (std::vector{Aviso{AVISO_DXF_SIN_ANILLOS, "", Aviso::Tipo::Normal}}));
}

// A drawing in local coordinates must be georeferenced first: it is refused, naming a vertex.
TEST(LectorDxf, CoordenadasQueNoSonUtmSeRechazan) {
    ConjuntoParcelas conjunto = conjuntoDe(2);
    const std::vector<Parcela> antes = parcelas(conjunto);
    // The add path runs on a set holding two parcels. The first ring is UTM but the second is not,
    // so the whole read is refused, the valid ring is not added either, and the warning names the
    // bad square's first corner.
    const ResultadoParcelasDxf resultado =
        leerDxfParcelasDeContenido(conjunto,
                                   dibujo(lwpolilinea("Parcela", cuadrado(439000, 4462000)) +
                                          lwpolilinea("Parcela", cuadrado(1250, 2380))),
                                   true);
    EXPECT_FALSE(resultado.leido);
    EXPECT_EQ(resultado.avisos,
              (std::vector{Aviso{"Las coordenadas de la capa Parcela no son UTM: por ejemplo, el "
                                 "punto (1250, 2380). Georreferencie el dibujo en su "
                                 "programa de CAD antes de importarlo.",
                                 "", Aviso::Tipo::Normal}}));
    EXPECT_EQ(parcelas(conjunto), antes);
}

// A fifth vertex between the square's third and fourth: the bounds themselves are UTM.
TEST(LectorDxf, LosLimitesDelRangoUtm) {
    // Each row moves one coordinate onto a bound or just past it. X must lie within 100000 to
    // 900000 and Y within 900000 to 9000000, bounds included. Exponent notation is read as a
    // number, and a negative X is refused.
    const struct {
        const char* x;
        const char* y;
        bool leido;
    } casos[] = {
        {"100000", "4462005", true},    {"99999.999", "4462005", false},
        {"900000", "4462005", true},    {"900000.001", "4462005", false},
        {"438005", "900000", true},     {"438005", "899999.999", false},
        {"438005", "9000000", true},    {"438005", "9000000.001", false},
        {"4.38005E5", "4462005", true}, {"-438005", "4462005", false},
    };
    for (const auto& caso : casos) {
        Vertices vertices = cuadrado(438000, 4462000);
        // Inserting at index 3 puts the probe between the third and fourth corners, so a refused
        // ring loses all five points, not only the probe.
        vertices.insert(vertices.begin() + 3, {caso.x, caso.y});
        ConjuntoParcelas conjunto;
        const ResultadoParcelasDxf resultado =
            leerNuevo(conjunto, dibujo(lwpolilinea("Parcela", vertices)));
        EXPECT_EQ(resultado.leido, caso.leido) << caso.x << " " << caso.y;
        // A refused read leaves the current parcel with no points.
        EXPECT_EQ(conjunto.actual().puntos.size(), caso.leido ? 5u : 0u);
    }
}

TEST(LectorDxf, LasCoordenadasSeGuardanComoSeLeenYLosPuntosSeNumeran) {
    // Coordinates keep their full written precision, exponent form included: 4.3801E5 becomes
    // 438010. Points are numbered from 1 in vertex order.
    const Vertices vertices = {{"438000.0625", "4462000.0635"},
                               {"438010.50000", "4462000.1"},
                               {"4.3801E5", "4462010.9999"},
                               {"438000.00049", "4462010"}};
    ConjuntoParcelas conjunto;
    leerNuevo(conjunto, dibujo(lwpolilinea("Parcela", vertices)));
    EXPECT_EQ(conjunto.actual().puntos, (Puntos{{"1", 438000.0625, 4462000.0635},
                                                {"2", 438010.5, 4462000.1},
                                                {"3", 438010, 4462010.9999},
                                                {"4", 438000.00049, 4462010}}));
}

TEST(LectorDxf, UnUltimoPuntoIgualAlPrimeroTrasRedondearSeQuita) {
    Vertices vertices = cuadrado(438000, 4462000);
    // This vertex is within 0.0004 of the first corner on each axis, so after rounding it equals
    // the start and is dropped as a closing repeat, leaving four points.
    vertices.push_back({"438000.0004", "4461999.9996"});
    ConjuntoParcelas conjunto;
    leerNuevo(conjunto, dibujo(lwpolilinea("Parcela", vertices)));
    EXPECT_EQ(conjunto.actual().puntos, puntosDe(cuadrado(438000, 4462000)));
}

// A HATCH filling a parcel repeats its boundary: it must not send the parcel round twice.
TEST(LectorDxf, UnaEntidadTrasLaPolilineaNoLeDaSusCoordenadas) {
    // Each of these entity types writes its own 10/20 groups after the polyline. The single count
    // of 4 shows that those coordinates were neither appended to the ring nor turned into a second
    // parcel.
    for (const char* tipo : {"HATCH", "DIMENSION", "LEADER", "MLEADER", "MULTILEADER", "WIPEOUT",
                             "3DFACE", "SOLID", "REGION", "ACAD_PROXY_ENTITY", "VIEWPORT"}) {
        ConjuntoParcelas conjunto;
        leerNuevo(conjunto, dibujo(lwpolilinea("Parcela", cuadrado(438000, 4462000)) +
                                   lineas({"  0", tipo, "  8", "Rayado", " 10", "438050", " 20",
                                           "4462050", " 10", "438060", " 20", "4462060"})));
        EXPECT_EQ(cantidades(conjunto), std::vector<std::size_t>{4}) << tipo;
    }
}

TEST(LectorDxf, UnVerticeSueltoNoEsDeLaPolilineaAnterior) {
    ConjuntoParcelas conjunto;
    // A VERTEX on layer Otra with no POLYLINE of its own must not become a fifth vertex of the
    // LWPOLYLINE before it.
    leerNuevo(conjunto,
              dibujo(lwpolilinea("Parcela", cuadrado(438000, 4462000)) +
                     lineas({"  0", "VERTEX", "  8", "Otra", " 10", "438050", " 20", "4462050"})));
    EXPECT_EQ(cantidades(conjunto), std::vector<std::size_t>{4});
}

// A line that closes nothing is no parcel; the user is told where its ends are.
TEST(LectorDxf, UnaLineaSueltaNoEsParcelaYSeDice) {
    const Vertice a{"438050", "4462050"};
    const Vertice b{"438060", "4462060"};
    const std::string primera = lwpolilinea("Parcela", cuadrado(438000, 4462000));
    const std::string segunda = lwpolilinea("Parcela", cuadrado(438100, 4462000));
    // The message names the layer as written in the drawing, PARCELA, and both ends of the line;
    // it is informational, and the two squares after the line are still read.
    const Aviso abierta = informacion(
        "La línea de la capa PARCELA que va de (438050, 4462050) a (438060, 4462060) no "
        "cierra un recinto: no se ha leído.");
    const struct {
        std::string entidades;
        std::vector<std::size_t> cantidades;
    } casos[] = {
        {lineaR2000("PARCELA", a, b) + primera + segunda, {4, 4}},
        {lineaR12("PARCELA", a, b) + primera + segunda, {4, 4}},
    };
    for (const auto& caso : casos) {
        ConjuntoParcelas conjunto;
        const ResultadoParcelasDxf resultado = leerNuevo(conjunto, dibujo(caso.entidades));
        EXPECT_EQ(resultado.avisos, std::vector{abierta});
        EXPECT_EQ(cantidades(conjunto), caso.cantidades);
        // The last parcel read stays current even though an entity was skipped earlier.
        EXPECT_EQ(conjunto.parcelaActual(), conjunto.numParcelas());
    }
}

// Only rings make parcels: texts on the parcel layer are counted and left out, and a text
// whose value is "Parcela" is only a text.
TEST(LectorDxf, LosTextosNoSonParcelasYSeCuentan) {
    const auto texto = [](const char* capa, const char* valor) {
        // A TEXT entity with its insertion point in groups 10/20 and its value in group 1.
        return lineas({"  0", "TEXT", "  8", capa, "100", "AcDbText", " 10", "438005", " 20",
                       "4462005", "  1", valor});
    };
    ConjuntoParcelas conjunto;
    const ResultadoParcelasDxf resultado = leerNuevo(
        conjunto,
        dibujo(lwpolilinea("Parcela", cuadrado(438000, 4462000)) + texto("Parcela", "12") +
               texto("Parcela", "13") +
               lineas({"  0", "POINT", "  8", "Parcela", " 10", "438001", " 20", "4462001"}) +
               texto("Rotulos", "Parcela")));
    // The two texts and the POINT on the parcel layer are counted in one informational warning.
    // The text on Rotulos is not counted, even though its value is Parcela.
    EXPECT_EQ(resultado.avisos,
              std::vector{informacion("Se han descartado 2 textos y 1 punto de la capa Parcela.")});
    EXPECT_EQ(cantidades(conjunto), (std::vector<std::size_t>{4}));
}

TEST(LectorDxf, SoloSeLeeLaSeccionDeEntidades) {
    // A polyline inside a block that is never inserted, or in an OBJECTS section after ENTITIES,
    // must not become a parcel. The third case checks that a line on another layer at the end of
    // ENTITIES does not change that.
    const std::string bloque = lineas({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  8",
                                       "0", "  2", "PARCELA_TIPO"}) +
                               lwpolilinea("Parcela", cuadrado(438500, 4462000)) +
                               lineas({"  0", "ENDBLK", "  0", "ENDSEC"});
    const std::string otraSeccion = lineas({"  0", "SECTION", "  2", "OBJECTS"}) +
                                    lwpolilinea("Parcela", cuadrado(438600, 4462000)) +
                                    lineas({"  0", "ENDSEC", "  0", "EOF"});
    const std::string parcela = lwpolilinea("Parcela", cuadrado(438000, 4462000));
    const std::string lineaAjena = lineaR2000("Lindes", {"438050", "4462050"}, {"1", "2"});
    const auto entidades = [](const std::string& cuerpo) {
        return lineas({"  0", "SECTION", "  2", "ENTITIES"}) + cuerpo + lineas({"  0", "ENDSEC"});
    };
    const struct {
        std::string texto;
        std::vector<std::size_t> cantidades;
    } casos[] = {
        {bloque + dibujo(parcela), {4}},
        {entidades(parcela) + otraSeccion, {4}},
        {entidades(parcela + lineaAjena) + otraSeccion, {4}},
    };
    for (const auto& caso : casos) {
        ConjuntoParcelas conjunto;
        leerNuevo(conjunto, caso.texto);
        EXPECT_EQ(cantidades(conjunto), caso.cantidades);
    }
}

TEST(LectorDxf, UnDibujoCortadoConservaSuUltimoAnillo) {
    ConjuntoParcelas conjunto;
    // Without ENDSEC or EOF, the ring still being read when the text ends is kept.
    leerNuevo(conjunto, lineas({"  0", "SECTION", "  2", "ENTITIES"}) +
                            lwpolilinea("Parcela", cuadrado(438000, 4462000)));
    EXPECT_EQ(conjunto.actual().puntos, puntosDe(cuadrado(438000, 4462000)));
}

TEST(LectorDxf, LosFinalesDeLineaDeCualquierSistema) {
    const std::string lf = dibujo(parcelasSeguidas(2));
    for (const char* fin : {"\r\n", "\r"}) {
        std::string texto;
        // Every \n of the LF drawing is replaced first by \r\n and then by a lone \r; both
        // versions must read as the same two squares.
        for (char c : lf)
            texto += c == '\n' ? std::string(fin) : std::string(1, c);
        ConjuntoParcelas conjunto;
        leerNuevo(conjunto, texto);
        EXPECT_EQ(cantidades(conjunto), (std::vector<std::size_t>{4, 4}));
    }
}

TEST(LectorDxf, UnAnilloTomaComoMuchoMaxPuntos) {
    Vertices muchos;
    // This loop writes MAX_PUNTOS + 1 vertices, X rising by 1 from 400000; only the first
    // MAX_PUNTOS are kept, and the ring after it is read normally.
    for (int k = 0; k <= MAX_PUNTOS; ++k)
        muchos.push_back({std::to_string(400000 + k), std::to_string(4400000 + k % 7)});
    ConjuntoParcelas conjunto;
    leerNuevo(conjunto, dibujo(lwpolilinea("Parcela", muchos) +
                               lwpolilinea("Parcela", cuadrado(438000, 4462000))));
    EXPECT_EQ(cantidades(conjunto), (std::vector<std::size_t>{MAX_PUNTOS, 4}));
    // The last point kept is vertex MAX_PUNTOS - 1, at X 400000 + MAX_PUNTOS - 1, so this expected
    // 404999 holds only while MAX_PUNTOS is 5000.
    EXPECT_EQ(conjunto.parcela(1).puntos.back().x, 404999);
}

TEST(LectorDxf, ElLimiteDeTrescientasParcelas) {
    // Exactly 300 rings, in either format, read without warning. A 301st ring or more gives
    // DEMASIADAS_PARCELAS. In every case the set holds MAX_PARCELAS parcels, the current one is
    // the last kept, and the surface can still be calculated.
    const struct {
        std::string entidades;
        std::vector<Aviso> avisos;
    } casos[] = {
        {parcelasSeguidas(300, true), {}},
        {parcelasSeguidas(300), {}},
        {parcelasSeguidas(300, true) + polilineaR12("Parcela", cuadrado(439000, 4463000)),
         {DEMASIADAS_PARCELAS}},
        {parcelasSeguidas(305), {DEMASIADAS_PARCELAS}},
    };
    for (const auto& caso : casos) {
        ConjuntoParcelas conjunto;
        const ResultadoParcelasDxf resultado = leerNuevo(conjunto, dibujo(caso.entidades));
        EXPECT_EQ(resultado.avisos, caso.avisos);
        EXPECT_EQ(conjunto.numParcelas(), MAX_PARCELAS);
        EXPECT_EQ(conjunto.parcelaActual(), MAX_PARCELAS);
        // Square 299 starts at X 443980, which shows the rings past the limit were dropped rather
        // than the first ones.
        EXPECT_EQ(conjunto.actual().puntos, puntosDe(cuadrado(438000 + 20 * 299, 4462000)));
        EXPECT_EQ(calcularSuperficie(conjunto, false), ResultadoSuperficie::Calculada);
    }
}

TEST(LectorDxf, AgregarAnadeTrasLaUltimaParcela) {
    ConjuntoParcelas conjunto = conjuntoDe(5);
    // Adding with parcel 2 current still puts the new rings after parcel 5, leaves the first five
    // untouched, makes the last ring added current, and leaves dibujarTodo unset.
    conjunto.ponerParcelaActual(2);
    const std::vector<Parcela> antes = parcelas(conjunto);
    const ResultadoParcelasDxf resultado =
        leerDxfParcelasDeContenido(conjunto,
                                   dibujo(lwpolilinea("Parcela", cuadrado(439000, 4462000)) +
                                          lwpolilinea("Parcela", cuadrado(439100, 4462000))),
                                   true);
    EXPECT_TRUE(resultado.avisos.empty());
    EXPECT_EQ(resultado.dibujarTodo, std::nullopt);
    EXPECT_EQ(conjunto.numParcelas(), 7);
    EXPECT_EQ(conjunto.parcelaActual(), 7);
    const std::vector<Parcela> despues = parcelas(conjunto);
    EXPECT_EQ(std::vector(despues.begin(), despues.begin() + 5), antes);
    EXPECT_EQ(conjunto.parcela(6).puntos, puntosDe(cuadrado(439000, 4462000)));
    EXPECT_EQ(conjunto.parcela(7).puntos, puntosDe(cuadrado(439100, 4462000)));
}

// Agregar parcela must not say nothing when the drawing gives it nothing to add.
TEST(LectorDxf, AgregarSinParcelasAvisaYDejaElConjunto) {
    ConjuntoParcelas conjunto = conjuntoDe(2);
    const std::vector<Parcela> antes = parcelas(conjunto);
    // The drawing's only ring is on Parcelas, which is not the parcel layer, so the read is
    // refused with that layer listed, and parcel 2 stays current.
    const ResultadoParcelasDxf resultado = leerDxfParcelasDeContenido(
        conjunto, dibujo(lwpolilinea("Parcelas", cuadrado(439000, 4462000))), true);
    EXPECT_FALSE(resultado.leido);
    EXPECT_EQ(resultado.capasConAnillos, (std::vector<CapaConAnillos>{{"Parcelas", 1}}));
    EXPECT_EQ(parcelas(conjunto), antes);
    EXPECT_EQ(conjunto.parcelaActual(), 2);
}

TEST(LectorDxf, AgregarConTrescientasParcelasAvisaDelLimite) {
    ConjuntoParcelas conjunto = conjuntoDe(MAX_PARCELAS);
    // With the set already full, adding even one ring gives the limit warning, and the count stays
    // at MAX_PARCELAS.
    const ResultadoParcelasDxf resultado = leerDxfParcelasDeContenido(
        conjunto, dibujo(lwpolilinea("Parcela", cuadrado(439000, 4462000))), true);
    EXPECT_EQ(resultado.avisos, std::vector{DEMASIADAS_PARCELAS});
    EXPECT_EQ(conjunto.numParcelas(), MAX_PARCELAS);
}

// A last parcel of fewer than 3 points gives its place to the first one added; the parcels
// before it are left as they are.
TEST(LectorDxf, AgregarOcupaElHuecoDeUnaUltimaParcelaSinSuperficie) {
    ConjuntoParcelas conjunto = conjuntoDe(2);
    // Cutting parcel 2 to two points leaves it without a surface, so the added square takes index
    // 2 and the count stays at 2.
    conjunto.parcela(2).puntos.resize(2);
    const Parcela primera = conjunto.parcela(1);
    leerDxfParcelasDeContenido(conjunto, dibujo(lwpolilinea("Parcela", cuadrado(439000, 4462000))),
                               true);
    EXPECT_EQ(conjunto.parcela(1), primera);
    EXPECT_EQ(conjunto.numParcelas(), 2);
    EXPECT_EQ(conjunto.parcela(2).puntos, puntosDe(cuadrado(439000, 4462000)));
}

// A block that inserts itself stops at the depth nested blocks may reach.
TEST(LectorDxf, UnBloqueQueSeInsertaASiMismoTermina) {
    // Block A holds a square at the origin on layer 0 and inserts itself 1 unit further in X. The
    // outer INSERT, on layer Parcela, names the block in lower case, so block names also match
    // regardless of case, and the block's rings on layer 0 are read as parcels.
    const std::string bloques = lineas({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  8",
                                        "0", "  2", "A", " 10", "0", " 20", "0"}) +
                                lwpolilinea("0", cuadrado(0, 0)) +
                                lineas({"  0", "INSERT", "  8", "0", "  2", "A", " 10", "1", " 20",
                                        "0", "  0", "ENDBLK", "  0", "ENDSEC"});
    const std::string insercion =
        lineas({"  0", "INSERT", "  8", "Parcela", "  2", "a", " 10", "438000", " 20", "4462000"});
    ConjuntoParcelas conjunto;
    leerNuevo(conjunto, bloques + dibujo(insercion));
    // Eight parcels means the nesting stops after eight levels. Each level adds 1 to X, so the
    // eighth square's first point lies 7 units east of the insertion point, at 438007.
    EXPECT_EQ(conjunto.numParcelas(), 8);
    EXPECT_EQ(conjunto.parcela(8).puntos.front(), (Punto{"1", 438007, 4462000}));
}

// The seed points written after a hatch's boundary are no vertices of it.
TEST(LectorDxf, LosPuntosSemillaDeUnSombreadoNoSonDelContorno) {
    ConjuntoParcelas conjunto;
    // The hatch has one polyline boundary path (92 = 2) of three vertices (93 = 3). Neither the
    // 10/20 point before it nor the seed point after the seed count in group 98 may be added, so
    // exactly three points remain.
    leerNuevo(conjunto,
              dibujo(lineas({"  0", "HATCH",   "  8", "Parcela", " 10", "0",       " 20", "0",
                             "  2", "SOLID",   " 70", "1",       " 91", "1",       " 92", "2",
                             " 72", "0",       " 73", "1",       " 93", "3",       " 10", "438000",
                             " 20", "4462000", " 10", "438010",  " 20", "4462000", " 10", "438010",
                             " 20", "4462010", " 97", "0",       " 75", "1",       " 76", "1",
                             " 98", "1",       " 10", "438005",  " 20", "4462001"})));
    EXPECT_EQ(conjunto.actual().puntos,
              (Puntos{{"1", 438000, 4462000}, {"2", 438010, 4462000}, {"3", 438010, 4462010}}));
}

// Each test gets its own folder under the temporary directory, named from the run's random seed
// and the test name; TearDown removes it with all its contents.
class LectorDxfFichero : public testing::Test {
protected:
    void SetUp() override {
        carpeta_ =
            std::filesystem::temp_directory_path() /
            ("lector_dxf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(carpeta_);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }

    std::filesystem::path carpeta_;
};

TEST_F(LectorDxfFichero, UnFicheroQueNoExisteNoCambiaNada) {
    ConjuntoParcelas conjunto = conjuntoDe(3);
    conjunto.ponerParcelaActual(2);
    const std::vector<Parcela> antes = parcelas(conjunto);
    const Aviso noExiste{AVISO_FICHERO_NO_EXISTE, TITULO_FICHERO_NO_EXISTE, Aviso::Tipo::Error};
    // A missing path, whether importing or adding, gives one error warning with its own title and
    // leaves dibujarTodo unset.
    for (bool agregar : {false, true}) {
        const ResultadoParcelasDxf resultado =
            leerDxfParcelas(conjunto, carpeta_ / "no_esta.dxf", agregar);
        EXPECT_FALSE(resultado.leido);
        EXPECT_EQ(resultado.avisos, std::vector{noExiste});
        EXPECT_EQ(resultado.dibujarTodo, std::nullopt);
    }
    // Reading islands from the same missing path gives the same warning, and after all three reads
    // the parcels and the current parcel are unchanged.
    const ResultadoLectura islas = leerDxfIslas(conjunto, carpeta_ / "no_esta.dxf");
    EXPECT_FALSE(islas.leido);
    EXPECT_EQ(islas.avisos, std::vector{noExiste});
    EXPECT_EQ(parcelas(conjunto), antes);
    EXPECT_EQ(conjunto.parcelaActual(), 2);
}

TEST_F(LectorDxfFichero, UnaCarpetaNoSeLee) {
    // A folder with a drawing's name exists but cannot be read as a file. The warning names only
    // the file, uses the missing-file title, and the set's single square stays.
    std::filesystem::create_directory(carpeta_ / "dibujo.dxf");
    ConjuntoParcelas conjunto = conjuntoDe(1);
    const ResultadoParcelasDxf resultado = leerDxfParcelas(conjunto, carpeta_ / "dibujo.dxf", true);
    EXPECT_FALSE(resultado.leido);
    const Aviso ilegible{
        "No se puede leer el fichero dibujo.dxf. Compruebe que tiene permiso para abrirlo.",
        TITULO_FICHERO_NO_EXISTE, Aviso::Tipo::Error};
    EXPECT_EQ(resultado.avisos, std::vector{ilegible});
    EXPECT_EQ(cantidades(conjunto), std::vector<std::size_t>{4});
}

} // namespace
} // namespace trazalia
