#include "dibujo/vista_dibujo.h"

#include "model/numeros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trazalia {
namespace {

// A 100 x 50 m rectangle with its north-west corner first, then clockwise.
std::vector<Punto> rectangulo(double x0 = 440000, double y0 = 4470000) {
    auto punto = [](const char* n, double x, double y) { return Punto{n, x, y}; };
    return {punto("1", x0, y0 + 50), punto("2", x0 + 100, y0 + 50), punto("3", x0 + 100, y0),
            punto("4", x0, y0)};
}

// The picture of a 400 x 300 box; margin 8 as for 5000 m2. Rule 1 applies (100 / r >= 58):
// the frame is 108 by 58 r units, the plan sits 4 units in from the left and (58 r - 50) / 2
// from the top.
constexpr Lienzo LIENZO{400, 300, 400.0 / 300};
constexpr double MARGEN = 8;
constexpr double ANCHO = 108;
constexpr double ALTO = 58 * 400.0 / 300;
constexpr double ARRIBA = (ALTO - 50) / 2;

std::vector<PuntoPlano> pixeles(VistaDibujo& vista, const ConjuntoParcelas& conjunto,
                                const Lienzo& lienzo = LIENZO) {
    EscenaDibujo escena;
    componerEscena(conjunto, false, escena);
    vista.colocar(escena, MARGEN, lienzo);
    return escena.coordenadas;
}

void esperarCerca(const std::vector<PuntoPlano>& obtenidos,
                  const std::vector<PuntoPlano>& esperados) {
    ASSERT_EQ(obtenidos.size(), esperados.size());
    for (std::size_t i = 0; i < obtenidos.size(); ++i) {
        EXPECT_NEAR(obtenidos[i].x, esperados[i].x, 1e-6) << "punto " << i + 1;
        EXPECT_NEAR(obtenidos[i].y, esperados[i].y, 1e-6) << "punto " << i + 1;
    }
}

// The rectangle's corners in pixels, placed with the frame's top-left at (izquierda, arriba)
// units and ancho x alto units across the box.
std::vector<PuntoPlano> esquinas(double izquierda, double arriba, double ancho, double alto) {
    const double kx = LIENZO.ancho / ancho;
    const double ky = LIENZO.alto / alto;
    return {{izquierda * kx, arriba * ky},
            {(izquierda + 100) * kx, arriba * ky},
            {(izquierda + 100) * kx, (arriba + 50) * ky},
            {izquierda * kx, (arriba + 50) * ky}};
}

ConjuntoParcelas unRectangulo() {
    ConjuntoParcelas conjunto;
    conjunto.actual().puntos = rectangulo();
    return conjunto;
}

TEST(VistaDibujo, SinZoomElPlanLlenaElMarcoCentrado) {
    VistaDibujo vista;
    esperarCerca(pixeles(vista, unRectangulo()), esquinas(4, ARRIBA, ANCHO, ALTO));
    ASSERT_TRUE(vista.escala().has_value());
    EXPECT_DOUBLE_EQ(vista.escala()->ancho, ANCHO);
    EXPECT_DOUBLE_EQ(vista.escala()->alto, ALTO);
}

TEST(VistaDibujo, IzquierdoAumentaDerechoRestauraOtroNoCambiaElZoom) {
    VistaDibujo vista;
    const ConjuntoParcelas conjunto = unRectangulo();
    pixeles(vista, conjunto);
    const struct {
        BotonRaton boton;
        float zoom;
        std::string_view pista;
    } pasos[] = {
        {BotonRaton::Izquierdo, 1.5f, PISTA_AUMENTAR},
        {BotonRaton::Izquierdo, 2.25f, PISTA_AUMENTAR},
        {BotonRaton::Otro, 2.25f, {}},
        {BotonRaton::Derecho, 1, PISTA_RESTAURAR},
        {BotonRaton::Otro, 1, {}},
    };
    for (const auto& paso : pasos) {
        EXPECT_EQ(vista.soltarBoton(paso.boton, {200, 150}, LIENZO), paso.pista);
        EXPECT_EQ(vista.zoom(), paso.zoom);
        pixeles(vista, conjunto);
    }
}

TEST(VistaDibujo, ElClicAumentaYLlevaElPuntoHaciaElCentroUnaSolaVez) {
    VistaDibujo vista;
    const ConjuntoParcelas conjunto = unRectangulo();
    pixeles(vista, conjunto);
    // The click at pixel (200, 150) is (54, ALTO / 2) units; the centre of the previous
    // redraw is the frame divided by 2 r.
    const double razon = LIENZO.razon;
    const PuntoPlano pan{54 - ANCHO / (2 * razon), ALTO / 2 - ALTO / (2 * razon)};
    vista.soltarBoton(BotonRaton::Izquierdo, {200, 150}, LIENZO);
    const auto aumentado = esquinas(4 - pan.x, ARRIBA - pan.y, ANCHO / 1.5, ALTO / 1.5);
    esperarCerca(pixeles(vista, conjunto), aumentado);
    // A redraw without a click (a row chosen in the grid) leaves the picture where it is.
    esperarCerca(pixeles(vista, conjunto), aumentado);

    vista.soltarBoton(BotonRaton::Derecho, {10, 10}, LIENZO);
    esperarCerca(pixeles(vista, conjunto), esquinas(4, ARRIBA, ANCHO, ALTO));
}

TEST(VistaDibujo, EditarConZoomMueveElPuntoYNoLaVista) {
    VistaDibujo vista;
    ConjuntoParcelas conjunto = unRectangulo();
    pixeles(vista, conjunto);
    vista.soltarBoton(BotonRaton::Izquierdo, {120, 90}, LIENZO);
    const std::vector<PuntoPlano> antes = pixeles(vista, conjunto);

    // Point 2 moves 10 m west, within the extent: it is drawn where it now lies, and the
    // others stay on their pixels.
    conjunto.actual().puntos[1].x = 440090.0;
    std::vector<PuntoPlano> esperados = antes;
    esperados[1].x -= 10 * LIENZO.ancho / (ANCHO / 1.5);
    esperarCerca(pixeles(vista, conjunto), esperados);
}

TEST(VistaDibujo, ParcelaVistaPorPrimeraVezConZoomSeColocaComoSinZoomAumentada) {
    ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(1));
    conjunto.parcela(1).puntos = rectangulo();
    conjunto.parcela(2).puntos = rectangulo(500000, 4000000);

