/*
 * Switches, names, lists and deletes parcels, and shows the current parcel's area, all working on
 * the parcel set `conjunto_` and the window state `estado_`. Selecting a parcel refreshes the
 * count, the view, the name box, the grid and the drawing, in that order. Deleting a parcel asks
 * for confirmation first, then refreshes the document and rebuilds the list. The list's positions
 * are zero-based, while `parcelaActual()` counts from 1.
 */
#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "model/superficie.h"
#include "rejilla/modelo_rejilla.h"
#include "rejilla/rejilla_puntos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

void Principal::seleccionarParcela(int posicionLista) {
    ignorarCambioRef_ = true;
    conjunto_.seleccionarParcela(posicionLista, estado_.sistemaMostrado);
    mostrarCuentaParcelas("parcela nº ", conjunto_.parcelaActual());
    ponerVista(Vista::Contorno);
    mostrarNombreParcela();

    const trazalia::Parcela& parcela = conjunto_.actual();
    // Past 22 points the grid is given one row per point plus a spare row. For example, 30 points
    // give 31 rows.
    if (parcela.puntos.size() > 22)
        panel_->rejilla().ponerFilas(int(parcela.puntos.size()) + 1);
    panel_->seleccion().peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;
    if (parcela.puntos.empty()) {
        c_.estado->clear();
        c_.superficie->clear();
        estado_.comandos.dibujarTodo = false;
        actualizarHabilitados();
        panel_->rejilla().modelo().limpiar();
        c_.dibujo->limpiar();
        return;
    }
    mostrarDocumento(Refresco::Todo);
    ponerModo(parcela.esEdificio);
    // A building parcel turns the general GML command on.
    if (parcela.esEdificio) {
        estado_.comandos.gmlGeneral = true;
        actualizarHabilitados();
    }
}

// Fills the reference box from the parcel's own naming choice; an unnamed parcel is offered a
// cadastral reference.
void Principal::mostrarNombreParcela() {
    const trazalia::Parcela& parcela = conjunto_.actual();
    // While every parcel is drawn, the box keeps its text, and only the empty-text check below
    // runs.
    if (!estado_.dibujarTodo) {
        c_.nombreParcela->setText(
            texto(parcela.esRefCatastral ? parcela.refCatastral : parcela.identificativo));
        ponerNombrePor(parcela.esRefCatastral);
    }
    if (c_.nombreParcela->text().isEmpty())
        ponerNombrePor(true);
}

void Principal::rellenarListaParcelas() {
    c_.listaParcelas->clear();
    for (const std::string& etiqueta : conjunto_.rellenarListaParcelas())
        c_.listaParcelas->addItem(texto(etiqueta));
    // The combo box counts from 0 and the parcel set from 1, so parcel 3 is entry 2.
    c_.listaParcelas->setCurrentIndex(conjunto_.parcelaActual() - 1);
}

void Principal::eliminarParcela() {
    quitarSeleccion();
    // With one parcel or fewer, nothing is asked or removed; the selection has still been cleared.
    if (conjunto_.numParcelas() <= 1)
        return;
    const Respuesta respuesta = plataforma_.dialogos.mensaje(
        QStringLiteral("Confirmar la eliminación de esta parcela  ¿Está seguro?"),
        QStringLiteral("¡Aviso de Trazalia!"), Icono::Aviso, Botones::AceptarCancelar);
    // A cancelled question and a deletion the set refuses both leave the window untouched.
    if (respuesta != Respuesta::Aceptar || !conjunto_.eliminarParcela())
        return;
    c_.nombreParcela->setText(QString::fromLatin1(trazalia::PARCELA_ELIMINADA));
    panel_->seleccion().peticionDesplazamiento = trazalia::PeticionDesplazamiento::UnaLineaAbajo;
    mostrarDocumento(Refresco::Todo | Refresco::Islas);
    mostrarCuentaParcelas("Parcelas:  ", conjunto_.numParcelas());
    rellenarListaParcelas();
}

void Principal::calcularSuperficie() {
    // A setting of 3 means three decimals; any other value means two.
    const bool dosDecimales = estado_.decimales != 3;
    const auto resultado = trazalia::calcularSuperficie(conjunto_, dosDecimales);
    if (resultado == trazalia::ResultadoSuperficie::DemasiadasParcelas) {
        plataforma_.dialogos.mensaje(QString::fromUtf8(trazalia::MENSAJE_DEMASIADAS_PARCELAS));
        return;
    }
    // While every parcel is drawn the area box stays empty; other results show nothing.
    if (resultado != trazalia::ResultadoSuperficie::Calculada || estado_.dibujarTodo)
        return;
    c_.superficie->setText(
        texto(trazalia::etiquetaSuperficie(conjunto_.actual(), estado_.redondeoEntero)));
}
