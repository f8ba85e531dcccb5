/*
 * Tests that componerEscena turns a set of parcels into a drawing scene. The scene holds flat
 * coordinates, rings that point into the parcels' own point lists, and an ordered list of steps in
 * which every outline comes before any marks; in the current view the red loaded stretch follows
 * the marks. Small builders make step values, a zigzag ring of numbered points, and a set whose
 * parcel p+1 holds outer ring p. The current view covers one parcel with its recintos and islands.
 * The all view covers each parcel with points, outlines recintos only when nothing is loaded, and
 * never marks islands. The label tests then join the labels of coinciding points with unirRotulos
 * and ask rotuloMasLargo for the longest label shown.
 */
#include "dibujo/escena_dibujo.h"

#include "model/numeros.h"

#include <gtest/gtest.h>

#include <vector>

namespace trazalia {
namespace {

using Tipo = PasoDibujo::Tipo;

// A line step over ring points desde to hasta, both zero-based and inclusive; every green line
// here has thickness 3.
PasoDibujo verde(std::size_t anillo, std::size_t desde, std::size_t hasta, bool cerrada = true) {
    return {Tipo::Linea, anillo, desde, hasta, cerrada, ColorTrazo::Verde, 3};
}

// The thickness is a parameter because the current view draws the loaded stretch at 5 and the all
// view at 3.
PasoDibujo rojo(std::size_t anillo, std::size_t desde, std::size_t hasta, bool cerrada,
                int grosor) {
    return {Tipo::Linea, anillo, desde, hasta, cerrada, ColorTrazo::Rojo, grosor};
}

PasoDibujo marcas(std::size_t anillo) {
    // A marks step names only its ring; the other fields are fixed at the values the expected
    // lists compare against.
    return {Tipo::Marcas, anillo, 0, 0, false, ColorTrazo::Verde, 0};
}

// n points on a line going east from (x0, y0), one metre apart, then closing north.
std::vector<Punto> anillo(std::size_t n, double x0 = 440000, double y0 = 4470000) {
    std::vector<Punto> puntos;
    for (std::size_t i = 0; i < n; ++i)
        puntos.push_back({std::to_string(i + 1), x0 + double(i), y0 + (i % 2 ? 1.0 : 0.0)});
    return puntos;
}

ConjuntoParcelas conjuntoDe(std::vector<std::vector<Punto>> exteriores) {
    ConjuntoParcelas conjunto;
    // Parcels are numbered from 1, and ring p is written into parcel p+1. Callers pass at least
    // one ring, because size() - 1 would wrap on an empty list.
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(exteriores.size() - 1));
    for (std::size_t p = 0; p < exteriores.size(); ++p)
        conjunto.parcela(int(p) + 1).puntos = exteriores[p];
    return conjunto;
}

void anadirIsla(Parcela& parcela, std::vector<Punto> puntos) {
    // Island ranges are 1-based and inclusive over puntosIslas: with an empty list and three
    // points the range is 1..3, and with three points already stored it is 4..6.
    const auto inicio = float(parcela.puntosIslas.size() + 1);
    parcela.puntosIslas.insert(parcela.puntosIslas.end(), puntos.begin(), puntos.end());
    parcela.islas.push_back({inicio, float(parcela.puntosIslas.size()), "isla"});
}

EscenaDibujo componer(const ConjuntoParcelas& conjunto, bool todas) {
    EscenaDibujo escena;
    componerEscena(conjunto, todas, escena);
    return escena;
}

// In the current view, fewer than two exterior points give no rings, no steps and no coordinates.
TEST(EscenaActual, MenosDeDosPuntosNoDibujaNada) {
    for (std::size_t n : {0u, 1u}) {
        const EscenaDibujo escena = componer(conjuntoDe({anillo(n)}), false);
        EXPECT_TRUE(escena.vacia()) << n;
        EXPECT_TRUE(escena.coordenadas.empty()) << n;
    }
}

TEST(EscenaActual, DosPuntosDanUnSegmentoIdaYVuelta) {
    const EscenaDibujo escena = componer(conjuntoDe({anillo(2)}), false);
    EXPECT_EQ(escena.pasos, (std::vector<PasoDibujo>{verde(0, 0, 1), marcas(0)}));
}

TEST(EscenaActual, SoloLaParcelaActualConRecintosEIslas) {
    // Parcel 1 lies at (100, 100) and stays out of the scene because parcel 2 is current.
    ConjuntoParcelas conjunto = conjuntoDe({anillo(3, 100, 100), anillo(4, 0, 0)});
    conjunto.ponerParcelaActual(2);
    Parcela& parcela = conjunto.actual();
    parcela.superficie = 1234;
    parcela.tieneRecintos = VERDADERO;
    parcela.recintos = {{anillo(3, 10, 10)}};
    // The island lies far out: islands never widen the frame.
    anadirIsla(parcela, anillo(3, 5000, 5000));
    const EscenaDibujo escena = componer(conjunto, false);

    ASSERT_EQ(escena.anillos.size(), 3u);
    EXPECT_EQ(escena.anillos[0].tipo, TipoAnillo::Exterior);
    EXPECT_EQ(escena.anillos[1].tipo, TipoAnillo::Recinto);
    EXPECT_EQ(escena.anillos[2].tipo, TipoAnillo::Isla);
    for (const AnilloDibujo& a : escena.anillos)
        EXPECT_EQ(a.parcela, 2);
    // Pointer equality shows that the island ring refers to the parcel's own storage, so the
    // parcel must outlive the scene.
    EXPECT_EQ(escena.anillos[2].puntos, parcela.puntosIslas.data());
    EXPECT_EQ(escena.pasos, (std::vector<PasoDibujo>{verde(0, 0, 3), verde(1, 0, 2), verde(2, 0, 2),
                                                     marcas(0), marcas(1), marcas(2)}));
    // Exterior x 0..3, y 0..1 and recinto x 10..12, y 10..11 give a frame of 0..12 by 0..11.
    EXPECT_EQ(escena.extension.minX, 0);
    EXPECT_EQ(escena.extension.maxX, 12);
    EXPECT_EQ(escena.extension.minY, 0);
    EXPECT_EQ(escena.extension.maxY, 11);
    // In the current view the parcel's stored area is passed through unchanged.
    EXPECT_EQ(escena.superficie, 1234);
    // Island coordinates still go into the flat list, starting at the ring's primero index.
    EXPECT_EQ(escena.coordenadas[escena.anillos[2].primero], (PuntoPlano{5000, 5000}));
}

TEST(EscenaActual, RecintosSoloConLaMarcaDeRecintos) {
    ConjuntoParcelas conjunto = conjuntoDe({anillo(3)});
    conjunto.actual().recintos = {{anillo(3, 10, 10)}};
    conjunto.actual().tieneRecintos = FALSO;
    // Recintos are left out unless tieneRecintos is VERDADERO.
    EXPECT_EQ(componer(conjunto, false).anillos.size(), 1u);
}

TEST(EscenaActual, IslaConRangoImposibleSeOmite) {
    ConjuntoParcelas conjunto = conjuntoDe({anillo(3)});
    Parcela& parcela = conjunto.actual();
    parcela.puntosIslas = anillo(6, 1, 1);
    // Six island points. Range 1..3 maps to indices 0..2. Range 4..9 runs past 6, 0..2 starts
    // below 1, and 5..4 is reversed, so all three are dropped. Range 3.6..6.4 rounds to 4..6,
    // which is indices 3..5.
    parcela.islas = {{1, 3, "buena"},
                     {4, 9, "pasa del final"},
                     {0, 2, "empieza en 0"},
                     {5, 4, "al reves"},
                     {3.6f, 6.4f, "redondeada: 4..6"}};
    const EscenaDibujo escena = componer(conjunto, false);
    ASSERT_EQ(escena.anillos.size(), 3u);
    EXPECT_EQ(escena.anillos[1].puntos, &parcela.puntosIslas[0]);
    EXPECT_EQ(escena.anillos[1].cantidad, 3u);
    EXPECT_EQ(escena.anillos[2].puntos, &parcela.puntosIslas[3]);
    EXPECT_EQ(escena.anillos[2].cantidad, 3u);
}

TEST(EscenaActual, TramoCargadoEnRojoEncimaDeLosPuntos) {
    const struct {
        std::int16_t inicioCargados;
        std::vector<PasoDibujo> rojo;
    } casos[] = {
        {11, {rojo(0, 10, 14, false, 5)}}, // segments 11 -> 12 .. 14 -> 15
        {0, {rojo(0, 0, 14, false, 5)}},   // only the closing segment stays green
        {-3, {rojo(0, 0, 14, false, 5)}},  {14, {rojo(0, 13, 14, false, 5)}}, {15, {}}, {40, {}},
    };
    // With 15 points and modoMezcla on, a start k from 1 to 14 adds an open red step from index
    // k-1 to 14, after the marks and over the still-closed green loop. A start of 0 or below
    // covers the whole ring, and starts of 15 or 40 add no red step.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.inicioCargados);
        ConjuntoParcelas conjunto = conjuntoDe({anillo(15)});
        conjunto.actual().inicioCargados = caso.inicioCargados;
        conjunto.modoMezcla = true;
        std::vector<PasoDibujo> esperados{verde(0, 0, 14), marcas(0)};
        esperados.insert(esperados.end(), caso.rojo.begin(), caso.rojo.end());
        EXPECT_EQ(componer(conjunto, false).pasos, esperados);

        // With modoMezcla off, the loaded start has no effect on the steps.
        conjunto.modoMezcla = false;
        EXPECT_EQ(componer(conjunto, false).pasos,
                  (std::vector<PasoDibujo>{verde(0, 0, 14), marcas(0)}));
    }
}

