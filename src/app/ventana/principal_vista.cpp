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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

PantallaDibujo* Principal::pantallaDibujo() const {
    return control<PantallaDibujo>("PantallaDibujo");
}

int Principal::decimales() const {
    return control<QRadioButton>("Option3d")->isChecked() ? 3 : 2;
}

// Choosing an option from the program runs what the user's click would, unless it was already
// chosen.
void Principal::elegirOpcion(const char* nombre) {
    auto* opcion = control<QRadioButton>(nombre);
    if (opcion->isChecked())
        return;
    opcion->setChecked(true);
    emit opcion->clicked(true);
}

void Principal::quitarSeleccion() {
    if (estado_.filaSeleccionada <= 0)
        return;
    rejilla_->quitarSeleccion(estado_);
    habilitarGrupo(botonesFila(), false);
    control<QWidget>("BotonBloque")->setEnabled(false);
}

void Principal::prepararRejilla() {
    rejilla_->prepararRejilla();
}

void Principal::llenarRejilla() {
    if (control<QCheckBox>("Check")->isChecked())
        return;
    control<QLabel>("Label15")->setText(rejilla_->llenarRejilla(conjunto_, decimales(), estado_));
    control<QRadioButton>("Option1")->setChecked(true);
}

void Principal::listarIslas() {
    if (control<QCheckBox>("Check")->isChecked())
        return;
    control<QLabel>("Label15")->setText(rejilla_->listarIslas(conjunto_, decimales(), estado_));
    control<QRadioButton>("Option2")->setChecked(true);
}

void Principal::mousePressEvent(QMouseEvent* evento) {
    quitarSeleccion();
    QWidget::mousePressEvent(evento);
}

void Principal::redibujar() {
    const OpcionesDibujo opciones{control<QCheckBox>("Check")->isChecked()};
    if (pantallaDibujo()->redibujar(conjunto_, opciones) == ResultadoDibujo::DemasiadasParcelas)
        plataforma_.dialogos.mensaje(QString::fromUtf8(trazalia::MENSAJE_DEMASIADAS_PARCELAS));
}

// "Dibujar todo": every parcel on one scale with the parcel commands put away, or back to the
// current parcel with its grid, name and area.
void Principal::alMarcarDibujarTodo(bool marcada) {
    ignorarCambioRef_ = true;
    // The grid empties: a point picked in it could no longer be seen while the buttons act on it.
    if (marcada)
        quitarSeleccion();
    const QList<QWidget*> deParcela{
        control<QWidget>("Interseccion"), control<QWidget>("BotonCargar"),
        control<QWidget>("BotonRenumerar"), control<QWidget>("VerIslas")};
    habilitarGrupo(controlesParcela(), !marcada);
    habilitarGrupo(deParcela, !marcada);
    if (marcada) {
        control<QLabel>("Label6")->setText(ESTADO_VARIAS_PARCELAS);
        control<QLabel>("Label15")->setText(NombreFichero_.isEmpty() ? LISTADO_DE_PUNTOS
                                                                     : NombreFichero_);
        control<QLabel>("Label5")->setText(
            QStringLiteral("parcela nº ") +
            QString::fromStdString(trazalia::textoNumero(
                static_cast<double>(control<QComboBox>("ComboParcelas")->count()))));
        rejilla_->modelo().limpiar();
        control<QLabel>("Label1")->clear();
        control<QWidget>("GuardarI")->setEnabled(false);
        bool hayEdificio = false;
        for (int i = 1; i <= conjunto_.numParcelas(); ++i)
            hayEdificio = hayEdificio || conjunto_.parcela(i).esEdificio;
        control<QWidget>("Guardar")->setEnabled(!hayEdificio);
    } else {
        trazalia::Parcela& parcela = conjunto_.actual();
        control<QLabel>("Label6")->setText(ESTADO_PARCELA_INDIVIDUAL);
        estado_.peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;
        control<QComboBox>("ComboReferencia")
            ->setCurrentText(QString::fromStdString(parcela.sistemaReferencia));
        parcela.superficieFijada = 0;
        mostrarNombreParcela();
        control<QWidget>("GuardarI")->setEnabled(!parcela.esEdificio);
        prepararRejilla();
        llenarRejilla();
        calcularSuperficie();
        elegirOpcion(parcela.esEdificio ? "OptionEdificio" : "OptionParcela");
        auto* general = control<QPushButton>("Guardar");
        general->setText(parcela.esEdificio ? QStringLiteral("GML edificio")
                                            : QStringLiteral("GML general"));
        if (parcela.esEdificio)
            general->setEnabled(true);
    }
    redibujar();
}