    VistaDibujo vista;
    pixeles(vista, conjunto);
    vista.soltarBoton(BotonRaton::Izquierdo, {200, 150}, LIENZO);
    pixeles(vista, conjunto);
    conjunto.ponerParcelaActual(2);
    std::vector<PuntoPlano> esperados = esquinas(4, ARRIBA, ANCHO, ALTO);
    for (PuntoPlano& p : esperados)
        p = {p.x * 1.5, p.y * 1.5};
    esperarCerca(pixeles(vista, conjunto), esperados);
}

// The zone the plan is fitted into may start inside the picture: every pixel the view gives or
// takes is the picture's, moved by the zone's corner, whether zoomed or not.
TEST(VistaDibujo, UnaZonaDentroDelCuadroMueveElPlanYLosClics) {
    Lienzo desplazado = LIENZO;
    desplazado.origen = {30, 20};
    const ConjuntoParcelas conjunto = unRectangulo();
    VistaDibujo enEsquina;
    VistaDibujo dentro;
    for (const BotonRaton boton : {BotonRaton::Izquierdo, BotonRaton::Otro, BotonRaton::Derecho}) {
        std::vector<PuntoPlano> esperados = pixeles(enEsquina, conjunto);
        for (PuntoPlano& p : esperados)
            p = {p.x + 30, p.y + 20};
        esperarCerca(pixeles(dentro, conjunto, desplazado), esperados);
        const auto esquina = dentro.pixelDe(1, {440000, 4470050}, desplazado);
        ASSERT_TRUE(esquina.has_value());
        EXPECT_NEAR(esquina->x, esperados[0].x, 1e-6);
        EXPECT_NEAR(esquina->y, esperados[0].y, 1e-6);
        enEsquina.soltarBoton(boton, {120, 90}, LIENZO);
        dentro.soltarBoton(boton, {150, 110}, desplazado);
    }
}

TEST(VistaDibujo, SinEscalaPosibleQuedaLaAnterior) {
    ConjuntoParcelas vertical;
    vertical.actual().puntos = {{"1", 10, 0}, {"2", 10, 30}};

    VistaDibujo nueva;
    pixeles(nueva, vertical);
    EXPECT_FALSE(nueva.escala().has_value()); // one unit stays one pixel

    VistaDibujo vista;
    pixeles(vista, unRectangulo());
    const auto anterior = vista.escala();
    pixeles(vista, vertical);
    EXPECT_EQ(vista.escala(), anterior);
}

} // namespace
} // namespace trazalia
