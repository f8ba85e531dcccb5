#include "dibujo/escala_dibujo.h"

#include <gtest/gtest.h>

#include <optional>

namespace trazalia {
namespace {

TEST(MargenDibujo, PorSuperficieYVista) {
    const struct {
        double superficie;
        double actual;
        double todas;
    } casos[] = {
        {-20, 4, 2},     {0, 4, 2},        {400, 4, 2},      {499.99, 4, 2},  {500, 4, 4},
        {999, 4, 4},     {1000, 4, 4},     {1999.9, 4, 4},   {2000, 6, 6},    {3000, 6, 6},
        {4000, 8, 8},    {7999, 8, 8},     {8000, 10, 10},   {16000, 12, 12}, {32000, 14, 14},
        {64000, 16, 16}, {127999, 16, 16}, {128000, 18, 18}, {5e7, 18, 18},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.superficie);
        EXPECT_EQ(margenDibujo(caso.superficie, false), caso.actual);
        EXPECT_EQ(margenDibujo(caso.superficie, true), caso.todas);
    }
}

TEST(CalcularEscala, ReglasDelMarco) {
    const struct {
        const char* caso;
        double dx, dy, margen, razon, zoom;
        std::optional<EscalaDibujo> esperada;
    } casos[] = {
        // dx / r >= dy + m: the width gives the frame, the height follows the box's ratio
        {"ancha", 100, 10, 4, 1.38, 1, EscalaDibujo{104, 14 * 1.38}},
        {"ancha aumentada", 100, 10, 4, 1.38, 1.5, EscalaDibujo{104 / 1.5, 14 * 1.38 / 1.5}},
        {"justo en el limite", 20, 6, 4, 2, 1, EscalaDibujo{24, 20}},
        // otherwise the height gives the frame: (dx + m) dy 4 / (dx z r 2) by (dy + m) / z
        {"cuadrada", 100, 100, 10, 1.38, 1, EscalaDibujo{110 * 100 * 4 / (100 * 1.38 * 2), 110}},
        {"cuadrada aumentada", 100, 100, 10, 1.38, 2.25,
         EscalaDibujo{110 * 100 * 4 / (100 * 2.25 * 1.38 * 2), 110 / 2.25}},
        {"alta y estrecha", 2, 100, 4, 1.5, 1, EscalaDibujo{6 * 100 * 4 / (2 * 1.5 * 2), 104}},
        // a box far from 1.4 : 1 never cuts the plan off
        {"rectangulo 2:1 en caja de 2:1, regla 2 ensanchada", 100, 50, 8, 2, 1,
         EscalaDibujo{108, 58}},
        {"lo mismo aumentado", 100, 50, 8, 2, 1.5, EscalaDibujo{108 / 1.5, 58 / 1.5}},
        {"caja alta y estrecha, regla 1 alargada", 100, 10, 4, 0.5, 1, EscalaDibujo{104, 14}},
        // no usable frame: the previous scale stays
        {"vertical, dx 0", 0, 50, 4, 1.38, 1, std::nullopt},
        {"un solo punto", 0, 0, 4, 1.38, 1, std::nullopt},
        {"horizontal corta, ancho 0", 3, 0, 4, 1.38, 1, std::nullopt},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const auto escala = calcularEscala(caso.dx, caso.dy, caso.margen, caso.razon, caso.zoom);
        ASSERT_EQ(escala.has_value(), caso.esperada.has_value());
        if (escala) {
            EXPECT_DOUBLE_EQ(escala->ancho, caso.esperada->ancho);
            EXPECT_DOUBLE_EQ(escala->alto, caso.esperada->alto);
        }
    }
}

TEST(DenominadorEscala, MetrosDelSueloPorMetroDePantalla) {
    const struct {
        double metros, pixeles, ppp, esperado;
    } casos[] = {
        {127, 960, 96, 500},   // 10 inches of screen, 0.254 m, show 127 m
        {127, 1200, 120, 500}, // the same inches at another density
        {12.7, 960, 96, 50},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(denominadorEscala(c.metros, c.pixeles, c.ppp), c.esperado) << c.metros;
}

TEST(CentroZoom, DivideElMarcoPorDosVecesLaRazon) {
    const PuntoPlano centro = centroZoom({110, 80}, 1.375);
    EXPECT_DOUBLE_EQ(centro.x, 40);
    EXPECT_DOUBLE_EQ(centro.y, 80 / 2.75);
}

TEST(Extension, CubreLoIncluidoSinValoresDeArranque) {
    Extension extension;
    EXPECT_TRUE(extension.vacia);
    // Coordinates beyond any start value a minimum search could take are still boxed exactly.
    for (const PuntoPlano p : {PuntoPlano{1500000, 12000000}, PuntoPlano{1500100, 12000030},
                               PuntoPlano{1499990, 12000010}})
        extension.incluir(p);
    EXPECT_FALSE(extension.vacia);
    EXPECT_EQ(extension.minX, 1499990);
    EXPECT_EQ(extension.maxX, 1500100);
    EXPECT_EQ(extension.minY, 12000000);
    EXPECT_EQ(extension.maxY, 12000030);
    EXPECT_EQ(extension.dx(), 110);
    EXPECT_EQ(extension.dy(), 30);
}

TEST(Encuadre, CentraElPlanoConElNorteArriba) {
    Extension extension;
    extension.incluir({440000, 4470000});
    extension.incluir({440100, 4470050});
    Encuadre encuadre = encuadrar(extension, {110, 80});
    const struct {
        PuntoPlano suelo;
        PuntoPlano unidades;
    } casos[] = {
        {{440000, 4470050}, {5, 15}},   // north-west corner, top left
        {{440100, 4470000}, {105, 65}}, // south-east corner, bottom right
        {{440050, 4470025}, {55, 40}},  // the plan's centre is the frame's
    };
    for (const auto& caso : casos)
        EXPECT_EQ(encuadre.aUnidades(caso.suelo), caso.unidades);

    encuadre.desplazamiento = {10, -5};
    EXPECT_EQ(encuadre.aUnidades({440000, 4470050}), (PuntoPlano{-5, 20}));
}

} // namespace
} // namespace trazalia