TEST(EscenaTodas, CadaParcelaConSusAnillosYLuegoTodosLosPuntos) {
    // The empty middle parcel gives no ring, so ring 3 belongs to parcel 3.
    ConjuntoParcelas conjunto = conjuntoDe({anillo(4, 0, 0), {}, anillo(1, 50, 50)});
    Parcela& primera = conjunto.parcela(1);
    primera.tieneRecintos = VERDADERO;
    primera.recintos = {{anillo(3, 20, 0)}};
    anadirIsla(primera, anillo(3, 1, 0));
    const EscenaDibujo escena = componer(conjunto, true);

    ASSERT_EQ(escena.anillos.size(), 4u);
    EXPECT_EQ(escena.anillos[3].parcela, 3);
    // Islands are outlined but carry no dots or labels; a one-point parcel closes on itself.
    EXPECT_EQ(escena.pasos,
              (std::vector<PasoDibujo>{verde(0, 0, 3), verde(1, 0, 2), verde(2, 0, 2),
                                       verde(3, 0, 0), marcas(0), marcas(1), marcas(3)}));
    EXPECT_EQ(escena.extension.minX, 0);
    EXPECT_EQ(escena.extension.maxX, 50);
    EXPECT_EQ(escena.extension.maxY, 50);
}

TEST(EscenaTodas, SuperficieEsLaSumaDeLosExteriores) {
    const std::vector<Punto> cuadrado10{{"1", 0, 0}, {"2", 0, 10}, {"3", 10, 10}, {"4", 10, 0}};
    const std::vector<Punto> triangulo{{"1", 100, 0}, {"2", 120, 0}, {"3", 100, 30}};
    // The area comes from the exterior coordinates: the 10 m square gives 100, the right triangle
    // with legs 20 and 30 gives 300, and the one-point ring adds nothing.
    ConjuntoParcelas conjunto = conjuntoDe({cuadrado10, triangulo, anillo(1)});
    // Islands and recintos do not count; the computed area of the document is not read.
    conjunto.parcela(1).superficie = 999999;
    conjunto.parcela(1).tieneRecintos = VERDADERO;
    conjunto.parcela(1).recintos = {{cuadrado10}};
    anadirIsla(conjunto.parcela(2), cuadrado10);
    EXPECT_DOUBLE_EQ(componer(conjunto, true).superficie, 100 + 300);
}

