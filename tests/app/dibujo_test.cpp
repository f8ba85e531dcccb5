// The drawing: where the plan lands, its colours, its labels, zoom and restore.
#include "dibujo/capa_marcas.h"
#include "dibujo/pantalla_dibujo.h"

#include "model/superficie.h"

#include <QSignalSpy>
#include <QtTest>

#include <vector>

using trazalia::ConjuntoParcelas;
using trazalia::Punto;

namespace {

const QColor FONDO(224, 224, 224);
const QColor VERDE(0, 255, 0);
const QColor ROJO(255, 0, 0);
const QColor NEGRO(0, 0, 0);

// The box: 402 x 302 outside, a 1-pixel sunken frame, 400 x 300 of picture.
constexpr int ANCHO = 402;
constexpr int ALTO = 302;

constexpr double X0 = 440000;
constexpr double Y0 = 4470000;

// Where a ground point (metres east and north of (X0, Y0)) lands on the widget for a plan of
// dx x dy metres with margin m under the scale rule for wide plans (dx / r >= dy + m): the
// frame spans dx + m by (dy + m) r units over the zone the plan is fitted into, the plan
// centred in it, north up.
struct Marco {
    double dx, dy, margen;
    QRectF zona; // PantallaDibujo::zonaPlano()

    Marco en(const PantallaDibujo& pantalla) const {
        return {dx, dy, margen, pantalla.zonaPlano()};
    }
    // The zone's outer proportions: the box's, less the room kept round the plan.
    double razon() const { return (zona.width() + 2) / (zona.height() + 2); }
    double ancho() const { return dx + margen; }
    double alto() const { return (dy + margen) * razon(); }
    QPointF pixel(double este, double norte) const {
        const double izquierda = (ancho() - dx) / 2;
        const double arriba = (alto() - dy) / 2;
        return {zona.left() + (este + izquierda) * zona.width() / ancho(),
                zona.top() + (dy - norte + arriba) * zona.height() / alto()};
    }
};

// 100 x 50 m, 5000 m2: margin 8 in either view.
const Marco RECTANGULO{100, 50, 8, {}};

Punto punto(const char* numero, double este, double norte) {
    return {numero, X0 + este, Y0 + norte};
}

// Clockwise from the north-west corner, with midpoints on the long sides.
std::vector<Punto> rectangulo(double este = 0) {
    return {punto("1", este, 50),      punto("2", este + 50, 50), punto("3", este + 100, 50),
            punto("4", este + 100, 0), punto("5", este + 50, 0),  punto("6", este, 0)};
}

ConjuntoParcelas documento(std::vector<std::vector<Punto>> parcelas) {
    ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(parcelas.size() - 1));
    for (std::size_t p = 0; p < parcelas.size(); ++p) {
        conjunto.parcela(int(p) + 1).puntos = parcelas[p];
        conjunto.parcela(int(p) + 1).superficie = 5000;
    }
    return conjunto;
}

QImage foto(PantallaDibujo& pantalla) {
    return pantalla.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool esColor(const QImage& imagen, QPoint p, const QColor& color) {
    return imagen.rect().contains(p) && QColor(imagen.pixel(p)).rgb() == color.rgb();
}

// The colour within radio pixels of p.
bool colorCerca(const QImage& imagen, QPointF p, const QColor& color, int radio = 2) {
    const QPoint centro = p.toPoint();
    for (int dy = -radio; dy <= radio; ++dy) {
        for (int dx = -radio; dx <= radio; ++dx) {
            if (esColor(imagen, centro + QPoint(dx, dy), color))
                return true;
        }
    }
    return false;
}

int contar(const QImage& imagen, QRect zona, const QColor& color) {
    int cuantos = 0;
    zona &= imagen.rect();
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x)
            cuantos += esColor(imagen, {x, y}, color) ? 1 : 0;
    }
    return cuantos;
}

const QRect DENTRO(1, 1, 400, 300);

