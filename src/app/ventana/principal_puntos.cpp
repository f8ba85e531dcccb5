// The point grid's clicks and the point buttons beside it, over the selection machine.
#include "ventana/principal.h"

#include "rejilla/modelo_rejilla.h"
#include "rejilla/rejilla_puntos.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QTableView>

#include <array>

using trazalia::BotonPunto;
using trazalia::PeticionDesplazamiento;
using trazalia::SeleccionPuntos;

namespace {

// Each entry ties a point button to its widget's object name and to the `SeleccionPuntos` member
// its click runs.
struct BotonDeLaColumna {
    BotonPunto boton;
    const char* nombre;
    void (SeleccionPuntos::*orden)();
};

// This one table drives both the click wiring in `conectarPuntos` and the name lookup in
// `nombreBoton`. A button absent from it reaches `Q_UNREACHABLE` when its name is sought.
constexpr std::array<BotonDeLaColumna, 12> BOTONES = {{
    {BotonPunto::Subir, "BotonSubir", &SeleccionPuntos::subir},
    {BotonPunto::Bajar, "BotonBajar", &SeleccionPuntos::bajar},
    {BotonPunto::Insertar, "BotonInsertar", &SeleccionPuntos::insertar},
    {BotonPunto::Editar, "BotonEditar", &SeleccionPuntos::editar},
    {BotonPunto::Eliminar, "BotonEliminar", &SeleccionPuntos::eliminar},
    {BotonPunto::Seleccion, "BotonSeleccion", &SeleccionPuntos::seleccion},
    {BotonPunto::Cortar, "BotonCortar", &SeleccionPuntos::cortar},
    {BotonPunto::Copiar, "BotonCopiar", &SeleccionPuntos::copiar},
    {BotonPunto::Pegar, "BotonPegar", &SeleccionPuntos::pegar},
    {BotonPunto::Invertir, "BotonInvertir", &SeleccionPuntos::invertir},
    {BotonPunto::Bloque, "BotonBloque", &SeleccionPuntos::bloque},
    {BotonPunto::Renumerar, "BotonRenumerar", &SeleccionPuntos::renumerar},
}};

// Linear search over the twelve entries; the first match wins.
const char* nombreBoton(BotonPunto boton) {
    for (const BotonDeLaColumna& b : BOTONES)
        if (b.boton == boton)
            return b.nombre;
    Q_UNREACHABLE();
}

const QString AYUDA_BLOQUE = QStringLiteral(
    " Haz clic en cortar para eliminar selección para a continuación pegar bloque en otra "
    "parte");

} // namespace

// The widgets come in the order of `trazalia::BOTONES_FILA`, each found by its object name.
QList<QWidget*> Principal::botonesFila() const {
    QList<QWidget*> grupo;
    for (BotonPunto boton : trazalia::BOTONES_FILA)
        grupo.append(control<QWidget>(nombreBoton(boton)));
    return grupo;
}

void Principal::conectarPuntos() {
    // The member pointer is captured by value, so each click calls that member on `seleccion_`.
    for (const BotonDeLaColumna& b : BOTONES) {
        connect(control<QAbstractButton>(b.nombre), &QAbstractButton::clicked, this,
                [this, orden = b.orden] { (seleccion_.*orden)(); });
    }
    auto* rejilla = control<QTableView>("GridPuntos");
    // The view's zero-based row is passed on as a one-based row.
    connect(rejilla, &QTableView::clicked, this, [this](const QModelIndex& indice) {
        // With every parcel drawn the grid is empty: there is nothing to pick.
        if (!control<QCheckBox>("Check")->isChecked())
            seleccion_.clic(rejilla_->posicionDeFila(indice.row() + 1));
    });
    // Mouse tracking lets moves over the grid arrive with no button pressed; the filter routes
    // them through this window.
    rejilla->viewport()->setMouseTracking(true);
    rejilla->viewport()->installEventFilter(this);
}

// While a block is held, the grid says how to move it.
void Principal::moverSobreRejilla() {
    // Only a held block of at least one point puts the help text on the grid.
    if (estado_.tamanoBloque() > 0)
        rejilla_->modelo().ponerAyuda(AYUDA_BLOQUE);
}

void Principal::habilitar(BotonPunto boton, bool habilitado) {
    control<QWidget>(nombreBoton(boton))->setEnabled(habilitado);
}

void Principal::marcarFila(int posicion, bool marcada) {
    rejilla_->marcarFila(posicion, marcada);
}

void Principal::ponerFilaActual(int posicion) {
    // The list position is converted to its grid row before it is made current.
    rejilla_->ponerFilaActual(rejilla_->filaDePosicion(posicion));
}

void Principal::ponerFilas(int filas) {
    rejilla_->ponerFilas(filas);
}

// The scroll request is set before the grid is rebuilt, and the page rule is applied after the
// rows are filled.
void Principal::rellenarRejilla(int posicion) {
    pedirDesplazamiento(posicion);
    prepararRejilla();
    llenarRejilla();
    rejilla_->reglaPagina(posicion);
}

// Adds the area and the drawing to the grid refresh.
void Principal::refrescoCompleto(int posicion) {
    rellenarRejilla(posicion);
    calcularSuperficie();
    redibujar();
}

// After moving a point down the page follows it, keeping it near the bottom of the view.
void Principal::refrescoBajada(int posicion) {
    pedirDesplazamiento(posicion);
    prepararRejilla();
    llenarRejilla();
    // For example, position 35 puts row 15 on top; at 20 or below the top row is left alone.
    if (posicion > 20)
        rejilla_->ponerFilaSuperior(posicion - 20);
    calcularSuperficie();
    redibujar();
}

// A command near the top of the list shows the top; further down, the page rule places it.
void Principal::pedirDesplazamiento(int posicion) {
    // For example, position 10 asks for the top, while position 30 asks for nothing and leaves
    // placement to `reglaPagina`.
    estado_.peticionDesplazamiento =
        posicion > 22 ? PeticionDesplazamiento::Nada : PeticionDesplazamiento::Arriba;
}

void Principal::mensaje(const std::string& texto) {
    plataforma_.dialogos.mensaje(QString::fromStdString(texto));
}

// Whatever the input dialog returns comes back as a UTF-8 `std::string`, with no checking here.
std::string Principal::preguntar(const std::string& texto, const std::string& titulo,
                                 const std::string& valorInicial) {
    return plataforma_.dialogos
        .entrada(QString::fromStdString(texto), QString::fromStdString(titulo),
                 QString::fromStdString(valorInicial))
        .toStdString();
}