TEST(EscenaTodas, TramoCargadoPartidoEnCadaParcela) {
    const struct {
        std::int16_t inicioCargados;
        std::vector<PasoDibujo> lineas;
    } casos[] = {
        // green 1 -> .. -> 10 -> 1, red 11 -> .. -> 15 -> 11
        {11, {verde(0, 0, 9), rojo(0, 10, 14, true, 3)}},
        {0, {rojo(0, 0, 14, false, 3)}},
        {1, {rojo(0, 0, 14, true, 3)}},
        {2, {verde(0, 0, 0), rojo(0, 1, 14, true, 3)}},
        {15, {verde(0, 0, 13), rojo(0, 14, 14, true, 3)}},
        {16, {verde(0, 0, 14)}},
        {30, {verde(0, 0, 14, false)}},
    };
    // In the all view the ring splits at start k into a green closed loop over indices 0..k-2 and
    // a red closed loop over k-1..14, both at thickness 3. So 11 gives 0..9 and 10..14, and 2
    // leaves a one-point green loop. A start of 1 makes the whole ring red and closed, 0 red but
    // open, 16 green and closed, and 30 green but open.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.inicioCargados);
        ConjuntoParcelas conjunto = conjuntoDe({anillo(15)});
        conjunto.modoMezcla = true;
        conjunto.actual().inicioCargados = caso.inicioCargados;
        conjunto.actual().tieneRecintos = VERDADERO;
        conjunto.actual().recintos = {{anillo(3, 10, 10)}};
        anadirIsla(conjunto.actual(), anillo(3, 1, 1));
        // Recintos keep their dots but lose their outline; islands are left out altogether.
        std::vector<PasoDibujo> esperados = caso.lineas;
        esperados.push_back(marcas(0));
        esperados.push_back(marcas(1));
        const EscenaDibujo escena = componer(conjunto, true);
        EXPECT_EQ(escena.pasos, esperados);
        // Only the exterior and the recinto are rings; the island adds none.
        EXPECT_EQ(escena.anillos.size(), 2u);
    }
}

