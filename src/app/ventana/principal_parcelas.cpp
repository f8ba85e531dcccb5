#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "model/numeros.h"
#include "model/superficie.h"
#include "rejilla/modelo_rejilla.h"
#include "rejilla/rejilla_puntos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

void Principal::seleccionarParcela(int posicionLista) {
    ignorarCambioRef_ = true;
    conjunto_.seleccionarParcela(
        posicionLista, control<QComboBox>("ComboReferencia")->currentText().toStdString());
    control<QLabel>("Label5")->setText(
        QStringLiteral("parcela nº ") +
        texto(trazalia::textoNumero(static_cast<double>(conjunto_.parcelaActual()))));
    elegirOpcion("Option1");
    mostrarNombreParcela();

    const trazalia::Parcela& parcela = conjunto_.actual();
    if (parcela.puntos.size() > 22)
        rejilla_->ponerFilas(int(parcela.puntos.size()) + 1);
    estado_.peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;
    if (parcela.puntos.empty()) {
        control<QLabel>("Label6")->clear();
        control<QLabel>("Label1")->clear();
        control<QCheckBox>("Check")->setEnabled(false);
        rejilla_->modelo().limpiar();
        pantallaDibujo()->limpiar();
        return;
    }
    prepararRejilla();
    llenarRejilla();
    calcularSuperficie();
    redibujar();
    elegirOpcion(parcela.esEdificio ? "OptionEdificio" : "OptionParcela");
    if (parcela.esEdificio)
        control<QPushButton>("Guardar")->setEnabled(true);
}

// Fills the reference box from the parcel's own naming choice; an unnamed parcel is offered a
// cadastral reference.
void Principal::mostrarNombreParcela() {
    trazalia::Parcela& parcela = conjunto_.actual();
    auto* caja = control<QLineEdit>("TextRefCatastral");
    if (!control<QCheckBox>("Check")->isChecked()) {
        caja->setText(
            texto(parcela.esRefCatastral ? parcela.refCatastral : parcela.identificativo));
        elegirOpcion(parcela.esRefCatastral ? "OptionReferencia" : "OptionIdentificativo");
    }
    if (caja->text().isEmpty())
        elegirOpcion("OptionReferencia");
}

void Principal::rellenarListaParcelas() {
    auto* lista = control<QComboBox>("ComboParcelas");
    lista->clear();
    for (const std::string& etiqueta : conjunto_.rellenarListaParcelas())
        lista->addItem(texto(etiqueta));
    lista->setCurrentIndex(conjunto_.parcelaActual() - 1);
}

void Principal::eliminarParcela() {
    quitarSeleccion();
    if (conjunto_.numParcelas() <= 1)
        return;
    const Respuesta respuesta = plataforma_.dialogos.mensaje(
        QStringLiteral("Confirmar la eliminación de esta parcela  ¿Esta seguro?"),
        QStringLiteral("¡Aviso de Trazalia!"), Icono::Aviso, Botones::AceptarCancelar);
    if (respuesta != Respuesta::Aceptar || !conjunto_.eliminarParcela())
        return;
    control<QLineEdit>("TextRefCatastral")
        ->setText(QString::fromLatin1(trazalia::PARCELA_ELIMINADA));
    estado_.peticionDesplazamiento = trazalia::PeticionDesplazamiento::UnaLineaAbajo;
    prepararRejilla();
    llenarRejilla();
    listarIslas();
    redibujar();
    calcularSuperficie();
    control<QLabel>("Label5")->setText(
        QStringLiteral("Parcelas:  ") +
        texto(trazalia::textoNumero(static_cast<double>(conjunto_.numParcelas()))));
    rellenarListaParcelas();
}

void Principal::calcularSuperficie() {
    const bool dosDecimales = !control<QRadioButton>("Option3d")->isChecked();
    const auto resultado = trazalia::calcularSuperficie(conjunto_, dosDecimales);
    if (resultado == trazalia::ResultadoSuperficie::DemasiadasParcelas) {
        plataforma_.dialogos.mensaje(QString::fromUtf8(trazalia::MENSAJE_DEMASIADAS_PARCELAS));
        return;
    }
    if (resultado != trazalia::ResultadoSuperficie::Calculada ||
        control<QCheckBox>("Check")->isChecked())
        return;
    const bool entero = control<QRadioButton>("OptionSiredondeo")->isChecked();
    control<QLabel>("Label1")->setText(
        texto(trazalia::etiquetaSuperficie(conjunto_.actual(), entero)));
}
