// The point grid's clicks and the point buttons beside it, over the selection machine.
#include "ventana/principal.h"

#include "rejilla/modelo_rejilla.h"
#include "rejilla/rejilla_puntos.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QTableView>

#include <array>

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

void Principal::conectarPuntos() {
    for (const BotonDeLaColumna& b : BOTONES) {
        connect(qobject_cast<QAbstractButton*>(porNombre(b.nombre)), &QAbstractButton::clicked,
                this, [this, orden = b.orden] { (seleccion_.*orden)(); });
    }
    QTableView* rejilla = c_.rejilla;
    connect(rejilla, &QTableView::clicked, this, [this](const QModelIndex& indice) {
        // With every parcel drawn the grid is empty: there is nothing to pick.
        if (!estado_.dibujarTodo)
            seleccion_.clic(rejilla_->posicionDeFila(indice.row() + 1));
    });
    rejilla->viewport()->setMouseTracking(true);
    rejilla->viewport()->installEventFilter(this);
}

// While a block is held, the grid says how to move it.
void Principal::moverSobreRejilla() {
    if (estadoSeleccion_.tamanoBloque > 0)
        rejilla_->modelo().ponerAyuda(AYUDA_BLOQUE);
}

void Principal::habilitar(BotonPunto boton, bool habilitado) {
    estado_.comandos.botonesPunto[static_cast<std::size_t>(boton)] = habilitado;
    actualizarHabilitados();
}

void Principal::marcarFila(int posicion, bool marcada) {
    rejilla_->marcarFila(posicion, marcada);
}

void Principal::ponerFilaActual(int posicion) {
    rejilla_->ponerFilaActual(rejilla_->filaDePosicion(posicion));
}

void Principal::ponerFilas(int filas) {
    rejilla_->ponerFilas(filas);
}

void Principal::rellenarRejilla(int posicion) {
    pedirDesplazamiento(posicion);
    mostrarDocumento(Rejilla | Puntos);
    rejilla_->reglaPagina(posicion);
}

void Principal::refrescoCompleto(int posicion) {
    rellenarRejilla(posicion);
    mostrarDocumento(Superficie | Dibujo);
}

// After moving a point down the page follows it, keeping it near the bottom of the view.
void Principal::refrescoBajada(int posicion) {
    pedirDesplazamiento(posicion);
    mostrarDocumento(Rejilla | Puntos);
    if (posicion > 20)
        rejilla_->ponerFilaSuperior(posicion - 20);
    mostrarDocumento(Superficie | Dibujo);
}

// A command near the top of the list shows the top; further down, the page rule places it.
void Principal::pedirDesplazamiento(int posicion) {
    estadoSeleccion_.peticionDesplazamiento =
        posicion > 22 ? PeticionDesplazamiento::Nada : PeticionDesplazamiento::Arriba;
}

void Principal::mensaje(const std::string& texto) {
    plataforma_.dialogos.mensaje(QString::fromStdString(texto));
}

std::string Principal::preguntar(const std::string& texto, const std::string& titulo,
                                 const std::string& valorInicial) {
    return plataforma_.dialogos
        .entrada(QString::fromStdString(texto), QString::fromStdString(titulo),
                 QString::fromStdString(valorInicial))
        .toStdString();
}