TEST(EscenaDibujo, RecomponerNoArrastraLaEscenaAnterior) {
    EscenaDibujo escena;
    // The first call fills 12 coordinates from two parcels; the second call must replace them, not
    // append to them.
    componerEscena(conjuntoDe({anillo(5), anillo(7)}), true, escena);
    componerEscena(conjuntoDe({anillo(3)}), false, escena);
    EXPECT_EQ(escena.coordenadas.size(), 3u);
    EXPECT_EQ(escena.anillos.size(), 1u);
    EXPECT_EQ(escena.pasos.size(), 2u);
    // anillo(3) spans x 440000..440002, so this maxX shows that the extent was reset.
    EXPECT_EQ(escena.extension.maxX, 440002);
}

// Every label the scene marks, in the order the marks are made; "" for a point without one.
std::vector<std::string> rotulosMarcados(const EscenaDibujo& escena) {
    // Walks only the marks steps, in step order, and asks rotuloDe for each point, so any joined
    // labels show up here.
    std::vector<std::string> rotulos;
    for (const PasoDibujo& paso : escena.pasos) {
        if (paso.tipo != Tipo::Marcas)
            continue;
        const AnilloDibujo& anillo = escena.anillos[paso.anillo];
        for (std::size_t i = 0; i < anillo.cantidad; ++i)
            rotulos.push_back(rotuloDe(escena, anillo, i));
    }
    return rotulos;
}

// The same walk, but it reads each point's own numero; before unirRotulos the two lists must
// match.
std::vector<std::string> rotulosPropios(const EscenaDibujo& escena) {
    std::vector<std::string> rotulos;
    for (const PasoDibujo& paso : escena.pasos) {
        if (paso.tipo != Tipo::Marcas)
            continue;
        const AnilloDibujo& anillo = escena.anillos[paso.anillo];
        for (std::size_t i = 0; i < anillo.cantidad; ++i)
            rotulos.push_back(anillo.puntos[i].numero);
    }
    return rotulos;
}