// A mask laid pixel by pixel, the plain way the layer's word shifts must agree with.
void pintarMascara(QImage& imagen, const MascaraBits& mascara, QPoint ancla) {
    for (int y = 0; y < mascara.alto; ++y) {
        for (int x = 0; x < mascara.ancho; ++x) {
            const std::uint64_t palabra =
                mascara.bits[std::size_t(y * mascara.palabrasPorFila + x / 64)];
            const QPoint p = ancla + QPoint(mascara.izquierda + x, mascara.arriba + y);
            if ((palabra >> (x % 64)) & 1 && imagen.rect().contains(p))
                imagen.setPixel(p, NEGRO.rgb());
        }
    }
}

QFont fuenteRotulos() {
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setBold(true);
    fuente.setPixelSize(16);
    return fuente;
}

// The box round a mask's pixels, placed at an anchor.
QRect cajaDe(const MascaraBits& mascara, QPoint ancla) {
    return QRect(ancla + QPoint(mascara.izquierda, mascara.arriba),
                 QSize(mascara.ancho, mascara.alto));
}

// A double click as the mouse makes it: press, release, double click, release.
void dobleClic(QWidget* widget, QPoint p) {
    QTest::mousePress(widget, Qt::LeftButton, {}, p);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, p);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, p);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, p);
}

class Prueba {
public:
    Prueba() {
        pantalla.resize(ANCHO, ALTO);
        pantalla.show();
    }
    PantallaDibujo pantalla;
};

} // namespace

class DibujoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        Prueba prueba;
        QVERIFY(QTest::qWaitForWindowExposed(&prueba.pantalla));
    }

    void nombreDelControl() {
        PantallaDibujo pantalla;
        QCOMPARE(pantalla.objectName(), QStringLiteral("PantallaDibujo"));
        QCOMPARE(pantalla.zoomDibujo(), 1.0f);
        QVERIFY(!pantalla.numerosOcultos());
    }

    void capaDeMarcasComoPixelAPixel() {
        const QFont fuente = fuenteRotulos();
        const struct {
            const char* caso;
            MascaraBits mascara;
            std::string texto; // empty: a dot
        } marcas[] = {
            {"punto", mascaraPunto(5), ""},
            {"numero", mascaraTexto(QStringLiteral("4999"), fuente), "4999"},
            {"mas ancho que una palabra", mascaraTexto(QStringLiteral("P-12345678901"), fuente),
             "P-12345678901"},
        };
        // Across word boundaries, over every edge, and wholly outside.
        const QPoint anclas[] = {{0, 0},    {-5, 10},  {60, 5},    {63, 20}, {64, 7},
                                 {120, 30}, {127, 39}, {-20, -20}, {129, 0}, {70, -8}};
        for (const auto& marca : marcas) {
            QVERIFY2((marca.mascara.palabrasPorFila > 1) == (marca.texto.size() > 8), marca.caso);
            for (const QPoint ancla : anclas) {
                CapaMarcas capa;
                capa.preparar({130, 40}, fuente, 5);
                // The anchor pixel is the one the point falls in.
                const QPointF punto = QPointF(ancla) + QPointF(0.75, 0.25);
                if (marca.texto.empty())
                    capa.marcarPunto(punto);
                else
                    capa.ponerRotulo(punto, marca.texto);
                QImage esperada(130, 40, QImage::Format_RGB32);
                esperada.fill(FONDO);
                pintarMascara(esperada, marca.mascara, ancla);
                QImage obtenida(130, 40, QImage::Format_RGB32);
                obtenida.fill(FONDO);
                capa.volcar(obtenida, NEGRO.rgb());
                QVERIFY2(obtenida == esperada, marca.caso);
                QVERIFY(capa.vacia());
            }
        }
        // Dots are never refused: every one is there, however they pile up.
        CapaMarcas capa;
        capa.preparar({130, 40}, fuente, 5);
        QImage esperada(130, 40, QImage::Format_RGB32);
        esperada.fill(FONDO);
        for (const QPoint ancla : anclas) {
            capa.marcarPunto(QPointF(ancla) + QPointF(0.5, 0.5));
            pintarMascara(esperada, mascaraPunto(5), ancla);
        }
        QImage obtenida(130, 40, QImage::Format_RGB32);
        obtenida.fill(FONDO);
        capa.volcar(obtenida, NEGRO.rgb());
        QCOMPARE(obtenida, esperada);
    }

    // A label goes down only where its box, a pixel wider all round, is clear of the boxes of
    // the labels laid before it; one refused leaves nothing. The second label of each case is
    // placed from the first's box.
    void rotulosQueSeTocanNoSePonen() {
        const QFont fuente = fuenteRotulos();
        const MascaraBits uno = mascaraTexto(QStringLiteral("1234"), fuente);
        const MascaraBits dos = mascaraTexto(QStringLiteral("56"), fuente);
        const QPoint primero(40, 40);
        const QRect caja = cajaDe(uno, primero);
        // Anchors of "56" putting its box's top-left corner at a pixel.
        const auto anclaCon = [&dos](QPoint esquina) {
            return esquina - QPoint(dos.izquierda, dos.arriba);
        };
        const struct {
            const char* caso;
            QPoint segundo;
            bool puesto;
        } casos[] = {
            {"en el mismo punto", primero, false},
            {"un pixel mas alla", primero + QPoint(1, 1), false},
            {"pegado a la derecha", anclaCon({caja.right() + 1, caja.top()}), false},
            {"un pixel de aire a la derecha", anclaCon({caja.right() + 2, caja.top()}), true},
            {"pegado debajo", anclaCon({caja.left(), caja.bottom() + 1}), false},
            {"un pixel de aire debajo", anclaCon({caja.left(), caja.bottom() + 2}), true},
            {"esquina con esquina", anclaCon({caja.right() + 1, caja.bottom() + 1}), false},
            {"en diagonal con aire", anclaCon({caja.right() + 2, caja.bottom() + 2}), true},
            {"lejos", QPoint(200, 100), true},
        };
        for (const auto& caso : casos) {
            const bool separadas =
                !caja.adjusted(-1, -1, 1, 1).intersects(cajaDe(dos, caso.segundo));
            QCOMPARE(separadas, caso.puesto); // the case is what it says
            CapaMarcas capa;
            capa.preparar({300, 160}, fuente, 5);
            QVERIFY(capa.ponerRotulo(QPointF(primero), "1234"));
            QCOMPARE(capa.ponerRotulo(QPointF(caso.segundo), "56"), caso.puesto);
            QImage esperada(300, 160, QImage::Format_RGB32);
            esperada.fill(FONDO);
            pintarMascara(esperada, uno, primero);
            if (caso.puesto)
                pintarMascara(esperada, dos, caso.segundo);
            QImage obtenida(300, 160, QImage::Format_RGB32);
            obtenida.fill(FONDO);
            capa.volcar(obtenida, NEGRO.rgb());
            QVERIFY2(obtenida == esperada, caso.caso);
        }
        // One refused does not refuse the next elsewhere, nor does emptying the layer forget
        // the labels laid; a new picture does.
        CapaMarcas capa;
        capa.preparar({300, 160}, fuente, 5);
        QVERIFY(capa.ponerRotulo(QPointF(primero), "1234"));
        QVERIFY(!capa.ponerRotulo(QPointF(primero + QPoint(2, 0)), "56"));
        QVERIFY(capa.ponerRotulo(QPointF(200, 100), "56"));
        QImage imagen(300, 160, QImage::Format_RGB32);
        capa.volcar(imagen, NEGRO.rgb());
        QVERIFY(!capa.ponerRotulo(QPointF(201, 101), "56"));
        capa.preparar({300, 160}, fuente, 5);
        QVERIFY(capa.ponerRotulo(QPointF(201, 101), "56"));
        // Wholly outside the picture: not laid.
        QVERIFY(!capa.ponerRotulo(QPointF(-100, 50), "56"));
        QVERIFY(!capa.ponerRotulo(QPointF(310, 50), "56"));
    }

    void rectanguloAEscalaConSusMargenes() {
        Prueba prueba;
        const ConjuntoParcelas conjunto = documento({rectangulo()});
        QCOMPARE(prueba.pantalla.redibujar(conjunto, {}), ResultadoDibujo::Dibujado);
        const Marco plano = RECTANGULO.en(prueba.pantalla);
        const QImage imagen = foto(prueba.pantalla);

        // Sides in green, halfway between corners.
        for (const QPointF lado :
             {plano.pixel(25, 50), plano.pixel(75, 0), plano.pixel(0, 25), plano.pixel(100, 25)})
            QVERIFY2(colorCerca(imagen, lado, VERDE, 1), qPrintable(QString::number(lado.x())));
        // Dots on the corners.
        for (const QPointF esquina :
             {plano.pixel(0, 50), plano.pixel(100, 50), plano.pixel(100, 0), plano.pixel(0, 0)})
            QVERIFY(colorCerca(imagen, esquina, NEGRO, 1));
        // Background in the margins round the plan and inside it.
        const QPointF noroeste = plano.pixel(0, 50);
        const QPointF sudeste = plano.pixel(100, 0);
        QCOMPARE(contar(imagen, QRect(1, 1, 400, int(noroeste.y()) - 3), VERDE), 0);
        QCOMPARE(contar(imagen, QRect(1, 1, int(noroeste.x()) - 3, 300), VERDE), 0);
        QCOMPARE(contar(imagen, QRect(int(sudeste.x()) + 3, 1, 400, 300), VERDE), 0);
        QCOMPARE(contar(imagen, QRect(1, int(sudeste.y()) + 3, 400, 300), VERDE), 0);
        QVERIFY(esColor(imagen, plano.pixel(50, 25).toPoint(), FONDO));
        QVERIFY(esColor(imagen, QPoint(200, 20), FONDO));
    }

    void sinDosPuntosNoHayDibujo() {
        for (std::size_t n : {0, 1}) {
            Prueba prueba;
            std::vector<Punto> puntos = rectangulo();
            puntos.resize(n);
            const ConjuntoParcelas conjunto = documento({puntos});
            QCOMPARE(prueba.pantalla.redibujar(conjunto, {}), ResultadoDibujo::Dibujado);
            QCOMPARE(contar(foto(prueba.pantalla), DENTRO, FONDO), 400 * 300);
        }
        Prueba prueba;
        const ConjuntoParcelas dos = documento({{punto("1", 0, 0), punto("2", 100, 50)}});
        prueba.pantalla.redibujar(dos, {});
        const Marco plano = RECTANGULO.en(prueba.pantalla);
        const QImage imagen = foto(prueba.pantalla);
        QVERIFY(colorCerca(imagen, plano.pixel(50, 25), VERDE, 1));
        QVERIFY(colorCerca(imagen, plano.pixel(0, 0), NEGRO, 1));
        QVERIFY(colorCerca(imagen, plano.pixel(100, 50), NEGRO, 1));
    }

    void todasLasParcelasOSoloLaActual() {
        Prueba prueba;
        // Two plots 200 m apart: 400 x 50 m together, 10000 m2, margin 10.
        ConjuntoParcelas conjunto = documento({rectangulo(), rectangulo(300)});
        const Marco juntasEn{400, 50, 10, {}};

        prueba.pantalla.redibujar(conjunto, {.dibujarTodo = true});
        const Marco juntas = juntasEn.en(prueba.pantalla);
        QImage imagen = foto(prueba.pantalla);
        QVERIFY(colorCerca(imagen, juntas.pixel(25, 50), VERDE, 1));
        QVERIFY(colorCerca(imagen, juntas.pixel(325, 50), VERDE, 1));
        QVERIFY(colorCerca(imagen, juntas.pixel(400, 0), NEGRO, 1));
        const int enMedio = qRound(juntas.pixel(200, 0).x());
        QCOMPARE(contar(imagen, QRect(enMedio - 5, 1, 11, 300), VERDE), 0);

        conjunto.ponerParcelaActual(2);
        prueba.pantalla.redibujar(conjunto, {});
        const Marco plano = RECTANGULO.en(prueba.pantalla);
        imagen = foto(prueba.pantalla);
        QVERIFY(colorCerca(imagen, plano.pixel(25, 50), VERDE, 1));
        QVERIFY(colorCerca(imagen, plano.pixel(100, 0), NEGRO, 1));
        QVERIFY(contar(imagen, QRect(enMedio - 5, 1, 11, 300), VERDE) > 0);
    }

    void tramoCargadoEnRojo() {
        Prueba prueba;
        // Points 4, 5 and 6 were appended: the south side, and in the all-parcels view the
        // stretch closes on itself while the east and west sides are not drawn.
        ConjuntoParcelas conjunto = documento({rectangulo()});
        conjunto.modoMezcla = true;
        conjunto.actual().inicioCargados = 4;

        prueba.pantalla.redibujar(conjunto, {});
        const Marco plano = RECTANGULO.en(prueba.pantalla);
        QImage imagen = foto(prueba.pantalla);
        QVERIFY(colorCerca(imagen, plano.pixel(25, 0), ROJO, 1));
        QVERIFY(colorCerca(imagen, plano.pixel(75, 0), ROJO, 1));
        QVERIFY(!colorCerca(imagen, plano.pixel(25, 50), ROJO, 2));
        QVERIFY(colorCerca(imagen, plano.pixel(0, 25), VERDE, 1));
        QVERIFY(colorCerca(imagen, plano.pixel(100, 25), VERDE, 1));
        // The red pen is wider than the green one.
        const int x = qRound(plano.pixel(25, 0).x());
        QVERIFY(contar(imagen, QRect(x, 200, 1, 100), ROJO) >= 5);
        QVERIFY(contar(imagen, QRect(x, 1, 1, 100), VERDE) <= 3);

        prueba.pantalla.redibujar(conjunto, {.dibujarTodo = true});
        imagen = foto(prueba.pantalla);
        QVERIFY(colorCerca(imagen, plano.pixel(25, 0), ROJO, 1));
        QVERIFY(colorCerca(imagen, plano.pixel(25, 50), VERDE, 1));
        QVERIFY(!colorCerca(imagen, plano.pixel(0, 25), VERDE, 3));
        QVERIFY(!colorCerca(imagen, plano.pixel(100, 25), VERDE, 3));
        QCOMPARE(contar(imagen, QRect(x, 200, 1, 100), ROJO), 3);

        conjunto.modoMezcla = false;
        prueba.pantalla.redibujar(conjunto, {});
        QCOMPARE(contar(foto(prueba.pantalla), DENTRO, ROJO), 0);
    }

    void dobleClicOcultaYMuestraLasEtiquetas() {
        Prueba prueba;
        const ConjuntoParcelas conjunto = documento({rectangulo()});
        prueba.pantalla.redibujar(conjunto, {});
        const Marco plano = RECTANGULO.en(prueba.pantalla);
        const QImage conEtiquetas = foto(prueba.pantalla);
        // The label of point 1 hangs right and below its dot.
        const QPoint noroeste = plano.pixel(0, 50).toPoint();
        const QRect etiqueta(noroeste + QPoint(4, 4), QSize(12, 14));
        QVERIFY(contar(conEtiquetas, etiqueta, NEGRO) > 10);

        const QPoint centro(200, 150);
        dobleClic(&prueba.pantalla, centro);
        QVERIFY(prueba.pantalla.numerosOcultos());
        QCOMPARE(prueba.pantalla.zoomDibujo(), 2.25f); // its two releases zoom too
        QTest::mouseClick(&prueba.pantalla, Qt::RightButton, {}, centro);
        const QImage sinEtiquetas = foto(prueba.pantalla);
        QCOMPARE(contar(sinEtiquetas, etiqueta, NEGRO), 0);
        QVERIFY(colorCerca(sinEtiquetas, noroeste, NEGRO, 1)); // dots stay

        dobleClic(&prueba.pantalla, centro);
        QVERIFY(!prueba.pantalla.numerosOcultos());
        QTest::mouseClick(&prueba.pantalla, Qt::RightButton, {}, centro);
        QCOMPARE(foto(prueba.pantalla), conEtiquetas);
    }

    void izquierdoAumentaDerechoRestaura() {
        Prueba prueba;
        const ConjuntoParcelas conjunto = documento({rectangulo()});
        prueba.pantalla.redibujar(conjunto, {});
        const Marco plano = RECTANGULO.en(prueba.pantalla);
        const QImage entera = foto(prueba.pantalla);
        QSignalSpy pistas(&prueba.pantalla, &PantallaDibujo::pista);
        QSignalSpy pulsaciones(&prueba.pantalla, &PantallaDibujo::pulsado);

        // A click on the south-east corner: the picture grows by 1.5 and that corner moves to
        // the click centre of the last redraw, (frame / 2r) units, which is now further in.
        const QPointF sudeste = plano.pixel(100, 0);
        QTest::mouseClick(&prueba.pantalla, Qt::LeftButton, {}, sudeste.toPoint());
        QCOMPARE(prueba.pantalla.zoomDibujo(), 1.5f);
        const QRectF zona = plano.zona;
        const double razon = plano.razon();
        const double anchoAumentado = 108 / 1.5;
        const double altoAumentado = 58 * razon / 1.5;
        const QPointF destino(zona.left() + 108 / (2 * razon) * zona.width() / anchoAumentado,
                              zona.top() +
                                  58 * razon / (2 * razon) * zona.height() / altoAumentado);
        const QImage aumentada = foto(prueba.pantalla);
        QVERIFY(colorCerca(aumentada, destino, NEGRO, 2));
        QVERIFY(!colorCerca(entera, destino, NEGRO, 3));
        // The south and east sides run from it, now 1.5 times longer per metre.
        QVERIFY(
            colorCerca(aumentada, destino - QPointF(20 * 1.5 * zona.width() / 108, 0), VERDE, 2));
        QVERIFY(colorCerca(aumentada, destino - QPointF(0, 20 * 1.5 * zona.height() / (58 * razon)),
                           VERDE, 2));
        QCOMPARE(pistas.size(), 1);
        QCOMPARE(pistas.at(0).at(0).toString(),
                 QStringLiteral("Clic izquierdo del ratón en un punto aumenta la imagen, clic "
                                "con el botón derecho restaura imagen"));

        QTest::mouseClick(&prueba.pantalla, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(prueba.pantalla.zoomDibujo(), 2.25f);
        QTest::mouseClick(&prueba.pantalla, Qt::RightButton, {}, QPoint(300, 30));
        QCOMPARE(prueba.pantalla.zoomDibujo(), 1.0f);
        QCOMPARE(foto(prueba.pantalla), entera);
        QCOMPARE(pistas.size(), 3);
        QCOMPARE(pistas.at(2).at(0).toString(),
                 QStringLiteral("Doble Clic izquierdo del ratón quita número de puntos. Nuevo "
                                "doble clic restaura número de puntos"));

        // The middle button only pans while zoomed, and says nothing.
        QTest::mouseClick(&prueba.pantalla, Qt::MiddleButton, {}, QPoint(300, 30));
        QCOMPARE(prueba.pantalla.zoomDibujo(), 1.0f);
        QCOMPARE(foto(prueba.pantalla), entera);
        QCOMPARE(pistas.size(), 3);
        QCOMPARE(pulsaciones.size(), 4);
    }

    void masDe300ParcelasNoSeDibujan() {
        Prueba prueba;
        ConjuntoParcelas conjunto = documento({rectangulo()});
        prueba.pantalla.redibujar(conjunto, {});
        const QImage antes = foto(prueba.pantalla);
        QSignalSpy avisos(&prueba.pantalla, &PantallaDibujo::aviso);

        conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(300));
        QCOMPARE(prueba.pantalla.redibujar(conjunto, {.dibujarTodo = true}),
                 ResultadoDibujo::DemasiadasParcelas);
        QCOMPARE(foto(prueba.pantalla), antes);
        QVERIFY(avisos.isEmpty());

        QTest::mouseClick(&prueba.pantalla, Qt::RightButton, {}, QPoint(200, 150));
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.at(0).at(0).toString(),
                 QString::fromUtf8(trazalia::MENSAJE_DEMASIADAS_PARCELAS));
        QCOMPARE(foto(prueba.pantalla), antes);
    }

    void limpiarDejaEnBlancoHastaElSiguienteDibujo() {
        Prueba prueba;
        const ConjuntoParcelas conjunto = documento({rectangulo()});
        prueba.pantalla.redibujar(conjunto, {});
        prueba.pantalla.limpiar();
        QCOMPARE(contar(foto(prueba.pantalla), DENTRO, FONDO), 400 * 300);
        prueba.pantalla.resize(ANCHO + 100, ALTO);
        QCOMPARE(contar(foto(prueba.pantalla), QRect(1, 1, 500, 300), FONDO), 500 * 300);
        prueba.pantalla.redibujar(conjunto, {});
        QVERIFY(contar(foto(prueba.pantalla), DENTRO, VERDE) > 0);
    }

    void alCambiarDeTamanoSeVuelveADibujar() {
        Prueba prueba;
        const ConjuntoParcelas conjunto = documento({rectangulo()});
        prueba.pantalla.redibujar(conjunto, {});
        const Marco antes = RECTANGULO.en(prueba.pantalla);
        prueba.pantalla.resize(ANCHO + 50, ALTO);
        const QImage ancha = foto(prueba.pantalla);
        QCOMPARE(ancha.size(), QSize(ANCHO + 50, ALTO));
        // Still 4 units of margin each side, of a frame 50 pixels wider: the north-east corner
        // moves right, and down as the frame's height follows the new ratio.
        const Marco plano = RECTANGULO.en(prueba.pantalla);
        QCOMPARE(plano.zona.width(), antes.zona.width() + 50);
        const QPointF noreste = plano.pixel(100, 50);
        QVERIFY(noreste.x() > antes.pixel(100, 50).x() + 45);
        QVERIFY(noreste.y() > antes.pixel(100, 50).y());
        QVERIFY(colorCerca(ancha, noreste, NEGRO, 1));
    }

    void unaCajaMuyAnchaNoCortaElPlano() {
        Prueba prueba;
        const ConjuntoParcelas conjunto = documento({rectangulo()});
        prueba.pantalla.resize(2 * ALTO + 2, ALTO);
        prueba.pantalla.redibujar(conjunto, {});
        // The height rule alone would frame fewer than the 108 units needed across: the frame
        // is widened to them, and its height is the plan's 58 units.
        const QImage imagen = foto(prueba.pantalla);
        const QRectF zona = prueba.pantalla.zonaPlano();
        QVERIFY(zona.width() / zona.height() > 108 / 58.0);
        const auto en = [&zona](double x, double y) {
            return QPointF(zona.left() + x * zona.width() / 108,
                           zona.top() + y * zona.height() / 58);
        };
        QVERIFY(colorCerca(imagen, en(4, 4), NEGRO, 1));
        QVERIFY(colorCerca(imagen, en(104, 54), NEGRO, 1));
    }

    // Wide labels on every side of the plan are drawn whole, clear of the frame.
    void etiquetasEnterasDentroDelMarco() {
        Prueba prueba;
        std::vector<Punto> puntos = rectangulo();
        for (std::size_t i = 0; i < puntos.size(); ++i)
            puntos[i].numero = "P-" + std::to_string(1000 + i);
        const ConjuntoParcelas conjunto = documento({puntos});
        prueba.pantalla.redibujar(conjunto, {});
        const QImage imagen = foto(prueba.pantalla);
        const QRectF zona = prueba.pantalla.zonaPlano();
        QVERIFY(zona.width() < 400 - 40); // the widest label's room on the right
        // Nothing black on the picture's outermost pixels.
        for (const QRect borde : {QRect(1, 1, 400, 1), QRect(1, 300, 400, 1), QRect(1, 1, 1, 300),
                                  QRect(400, 1, 1, 300)})
            QCOMPARE(contar(imagen, borde, NEGRO), 0);
        // The label of the south-east corner, the furthest right and down, is all there.
        QFont fuente(QStringLiteral("DejaVu Sans"));
        fuente.setBold(true);
        fuente.setPixelSize(qRound(12 * prueba.pantalla.logicalDpiY() / 72.0));
        const MascaraBits mascara = mascaraTexto(QStringLiteral("P-1003"), fuente);
        const QPoint sudeste = RECTANGULO.en(prueba.pantalla).pixel(100, 0).toPoint();
        const QRect etiqueta(sudeste + QPoint(mascara.izquierda, mascara.arriba),
                             QSize(mascara.ancho, mascara.alto));
        QVERIFY(DENTRO.contains(etiqueta));
        QVERIFY(contar(imagen, etiqueta, NEGRO) > 20);
    }

    // An island's last point on its first, or any two points at one spot: one label, "6·10",
    // not one over the other.
    void puntosEnUnLugarUnaSolaEtiqueta() {
        std::vector<Punto> repetido = rectangulo();
        repetido.push_back(punto("10", 0, 50)); // on point 1
        std::vector<Punto> unido = rectangulo();
        unido[0].numero = "1\u00B710";
        Prueba conRepetido;
        conRepetido.pantalla.redibujar(documento({repetido}), {});
        Prueba conUnido;
        conUnido.pantalla.redibujar(documento({unido}), {});
        QCOMPARE(foto(conRepetido.pantalla), foto(conUnido.pantalla));
    }

    // A point a few centimetres from another on this scale: its label would lie over the
    // other's and is left out, as if it had none; its dot stays.
    void unaEtiquetaEncimaDeOtraNoSePinta() {
        std::vector<Punto> cerca = rectangulo();
        cerca.insert(cerca.begin() + 1, punto("9", 0.3, 49.8));
        std::vector<Punto> sinEtiqueta = cerca;
        sinEtiqueta[1].numero.clear();
        Prueba conEtiqueta;
        conEtiqueta.pantalla.redibujar(documento({cerca}), {});
        Prueba sinEsa;
        sinEsa.pantalla.redibujar(documento({sinEtiqueta}), {});
        QCOMPARE(foto(conEtiqueta.pantalla), foto(sinEsa.pantalla));
    }

    // Points one after another within one pixel: the first of them with a label carries it,
    // and only it.
    void enUnPixelLaEtiquetaDelPrimeroQueLaTiene() {
        const auto conRacha = [](const char* a, const char* b, const char* c) {
            std::vector<Punto> puntos = rectangulo();
            puntos.insert(puntos.begin() + 3,
                          {punto(a, 100, 25), punto(b, 100.01, 25.01), punto(c, 100.02, 25)});
            return documento({puntos});
        };
        const ConjuntoParcelas racha = conRacha("", "7", "8");
        const ConjuntoParcelas soloUno = conRacha("", "7", "");
        const ConjuntoParcelas ninguno = conRacha("", "", "");
        Prueba conRachaEn;
        conRachaEn.pantalla.redibujar(racha, {});
        Prueba conUno;
        conUno.pantalla.redibujar(soloUno, {});
        Prueba sinNinguno;
        sinNinguno.pantalla.redibujar(ninguno, {});
        QCOMPARE(foto(conRachaEn.pantalla), foto(conUno.pantalla));
        QVERIFY(foto(conUno.pantalla) != foto(sinNinguno.pantalla));
    }

    void escalaYAumentoEnUnaEsquina() {
        Prueba prueba;
        const ConjuntoParcelas conjunto = documento({rectangulo()});
        QCOMPARE(prueba.pantalla.textoEscala(), QString());
        prueba.pantalla.redibujar(conjunto, {});
        const Marco plano = RECTANGULO.en(prueba.pantalla);
        const auto denominador = [&prueba](double metros, double pixeles) {
            return qRound64(metros / (pixeles / prueba.pantalla.logicalDpiX() * 0.0254));
        };
        const QLocale idioma;
        const QString horizontal = idioma.toString(denominador(108, plano.zona.width()));
        const QString vertical = idioma.toString(denominador(plano.alto(), plano.zona.height()));
        QCOMPARE(prueba.pantalla.textoEscala(),
                 QStringLiteral("H 1:%1 \u00B7 V 1:%2   \u00D71").arg(horizontal, vertical));
        // In the corner under the plan, below the room the labels may take.
        const QImage imagen = foto(prueba.pantalla);
        const QRect esquina(1, 300 - 10, 200, 10);
        QVERIFY(contar(imagen, esquina, FONDO) < 200 * 10 - 20);

        QTest::mouseClick(&prueba.pantalla, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseClick(&prueba.pantalla, Qt::LeftButton, {}, QPoint(200, 150));
        QVERIFY(prueba.pantalla.textoEscala().endsWith(QStringLiteral("   \u00D72,25")));
        const QString aumentada = idioma.toString(denominador(108 / 2.25, plano.zona.width()));
        QVERIFY2(prueba.pantalla.textoEscala().startsWith(QStringLiteral("H 1:") + aumentada),
                 qPrintable(prueba.pantalla.textoEscala()));
    }
};

QTEST_MAIN(DibujoTest)
#include "dibujo_test.moc"
