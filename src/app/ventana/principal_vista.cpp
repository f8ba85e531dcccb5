// What the window shows of the document: the refresh after a change, the selection in the
// grid, and "Dibujar todo".
#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "model/numeros.h"
#include "model/superficie.h"
#include "rejilla/modelo_rejilla.h"
#include "rejilla/rejilla_puntos.h"
#include "ventana/textos_principal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void Principal::mostrarDocumento(unsigned que) {
    if (que & Rejilla)
        prepararRejilla();
    if (que & Puntos)
        llenarRejilla();
    if (que & Islas)
        listarIslas();
    if (que & Superficie)
        calcularSuperficie();
    if (que & Dibujo)
        redibujar();
}

void Principal::quitarSeleccion() {
    if (estadoSeleccion_.filaSeleccionada <= 0)
        return;
    rejilla_->quitarSeleccion(estadoSeleccion_);
    for (trazalia::BotonPunto boton : trazalia::BOTONES_FILA)
        estado_.comandos.botonesPunto[static_cast<std::size_t>(boton)] = false;
    estado_.comandos.botonesPunto[static_cast<std::size_t>(trazalia::BotonPunto::Bloque)] = false;
    actualizarHabilitados();
}

void Principal::prepararRejilla() {
    rejilla_->prepararRejilla();
}

void Principal::llenarRejilla() {
    if (estado_.dibujarTodo)
        return;
    c_.tituloRejilla->setText(
        rejilla_->llenarRejilla(conjunto_, estado_.decimales, estadoSeleccion_));
    mostrarVista(Vista::Contorno);
}

void Principal::listarIslas() {
    if (estado_.dibujarTodo)
        return;
    c_.tituloRejilla->setText(
        rejilla_->listarIslas(conjunto_, estado_.decimales, estadoSeleccion_));
    mostrarVista(Vista::Islas);
}

void Principal::mousePressEvent(QMouseEvent* evento) {
    quitarSeleccion();
    QWidget::mousePressEvent(evento);
}

void Principal::redibujar() {
    const OpcionesDibujo opciones{estado_.dibujarTodo};
    if (c_.dibujo->redibujar(conjunto_, opciones) == ResultadoDibujo::DemasiadasParcelas)
        plataforma_.dialogos.mensaje(QString::fromUtf8(trazalia::MENSAJE_DEMASIADAS_PARCELAS));
}

void Principal::ponerDibujarTodo(bool marcada) {
    if (estado_.dibujarTodo != marcada)
        alMarcarDibujarTodo(marcada);
}

// "Dibujar todo": every parcel on one scale with the parcel commands put away, or back to the
// current parcel with its grid, name and area.
void Principal::alMarcarDibujarTodo(bool marcada) {
    ignorarCambioRef_ = true;
    // The grid empties: a point picked in it could no longer be seen while the buttons act on it.
    if (marcada)
        quitarSeleccion();
    estado_.dibujarTodo = marcada;
    c_.dibujarTodo->setChecked(marcada);
    ComandosDisponibles& comandos = estado_.comandos;
    comandos.edicionParcela = comandos.listaParcelas = comandos.verIslas = !marcada;
    if (marcada)
        mostrarTodasLasParcelas();
    else
        mostrarParcelaSola();
    actualizarHabilitados();
    redibujar();
}

void Principal::mostrarTodasLasParcelas() {
    c_.estado->setText(ESTADO_VARIAS_PARCELAS);
    c_.tituloRejilla->setText(estado_.ficheros.nombre.isEmpty() ? LISTADO_DE_PUNTOS
                                                                : estado_.ficheros.nombre);
    mostrarCuentaParcelas("parcela nº ", c_.listaParcelas->count());
    rejilla_->modelo().limpiar();
    c_.superficie->clear();
    bool hayEdificio = false;
    for (int i = 1; i <= conjunto_.NumParcelas; ++i)
        hayEdificio = hayEdificio || conjunto_.parcela(i).esEdificio;
    estado_.comandos.gmlIndividual = false;
    estado_.comandos.gmlGeneral = !hayEdificio;
}

void Principal::mostrarParcelaSola() {
    trazalia::Parcela& parcela = conjunto_.actual();
    c_.estado->setText(ESTADO_PARCELA_INDIVIDUAL);
    estadoSeleccion_.peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;
    mostrarSistema(parcela.sistemaReferencia);
    parcela.superficieFijada = 0;
    mostrarNombreParcela();
    estado_.comandos.gmlIndividual = !parcela.esEdificio;
    mostrarDocumento(Rejilla | Puntos | Superficie);
    ponerModo(parcela.esEdificio);
    c_.gmlGeneral->setText(parcela.esEdificio ? QStringLiteral("GML edificio")
                                              : QStringLiteral("GML general"));
    if (parcela.esEdificio)
        estado_.comandos.gmlGeneral = true;
}

void Principal::mostrarCuentaParcelas(const char* prefijo, int cuenta) {
    c_.cuentaParcelas->setText(
        QString::fromUtf8(prefijo) +
        QString::fromStdString(trazalia::textoNumero(static_cast<double>(cuenta))));
}