// Joined on request; until then each point shows its own.
TEST(RotulosUnidos, PuntosEnUnMismoLugarMuestranUnaEtiqueta) {
    const Punto a{"1", 440000, 4470000};
    const Punto b{"2", 440010, 4470000};
    const Punto c{"3", 440010, 4470010};
    const struct {
        const char* caso;
        std::vector<std::vector<Punto>> parcelas;
        bool todas;
        std::vector<std::string> esperados;
    } casos[] = {
        {"sin repetidos", {{a, b, c}}, false, {"1", "2", "3"}},
        {"el ultimo repite el primero",
         {{a, b, c, {"4", a.x, a.y}}},
         false,
         {"1\u00B74", "2", "3", ""}},
        {"tres en un lugar, la etiqueta del primero",
         {{{"6", a.x, a.y}, b, {"10", a.x, a.y}, c, {"8", a.x, a.y}}},
         false,
         {"6\u00B710\u00B78", "2", "", "3", ""}},
        {"una etiqueta repetida se dice una vez", {{a, b, {"1", a.x, a.y}}}, false, {"1", "2", ""}},
        {"parcelas vecinas en la vista de todas",
         {{a, b, c}, {{"7", b.x, b.y}, {"8", 440020, 4470000}, {"9", c.x, c.y}}},
         true,
         {"1", "2\u00B77", "3\u00B79", "", "8", ""}},
        {"cerca no es el mismo lugar", {{a, {"2", a.x + 0.001, a.y}, c}}, false, {"1", "2", "3"}},
    };
    for (const auto& caso : casos) {
        const ConjuntoParcelas conjunto = conjuntoDe(caso.parcelas); // the labels stay in it
        EscenaDibujo escena = componer(conjunto, caso.todas);
        EXPECT_EQ(rotulosMarcados(escena), rotulosPropios(escena)) << caso.caso;
        // Points at the same coordinates are grouped. The first point shows each distinct label
        // once, joined by a middle dot, and later points show an empty label; 0.001 m apart
        // already counts as a separate place.
        unirRotulos(escena);
        EXPECT_EQ(rotulosMarcados(escena), caso.esperados) << caso.caso;
    }
}

// The room kept for labels is measured on the longest label a point shows: the first of the
// longest, own or joined, of the rings marked.
TEST(RotulosUnidos, ElRotuloMasLargoDeLosQueSeMuestran) {
    // On a tie the first marked label wins: "333" and "444" have equal length, and "333" comes
    // first.
    const Punto a{"1", 440000, 4470000};
    const Punto b{"22", 440010, 4470000};
    const Punto c{"333", 440010, 4470010};
    const struct {
        const char* caso;
        std::vector<std::vector<Punto>> parcelas;
        bool todas;
        bool unir;
        bool isla; // one labelled 99999 in the first parcel
        std::string esperado;
    } casos[] = {
        {"el primero de los mas largos", {{a, c, {"444", 1, 1}, b}}, false, false, false, "333"},
        {"de todas las parcelas", {{a, b}, {c, {"7", 5, 5}}}, true, false, false, "333"},
        {"uno unido es mas largo", {{a, b, c, {"55", a.x, a.y}}}, false, true, false, "1\u00B755"},
        {"sin unir cuenta el propio", {{a, b, c, {"55", a.x, a.y}}}, false, false, false, "333"},
        {"las islas de la actual se marcan", {{a, b}}, false, false, true, "99999"},
        {"en la vista de todas no", {{a, b}}, true, false, true, "22"},
        {"sin etiquetas", {{{"", 0, 0}, {"", 1, 1}}}, false, false, false, ""},
    };
    for (const auto& caso : casos) {
        ConjuntoParcelas conjunto = conjuntoDe(caso.parcelas);
        // The island is marked, and its label counted, only in the current view.
        if (caso.isla)
            anadirIsla(conjunto.parcela(1), {{"99999", 440001, 4470001}, {"2", 440002, 4470001}});
        EscenaDibujo escena = componer(conjunto, caso.todas);
        if (caso.unir)
            unirRotulos(escena);
        EXPECT_EQ(rotuloMasLargo(escena), caso.esperado) << caso.caso;
    }
}

} // namespace
} // namespace trazalia
