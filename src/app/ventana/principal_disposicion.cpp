#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "ventana/twips.h"

#include <QTableView>

namespace {

constexpr int ANCHO_DISENIO = 15045;
constexpr int ALTO_DISENIO = 10425;
constexpr LugarTwips LUGARES[] = {
    // top band
    {"Titulo", 1500, 120, 12000, 360},
    {"MarcoModo", 360, 1080, 2700, 330},
    {"BotonEdificio", 360, 1500, 2100, 420},
    {"BotonDeshacer", 2580, 1500, 420, 420},
    {"BotonRehacer", 3060, 1500, 420, 420},
    {"MarcoDecimales", 240, 2040, 3000, 330},
    {"MarcoNombre", 4740, 420, 3600, 330},
    {"EtiquetaRefCatastral", 3000, 855, 2940, 285},
    {"TextRefCatastral", 6000, 825, 2370, 330},
    {"Copy", 8400, 810, 360, 360},
    {"EtiquetaReferencia", 3600, 1245, 2880, 285},
    {"ComboReferencia", 6540, 1215, 2160, 330},
    {"EtiquetaFichero", 3600, 1710, 1440, 285},
    {"ComboFichero", 5100, 1680, 1560, 330},
    {"EtiquetaSeparadores", 3600, 2220, 1440, 285},
    {"ComboSeparadores", 5100, 2190, 1560, 330},
    {"Abrir", 6780, 1680, 1800, 420},
    {"AbrirIsla", 6780, 2160, 1410, 420},
    {"EliminarIslas", 8205, 2160, 330, 420},
    {"VerIslas", 8550, 2160, 330, 420},
    {"Label5", 8880, 570, 2100, 255},
    {"ComboParcelas", 8880, 840, 1665, 330},
    {"EliminarParcela", 8895, 1230, 1650, 360},
    {"BotonFusionar", 8895, 1620, 1650, 360},
    {"BotonAgregar", 8895, 2010, 1650, 360},
    {"Check", 10785, 960, 1500, 300},
    {"CargarRga", 10585, 1320, 1300, 600},
    {"BotonGrabarRGA", 10585, 2040, 1300, 600},
    {"BotonAyuda", 12265, 600, 400, 330},
    {"BotonSalir", 12745, 600, 1700, 330},
    {"Guardar", 12045, 1320, 2400, 600},
    {"GuardarI", 12045, 2040, 2400, 600},
    {"Comprobar", 12365, 945, 2080, 345},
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
    {"Label1", 1320, 9660, 2595, 315},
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

void Principal::colocar(QWidget* control, int izquierda, int arriba, int ancho, int alto) {
    control->setGeometry(px(izquierda), px(arriba), px(std::max(ancho, 0)), px(std::max(alto, 0)));
}

void Principal::colocarDisenio() {
    for (const LugarTwips& lugar : LUGARES)
        colocar(porNombre(lugar.nombre), lugar.izquierda, lugar.arriba, lugar.ancho, lugar.alto);
    resize(px(ANCHO_DISENIO), px(ALTO_DISENIO));
    aplicarDisposicion();
}

// The design's window size is the working area here: the desktop draws its own border and
// caption outside it.
void Principal::aplicarDisposicion() {
    if (isMinimized())
        return;
    const int W = twips(width());
    const int H = twips(height());
    const auto t = [this](const char* nombre) { return twipsDe(porNombre(nombre)); };

    const QRect salir = t("BotonSalir");
    moverIzquierda("BotonSalir", W - salir.width() - 600);
    moverIzquierda("BotonAyuda", W - salir.width() - t("BotonAyuda").width() - 680);
    const int anchoGuardar = t("Guardar").width();
    for (const char* nombre : {"Guardar", "GuardarI", "Comprobar"})
        moverIzquierda(nombre, W - t(nombre).width() - 600);
    for (const char* nombre : {"BotonGrabarRGA", "CargarRga"})
        moverIzquierda(nombre, W - t(nombre).width() - anchoGuardar - 760);

    const QRect dibujo = t("PantallaDibujo");
    colocar(c_.dibujo, dibujo.left(), dibujo.top(), W - dibujo.left() - 600,
            H - dibujo.top() - 1000);
    const QRect rejilla = t("GridPuntos");
    const int altoRejilla = H - rejilla.top() - 1340;
    colocar(c_.rejilla, rejilla.left(), rejilla.top(), rejilla.width(), altoRejilla);
    const int pieRejilla = rejilla.top() + altoRejilla;
    moverArriba("Label1", pieRejilla + 100);
    moverArriba("MarcoVista", pieRejilla + 60);
    moverArriba("MarcoRedondeo", pieRejilla + 340);
    moverIzquierda("Titulo", (W - t("Titulo").width()) / 2);
    moverArriba("Label6", dibujo.top() + std::max(H - dibujo.top() - 1000, 0));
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
