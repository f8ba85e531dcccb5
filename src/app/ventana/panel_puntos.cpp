// The point grid's clicks and the point buttons beside it, over the selection machine.
#include "ventana/panel_puntos.h"

#include "model/texto_recortado.h"
#include "plataforma/dialogos.h"
#include "rejilla/modelo_rejilla.h"

#include <QAbstractButton>
#include <QEvent>
#include <QTableView>
#include <QWidget>

using trazalia::BotonPunto;
using trazalia::PeticionDesplazamiento;
using trazalia::SeleccionPuntos;

namespace {

// Links a point button's object name to the selection machine's member it runs and to the history
// text that precedes the selected point's label.
struct BotonDeLaColumna {
    const char* nombre;
    void (SeleccionPuntos::*orden)();
    const char* accion; // for the history, followed by the selected point's label
};

// The count must match the entries. Each name is looked up under the window in conectar.
constexpr std::array<BotonDeLaColumna, 12> BOTONES = {{
    {"BotonSubir", &SeleccionPuntos::subir, "subir el punto"},
    {"BotonBajar", &SeleccionPuntos::bajar, "bajar el punto"},
    {"BotonInsertar", &SeleccionPuntos::insertar, "insertar un punto antes del"},
    {"BotonEditar", &SeleccionPuntos::editar, "editar el punto"},
    {"BotonEliminar", &SeleccionPuntos::eliminar, "eliminar el punto"},
    {"BotonSeleccion", &SeleccionPuntos::seleccion, "eliminar desde el punto"},
    {"BotonCortar", &SeleccionPuntos::cortar, "cortar desde el punto"},
    {"BotonCopiar", &SeleccionPuntos::copiar, "copiar el punto"},
    {"BotonPegar", &SeleccionPuntos::pegar, "pegar en el punto"},
    {"BotonInvertir", &SeleccionPuntos::invertir, "invertir desde el punto"},
    {"BotonBloque", &SeleccionPuntos::bloque, "elegir un bloque desde el punto"},
    {"BotonRenumerar", &SeleccionPuntos::renumerar, "renumerar desde el punto"},
}};

// Shown as the grid's tool tip while a block is held.
const QString AYUDA_BLOQUE = QStringLiteral(
    " Haz clic en cortar para eliminar selección para a continuación pegar bloque en otra "
    "parte");

} // namespace

// The selection machine works on this panel's estado_ and is given the panel itself. The panel's
// methods below act on the grid and the buttons.
PanelPuntos::PanelPuntos(QWidget& ventana, QTableView* vista, trazalia::ConjuntoParcelas& conjunto,
                         Dialogos& dialogos, const EstadoVentana& estadoVentana)
    : QObject(nullptr)
    , conjunto_(conjunto)
    , vista_(vista)
    , dialogos_(dialogos)
    , estadoVentana_(estadoVentana)
    , rejilla_(vista)
    , seleccion_(conjunto, estado_, *this) {
    conectar(ventana);
}

void PanelPuntos::conectar(QWidget& ventana) {
    for (const BotonDeLaColumna& b : BOTONES) {
        auto* boton = ventana.findChild<QAbstractButton*>(QString::fromLatin1(b.nombre));
        // Debug builds stop here on a button missing from the window.
        Q_ASSERT_X(boton, "PanelPuntos", b.nombre);
        connect(boton, &QAbstractButton::clicked, this, [this, b] {
            // The description is built at click time, so it names the point selected when the
            // button is pressed; the member pointer is captured by value for the deferred call.
            ejecutar(std::string(b.accion) + " " + etiqueta(estado_.filaSeleccionada),
                     [this, orden = b.orden] { (seleccion_.*orden)(); });
        });
    }
    connect(vista_, &QTableView::clicked, this, [this](const QModelIndex& indice) {
        // With every parcel drawn the grid is empty: there is nothing to pick.
        if (estadoVentana_.dibujarTodo)
            return;
        // The view's model rows are data rows shifted by one, so +1 gives the grid row, and
        // posicionDeFila removes the recinto caption offset. For example, with recintos, clicking
        // the "RECINTO Nº 1" caption at model row 0 gives row 1 and position 0.
        const int posicion = rejilla_.posicionDeFila(indice.row() + 1);
        ejecutar(descripcionClic(posicion), [this, posicion] { seleccion_.clic(posicion); });
    });
    // Mouse tracking makes the viewport receive MouseMove events without a button held, which
    // eventFilter needs.
    vista_->viewport()->setMouseTracking(true);
    vista_->viewport()->installEventFilter(this);
}

// While a block is held, the grid says how to move it.
bool PanelPuntos::eventFilter(QObject* objeto, QEvent* evento) {
    // Only moves over the grid's viewport while a block is held set the tool tip; the event is
    // never consumed.
    if (evento->type() == QEvent::MouseMove && objeto == vista_->viewport() &&
        estado_.tamanoBloque() > 0)
        rejilla_.modelo().ponerAyuda(AYUDA_BLOQUE);
    return QObject::eventFilter(objeto, evento);
}

