#include "ventana/principal.h"

#include "model/numeros.h"
#include "model/superficie.h"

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

void elegir(QRadioButton* opcion) {
    opcion->setChecked(true);
}

} // namespace

void Principal::seleccionarParcela(int posicionLista) {
    ignorarCambioRef_ = true;
    conjunto_.seleccionarParcela(
        posicionLista, control<QComboBox>("ComboReferencia")->currentText().toStdString());
    control<QLabel>("Label5")->setText(
        QStringLiteral("parcela nº ") +
        texto(trazalia::textoNumero(static_cast<double>(conjunto_.ParcelaActual))));
    elegir(control<QRadioButton>("Option1"));
    vistaIslas_ = false;
    mostrarNombreParcela();

    const trazalia::Parcela& parcela = conjunto_.actual();
    if (parcela.puntos.empty()) {
        control<QLabel>("Label6")->clear();
        control<QLabel>("Label1")->clear();
        control<QCheckBox>("Check")->setEnabled(false);
    } else {
        calcularSuperficie();
    }
    const char* modo = parcela.esEdificio ? "OptionEdificio" : "OptionParcela";
    elegir(control<QRadioButton>(modo));
    alElegirModo(parcela.esEdificio);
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
        elegir(control<QRadioButton>(parcela.esRefCatastral ? "OptionReferencia"
                                                            : "OptionIdentificativo"));
    }
    if (caja->text().isEmpty()) {
        elegir(control<QRadioButton>("OptionReferencia"));
        alElegirNombre(true);
    }
}

void Principal::rellenarListaParcelas() {
    auto* lista = control<QComboBox>("ComboParcelas");
    lista->clear();
    for (const std::string& etiqueta : conjunto_.rellenarListaParcelas())
        lista->addItem(texto(etiqueta));
    lista->setCurrentIndex(conjunto_.ParcelaActual - 1);
}

void Principal::eliminarParcela() {
    if (conjunto_.NumParcelas <= 1)
        return;
    const Respuesta respuesta = plataforma_.dialogos.mensaje(
        QStringLiteral("Confirmar la eliminación de esta parcela  ¿Esta seguro?"),
        QStringLiteral("¡Aviso de Trazalia!"), Icono::Aviso, Botones::AceptarCancelar);
    if (respuesta != Respuesta::Aceptar || !conjunto_.eliminarParcela())
        return;
    control<QLineEdit>("TextRefCatastral")
        ->setText(QString::fromLatin1(trazalia::PARCELA_ELIMINADA));
    conjunto_.actual().esRefCatastral = control<QRadioButton>("OptionReferencia")->isChecked();
    calcularSuperficie();
    control<QLabel>("Label5")->setText(
        QStringLiteral("Parcelas:  ") +
        texto(trazalia::textoNumero(static_cast<double>(conjunto_.NumParcelas))));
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
