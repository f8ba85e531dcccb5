// The point grid's clicks and the point buttons beside it, over the selection machine.
#include "ventana/panel_puntos.h"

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

struct BotonDeLaColumna {
    const char* nombre;
    void (SeleccionPuntos::*orden)();
};

constexpr std::array<BotonDeLaColumna, 12> BOTONES = {{
    {"BotonSubir", &SeleccionPuntos::subir},
    {"BotonBajar", &SeleccionPuntos::bajar},
    {"BotonInsertar", &SeleccionPuntos::insertar},
    {"BotonEditar", &SeleccionPuntos::editar},
    {"BotonEliminar", &SeleccionPuntos::eliminar},
    {"BotonSeleccion", &SeleccionPuntos::seleccion},
    {"BotonCortar", &SeleccionPuntos::cortar},
    {"BotonCopiar", &SeleccionPuntos::copiar},
    {"BotonPegar", &SeleccionPuntos::pegar},
    {"BotonInvertir", &SeleccionPuntos::invertir},
    {"BotonBloque", &SeleccionPuntos::bloque},
    {"BotonRenumerar", &SeleccionPuntos::renumerar},
}};

const QString AYUDA_BLOQUE = QStringLiteral(
    " Haz clic en cortar para eliminar selección para a continuación pegar bloque en otra "
    "parte");

} // namespace

PanelPuntos::PanelPuntos(QWidget& ventana, QTableView* vista, trazalia::ConjuntoParcelas& conjunto,
                         Dialogos& dialogos, const EstadoVentana& estadoVentana)
    : QObject(nullptr)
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
        Q_ASSERT_X(boton, "PanelPuntos", b.nombre);
        connect(boton, &QAbstractButton::clicked, this,
                [this, orden = b.orden] { (seleccion_.*orden)(); });
    }
    connect(vista_, &QTableView::clicked, this, [this](const QModelIndex& indice) {
        // With every parcel drawn the grid is empty: there is nothing to pick.
        if (!estadoVentana_.dibujarTodo)
            seleccion_.clic(rejilla_.posicionDeFila(indice.row() + 1));
    });
    vista_->viewport()->setMouseTracking(true);
    vista_->viewport()->installEventFilter(this);
}

// While a block is held, the grid says how to move it.
bool PanelPuntos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove && objeto == vista_->viewport() &&
        estado_.tamanoBloque() > 0)
        rejilla_.modelo().ponerAyuda(AYUDA_BLOQUE);
    return QObject::eventFilter(objeto, evento);
}

void PanelPuntos::quitarSeleccion() {
    if (estado_.filaSeleccionada <= 0)
        return;
    rejilla_.quitarSeleccion(estado_);
    apagarBotonesFila();
    habilitar(BotonPunto::Bloque, false);
}

void PanelPuntos::apagarBotonesFila() {
    for (BotonPunto boton : trazalia::BOTONES_FILA)
        botones_[static_cast<std::size_t>(boton)] = false;
    emit botonesCambiados();
}

void PanelPuntos::habilitar(BotonPunto boton, bool habilitado) {
    botones_[static_cast<std::size_t>(boton)] = habilitado;
    emit botonesCambiados();
}

void PanelPuntos::marcarFila(int posicion, bool marcada) {
    rejilla_.marcarFila(posicion, marcada);
}

void PanelPuntos::ponerFilaActual(int posicion) {
    rejilla_.ponerFilaActual(rejilla_.filaDePosicion(posicion));
}

void PanelPuntos::ponerFilas(int filas) {
    rejilla_.ponerFilas(filas);
}

void PanelPuntos::rellenarRejilla(int posicion) {
    pedirDesplazamiento(posicion);
    emit mostrar(Refresco::Rejilla | Refresco::Puntos);
    rejilla_.reglaPagina(posicion);
}

void PanelPuntos::refrescoCompleto(int posicion) {
    rellenarRejilla(posicion);
    emit mostrar(Refresco::Superficie | Refresco::Dibujo);
}

// After moving a point down the page follows it, keeping it near the bottom of the view.
void PanelPuntos::refrescoBajada(int posicion) {
    pedirDesplazamiento(posicion);
    emit mostrar(Refresco::Rejilla | Refresco::Puntos);
    if (posicion > 20)
        rejilla_.ponerFilaSuperior(posicion - 20);
    emit mostrar(Refresco::Superficie | Refresco::Dibujo);
}

// A command near the top of the list shows the top; further down, the page rule places it.
void PanelPuntos::pedirDesplazamiento(int posicion) {
    estado_.peticionDesplazamiento =
        posicion > 22 ? PeticionDesplazamiento::Nada : PeticionDesplazamiento::Arriba;
}

void PanelPuntos::mensaje(const std::string& texto) {
    dialogos_.mensaje(QString::fromStdString(texto));
}

std::string PanelPuntos::preguntar(const std::string& texto, const std::string& titulo,
                                   const std::string& valorInicial) {
    return dialogos_
        .entrada(QString::fromStdString(texto), QString::fromStdString(titulo),
                 QString::fromStdString(valorInicial))
        .toStdString();
}
