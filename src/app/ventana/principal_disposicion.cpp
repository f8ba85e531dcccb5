/*
 * Places the window's controls from a fixed design table in twips and re-fits them to the window
 * size. colocarDisenio sets each named control to its design rectangle, sizes the window to the
 * design and then runs aplicarDisposicion. That method, which also runs on every resize, reads the
 * current rectangles back in twips. It keeps the right-hand controls a fixed distance from the
 * right edge, stretches the drawing and the grid, and moves the controls below the grid along with
 * it. Every lookup goes through porNombre, so the controls must already exist.
 */
#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "ventana/twips.h"

#include <QTableView>

namespace {

// The window size, in twips, that colocarDisenio sets before any resize by the user.
constexpr int ANCHO_DISENIO = 15045;
constexpr int ALTO_DISENIO = 10425;
// The undo and redo buttons at the right end of the row of "Comprobar", 40 twips apart.
constexpr int ANCHO_HISTORIAL = 400;
// Room left at the end of the second row for the undo and redo buttons: 2 × (400 + 40) = 880
// twips.
constexpr int HUECO_FIN_SEGUNDA_FILA = 2 * (ANCHO_HISTORIAL + 40);
// Each entry gives name, left, top, width and height in twips. Later resizes change only the
// positions or sizes that aplicarDisposicion sets. The widths of moved buttons stay as given here.
constexpr LugarTwips LUGARES[] = {
    // top band: the mode and decimals on the left; the name, system and import in the middle;
    // the parcel list and its commands, the project file and the GML on the right
    {"Titulo", 1500, 120, 12000, 300},
    {"MarcoModo", 360, 1080, 2700, 330},
    {"BotonEdificio", 360, 1500, 2100, 420},
    {"MarcoDecimales", 240, 2040, 3000, 330},
    {"MarcoNombre", 4340, 420, 3600, 330},
    {"EtiquetaRefCatastral", 3120, 855, 2540, 285},
    {"TextRefCatastral", 5720, 825, 2250, 330},
    {"Copy", 8000, 810, 360, 360},
    {"EtiquetaReferencia", 3600, 1245, 2480, 285},
    {"ComboReferencia", 6140, 1215, 2160, 330},
    {"EtiquetaFichero", 3360, 1650, 1280, 285},
    {"ComboFichero", 4700, 1620, 1440, 330},
    {"EtiquetaSeparadores", 3360, 2100, 1280, 285},
    {"ComboSeparadores", 4700, 2070, 1440, 330},
    {"Abrir", 6260, 1680, 1800, 420},
    {"AbrirIsla", 6260, 2160, 1500, 420},
    {"EliminarIslas", 7775, 2160, 330, 420},
    {"VerIslas", 8120, 2160, 330, 420},
    {"Label5", 8525, 570, 1800, 255},
    {"ComboParcelas", 8525, 840, 1800, 330},
    {"EliminarParcela", 8525, 1230, 1800, 360},
    {"BotonFusionar", 8525, 1620, 1800, 360},
    {"BotonAgregar", 8525, 2010, 1800, 360},
    {"Check", 10445, 960, 1500, 300},
    {"CargarRga", 10445, 1320, 1440, 600},
    {"BotonGrabarRGA", 10445, 2040, 1440, 600},
    {"BotonAyuda", 12015, 600, 400, 330},
    {"BotonSalir", 12495, 600, 1950, 330},
    {"Guardar", 12045, 1320, 2400, 600},
    {"GuardarI", 12045, 2040, 2400, 600},
    {"Comprobar", 12165, 945, 1400, 345},
    {"BotonDeshacer", 13605, 945, ANCHO_HISTORIAL, 345},
    {"BotonRehacer", 14045, 945, ANCHO_HISTORIAL, 345},
    // points
    {"Label15", 300, 2400, 3645, 285},
    {"GridPuntos", 300, 2700, 3645, 6900},
    {"BotonSubir", 4020, 2700, 345, 345},
    {"BotonBajar", 4020, 3060, 345, 345},
    {"BotonInsertar", 4020, 3480, 345, 345},
    {"BotonEditar", 4020, 3840, 345, 345},
    {"BotonEliminar", 4020, 4260, 345, 345},
    {"BotonSeleccion", 4020, 4620, 345, 345},
    {"BotonBloque", 4020, 5040, 345, 345},
    {"BotonCortar", 4020, 5400, 345, 345},
    {"BotonCopiar", 4020, 5760, 345, 345},
    {"BotonPegar", 4020, 6120, 345, 345},
    {"BotonInvertir", 4020, 6540, 345, 345},
    {"BotonRenumerar", 4020, 6960, 345, 345},
    {"Interseccion", 4020, 7380, 345, 345},
    {"BotonCargar", 4020, 7800, 345, 345},
    {"BotonImprimir", 3985, 8220, 405, 405},
    {"Exportar", 3985, 8640, 405, 405},
    {"BotonDxf", 3985, 9060, 405, 405},
    {"BotonGuardar", 3985, 9480, 405, 405},
    {"BotonSuperficie", 3985, 9900, 405, 405},
    {"Label1", 1380, 9660, 2535, 250},
    {"MarcoVista", 300, 9700, 1050, 600},
    {"MarcoRedondeo", 1500, 10020, 2400, 330},
    // drawing
    {"PantallaDibujo", 4500, 2700, 10260, 7455},
    {"Label6", 4500, 10140, 10215, 430},
};

} // namespace

