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

// `que` is a mask of `Refresco` flags. The steps always run in this fixed order whatever flags are
// given: prepare grid, fill points, list islands, area, drawing. For example, `Rejilla | Puntos |
// Superficie` skips the islands and the drawing.
void Principal::mostrarDocumento(unsigned que) {
    if (que & Refresco::Rejilla)
        prepararRejilla();
    if (que & Refresco::Puntos)
        llenarRejilla();
    if (que & Refresco::Islas)
        listarIslas();
    if (que & Refresco::Superficie)
        calcularSuperficie();
    if (que & Refresco::Dibujo)
        redibujar();
}

void Principal::quitarSeleccion() {
    panel_->quitarSeleccion();
}

void Principal::prepararRejilla() {
    panel_->rejilla().prepararRejilla();
}

void Principal::llenarRejilla() {
    // While every parcel is drawn, the grid stays empty and its title and view are left unchanged.
    if (estado_.dibujarTodo)
        return;
    c_.tituloRejilla->setText(
        panel_->rejilla().llenarRejilla(conjunto_, estado_.decimales, panel_->seleccion()));
    mostrarVista(Vista::Contorno);
}

void Principal::listarIslas() {
    if (estado_.dibujarTodo)
        return;
    c_.tituloRejilla->setText(
        panel_->rejilla().listarIslas(conjunto_, estado_.decimales, panel_->seleccion()));
    mostrarVista(Vista::Islas);
}

// Any press on the window itself drops the point selection before normal handling.
void Principal::mousePressEvent(QMouseEvent* evento) {
    quitarSeleccion();
    QWidget::mousePressEvent(evento);
}

void Principal::redibujar() {
    const OpcionesDibujo opciones{estado_.dibujarTodo};
    // Too many parcels to draw is the one result that is reported; the user sees a message.
    if (c_.dibujo->redibujar(conjunto_, opciones) == ResultadoDibujo::DemasiadasParcelas)
        plataforma_.dialogos.mensaje(QString::fromUtf8(trazalia::MENSAJE_DEMASIADAS_PARCELAS));
}

void Principal::ponerDibujarTodo(bool marcada) {
    // Calls with the state already set do nothing, so the panel is not rebuilt twice.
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
    // Parcel editing, the parcel list and the island view go off together while every parcel is
    // drawn, and come back together.
    comandos.edicionParcela = comandos.listaParcelas = comandos.verIslas = !marcada;
    if (marcada)
        mostrarTodasLasParcelas();
    else
        mostrarParcelaSola();
    actualizarHabilitados();
    // The drawing is redone after the commands are updated, for both states.
    mostrarDocumento(Refresco::Dibujo);
}

void Principal::mostrarTodasLasParcelas() {
    c_.estado->setText(ESTADO_VARIAS_PARCELAS);
    c_.tituloRejilla->setText(estado_.ficheros.nombre.isEmpty() ? LISTADO_DE_PUNTOS
                                                                : estado_.ficheros.nombre);
    // The count shown is the number of entries in the parcel list.
    mostrarCuentaParcelas("parcela nº ", c_.listaParcelas->count());
    panel_->rejilla().modelo().limpiar();
    c_.superficie->clear();
    bool hayEdificio = false;
    // Parcels are scanned from 1 to `numParcelas()`; any building among them turns general GML
    // off.
    for (int i = 1; i <= conjunto_.numParcelas(); ++i)
        hayEdificio = hayEdificio || conjunto_.parcela(i).esEdificio;
    estado_.comandos.gmlIndividual = false;
    estado_.comandos.gmlGeneral = !hayEdificio;
}

void Principal::mostrarParcelaSola() {
    trazalia::Parcela& parcela = conjunto_.actual();
    c_.estado->setText(ESTADO_PARCELA_INDIVIDUAL);
    panel_->seleccion().peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;
    mostrarSistema(parcela.sistemaReferencia);
    // The fixed area is reset to 0 every time a parcel is shown on its own.
    parcela.superficieFijada = 0;
    mostrarNombreParcela();
    estado_.comandos.gmlIndividual = !parcela.esEdificio;
    mostrarDocumento(Refresco::Rejilla | Refresco::Puntos | Refresco::Superficie);
    ponerModo(parcela.esEdificio);
    c_.gmlGeneral->setText(parcela.esEdificio ? QStringLiteral("GML edificio")
                                              : QStringLiteral("GML general"));
    // A building parcel gets its button labelled "GML edificio" and general GML turned on.
    if (parcela.esEdificio)
        estado_.comandos.gmlGeneral = true;
}

void Principal::mostrarCuentaParcelas(const char* prefijo, int cuenta) {
    // The count goes through `textoNumero` as a double, for the same number formatting the rest of
    // the program uses.
    c_.cuentaParcelas->setText(
        QString::fromUtf8(prefijo) +
        QString::fromStdString(trazalia::textoNumero(static_cast<double>(cuenta))));
}
