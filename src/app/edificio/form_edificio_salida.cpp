#include "edificio/form_edificio.h"

#include <QCloseEvent>

void FormEdificio::salir() {
    const trazalia::CajaEdificio corregir = pasosSalida();
    if (corregir == trazalia::CajaEdificio::Ninguna)
        accept();
    else
        enfocar(corregir);
}

// The close box runs the same steps but leaves whatever they find; the flag ends with the
// window either way.
void FormEdificio::closeEvent(QCloseEvent* evento) {
    if (isVisible()) {
        pasosSalida();
        conjunto_.editandoEdificio = false;
    }
    QDialog::closeEvent(evento);
}

// Stores what the window shows when the document says the building is being edited, showing
// each message of the steps; returns the box to correct, none when the window may close.
trazalia::CajaEdificio FormEdificio::pasosSalida() {
    if (!conjunto_.editandoEdificio)
        return trazalia::CajaEdificio::Ninguna;
    const trazalia::SalidaEdificio salida = trazalia::guardarFormulario(leer(), datos());
    for (const std::string& mensaje : salida.mensajes)
        plataforma_.dialogos.mensaje(QString::fromStdString(mensaje));
    if (salida.corregir == trazalia::CajaEdificio::Ninguna)
        conjunto_.editandoEdificio = false;
    return salida.corregir;
}

void FormEdificio::enfocar(trazalia::CajaEdificio caja) {
    switch (caja) {
    case trazalia::CajaEdificio::Ninguna:
        return;
    case trazalia::CajaEdificio::FechaComienzo:
        return control<QWidget>("TextFechaComienzo")->setFocus();
    case trazalia::CajaEdificio::FechaFinal:
        return control<QWidget>("TextFechaFinal")->setFocus();
    case trazalia::CajaEdificio::Inmuebles:
        return control<QWidget>("TextInmuebles")->setFocus();
    case trazalia::CajaEdificio::Viviendas:
        return control<QWidget>("TextViviendas")->setFocus();
    case trazalia::CajaEdificio::Plantas:
        return control<QWidget>("TextPlantas")->setFocus();
    case trazalia::CajaEdificio::Superficie:
        return control<QWidget>("TextSuperficie")->setFocus();
    case trazalia::CajaEdificio::Precision:
        return control<QWidget>("TextPrecision")->setFocus();
    }
}