void PanelPuntos::ejecutar(const std::string& descripcion, const std::function<void()>& orden) {
    // A step hook, when set, receives the description together with the order and is responsible
    // for running it; without one, the order runs directly.
    if (enPaso_)
        enPaso_(descripcion, orden);
    else
        orden();
}

// The point's label as the grid shows it; after the last point, the end of the list.
std::string PanelPuntos::etiqueta(int posicion) const {
    const std::vector<trazalia::Punto>& puntos = conjunto_.actual().puntos;
    // Positions are 1-based, so 0, negatives and anything past the last point read "final".
    if (posicion < 1 || posicion > static_cast<int>(puntos.size()))
        return "final";
    return trazalia::sinBlancosDelante(puntos[static_cast<std::size_t>(posicion - 1)].numero);
}

// The click that ends a range deletes or reverses it; one after a cut or a copy pastes.
std::string PanelPuntos::descripcionClic(int posicion) const {
    // The range runs from the stored start to the clicked position; every phase other than the two
    // range phases is described as a paste.
    const std::string tramo = etiqueta(estado_.inicio) + " a " + etiqueta(posicion);
    switch (estado_.fase) {
    case trazalia::FaseSeleccion::RangoPendiente:
        return "eliminar los puntos " + tramo;
    case trazalia::FaseSeleccion::InversionPendiente:
        return "invertir los puntos " + tramo;
    default:
        return "pegar en el punto " + etiqueta(posicion);
    }
}

void PanelPuntos::quitarSeleccion() {
    // With nothing selected, nothing changes and no signal is emitted.
    if (estado_.filaSeleccionada <= 0)
        return;
    rejilla_.quitarSeleccion(estado_);
    apagarBotonesFila();
    habilitar(BotonPunto::Bloque, false);
}

void PanelPuntos::apagarBotonesFila() {
    // The row buttons are cleared together, then a single botonesCambiados is emitted.
    for (BotonPunto boton : trazalia::BOTONES_FILA)
        botones_[static_cast<std::size_t>(boton)] = false;
    emit botonesCambiados();
}

void PanelPuntos::habilitar(BotonPunto boton, bool habilitado) {
    // Each call emits botonesCambiados, so quitarSeleccion signals twice.
    botones_[static_cast<std::size_t>(boton)] = habilitado;
    emit botonesCambiados();
}

void PanelPuntos::marcarFila(int posicion, bool marcada) {
    rejilla_.marcarFila(posicion, marcada);
}

void PanelPuntos::ponerFilaActual(int posicion) {
    // The machine speaks in positions, so the position is converted to its grid row first.
    rejilla_.ponerFilaActual(rejilla_.filaDePosicion(posicion));
}

void PanelPuntos::ponerFilas(int filas) {
    rejilla_.ponerFilas(filas);
}

void PanelPuntos::rellenarRejilla(int posicion) {
    // The request is set before the refresh so the listing's desplazar uses it; the page rule is
    // applied after the rows exist.
    pedirDesplazamiento(posicion);
    emit mostrar(Refresco::Rejilla | Refresco::Puntos);
    rejilla_.reglaPagina(posicion);
}

void PanelPuntos::refrescoCompleto(int posicion) {
    rellenarRejilla(posicion);
    // The area and the drawing are redrawn only after the grid has been refreshed.
    emit mostrar(Refresco::Superficie | Refresco::Dibujo);
}

// After moving a point down the page follows it, keeping it near the bottom of the view.
void PanelPuntos::refrescoBajada(int posicion) {
    pedirDesplazamiento(posicion);
    emit mostrar(Refresco::Rejilla | Refresco::Puntos);
    // The position is used as the top row minus 20, e.g. position 30 puts row 10 at the top so
    // that the point sits 20 rows down; up to 20 the view is left where the listing put it.
    if (posicion > 20)
        rejilla_.ponerFilaSuperior(posicion - 20);
    emit mostrar(Refresco::Superficie | Refresco::Dibujo);
}

// A command near the top of the list shows the top; further down, the page rule places it.
void PanelPuntos::pedirDesplazamiento(int posicion) {
    // The threshold is the page rule's first page (PRIMERA_PAGINA): position 22 asks for the top,
    // while 23 asks for nothing and reglaPagina then puts row 23 − 23 % 23 = 23 at the top.
    estado_.peticionDesplazamiento =
        posicion > 22 ? PeticionDesplazamiento::Nada : PeticionDesplazamiento::Arriba;
}

void PanelPuntos::mensaje(const std::string& texto) {
    // This and preguntar let the selection machine talk to the user in std::string through the
    // platform's dialogs.
    dialogos_.mensaje(QString::fromStdString(texto));
}

std::string PanelPuntos::preguntar(const std::string& texto, const std::string& titulo,
                                   const std::string& valorInicial) {
    return dialogos_
        .entrada(QString::fromStdString(texto), QString::fromStdString(titulo),
                 QString::fromStdString(valorInicial))
        .toStdString();
}