int Principal::px(int twips) const {
    return pixelesDeTwips(*this, twips);
}

int Principal::twips(int pixeles) const {
    return twipsDePixeles(*this, pixeles);
}

// Widths and heights below zero become zero. This happens when the window is smaller than the
// fixed margins, for example when W − left − 600 < 0.
void Principal::colocar(QWidget* control, int izquierda, int arriba, int ancho, int alto) {
    control->setGeometry(px(izquierda), px(arriba), px(std::max(ancho, 0)), px(std::max(alto, 0)));
}

// After the resize, aplicarDisposicion fits the design to the size just set.
void Principal::colocarDisenio() {
    for (const LugarTwips& lugar : LUGARES)
        colocar(porNombre(lugar.nombre), lugar.izquierda, lugar.arriba, lugar.ancho, lugar.alto);
    resize(px(ANCHO_DISENIO), px(ALTO_DISENIO));
    aplicarDisposicion();
}

// The design's window size is the working area here: the desktop draws its own border and
// caption outside it.
void Principal::aplicarDisposicion() {
    // A minimized window is left as it is: nothing is moved or redrawn.
    if (isMinimized())
        return;
    // W and H are the present working area in twips. The control rectangles read through t come
    // from the geometry of the last placement.
    const int W = twips(width());
    const int H = twips(height());
    const auto t = [this](const char* nombre) { return twipsDe(porNombre(nombre)); };

    const QRect salir = t("BotonSalir");
    // At the design width W = 15045, Salir goes to 15045 − 1950 − 600 = 12495 and Ayuda to 15045 −
    // 1950 − 400 − 680 = 12015, the values in the table.
    moverIzquierda("BotonSalir", W - salir.width() - 600);
    moverIzquierda("BotonAyuda", W - salir.width() - t("BotonAyuda").width() - 680);
    const int anchoGuardar = t("Guardar").width();
    // With W = 15045 and width 2400, both GML buttons go to 12045. The width of "Guardar" is read
    // first, so the RGA buttons can keep a fixed gap to its left.
    for (const char* nombre : {"Guardar", "GuardarI"})
        moverIzquierda(nombre, W - t(nombre).width() - 600);
    // At W = 15045 this gives Comprobar 15045 − 1400 − 600 − 880 = 12165, Deshacer 15045 − 600 −
    // 880 + 40 = 13605, and Rehacer 15045 − 600 − 400 = 14045.
    moverIzquierda("Comprobar", W - t("Comprobar").width() - 600 - HUECO_FIN_SEGUNDA_FILA);
    moverIzquierda("BotonDeshacer", W - 600 - HUECO_FIN_SEGUNDA_FILA + 40);
    moverIzquierda("BotonRehacer", W - 600 - ANCHO_HISTORIAL);
    // At W = 15045: 15045 − 1440 − 2400 − 760 = 10445 for both RGA buttons.
    for (const char* nombre : {"BotonGrabarRGA", "CargarRga"})
        moverIzquierda(nombre, W - t(nombre).width() - anchoGuardar - 760);

    // The drawing keeps its top-left corner and fills to 600 twips from the right and 1000 from
    // the bottom. At the design size it is 15045 − 4500 − 600 = 9945 wide.
    const QRect dibujo = t("PantallaDibujo");
    colocar(c_.dibujo, dibujo.left(), dibujo.top(), W - dibujo.left() - 600,
            H - dibujo.top() - 1000);
    const QRect rejilla = t("GridPuntos");
    // At H = 10425 the grid is 10425 − 2700 − 1340 = 6385 high, so its foot is at 9085. Label1,
    // MarcoVista and MarcoRedondeo then go to 9165, 9145 and 9425.
    const int altoRejilla = H - rejilla.top() - 1340;
    colocar(c_.rejilla, rejilla.left(), rejilla.top(), rejilla.width(), altoRejilla);
    const int pieRejilla = rejilla.top() + altoRejilla;
    moverArriba("Label1", pieRejilla + 80);
    moverArriba("MarcoVista", pieRejilla + 60);
    moverArriba("MarcoRedondeo", pieRejilla + 340);
    // The title is centred: (15045 − 12000) / 2 = 1522 at the design width.
    moverIzquierda("Titulo", (W - t("Titulo").width()) / 2);
    // The status label sits at the drawing's bottom edge, H − 1000, or at the drawing's top when
    // the window is too short.
    moverArriba("Label6", dibujo.top() + std::max(H - dibujo.top() - 1000, 0));
    // The drawing is redrawn, since the size of its area may have changed.
    mostrarDocumento(Refresco::Dibujo);
}

QRect Principal::twipsDe(const QWidget* control) const {
    const QRect g = control->geometry();
    return {twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height())};
}

void Principal::moverIzquierda(const char* nombre, int izquierda) {
    QWidget* c = porNombre(nombre);
    c->move(px(izquierda), c->y());
}

void Principal::moverArriba(const char* nombre, int arriba) {
    QWidget* c = porNombre(nombre);
    c->move(c->x(), px(arriba));
}

void Principal::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    aplicarDisposicion();
}
