#include "ventana/principal.h"

#include "model/superficie.h"
#include "programa/almacen_ajustes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

void Principal::alElegirModo(bool edificio) {
    quitarSeleccion();
    control<QLabel>("Titulo")->setText(
        titulo(edificio ? QStringLiteral("DE EDIFICIO VÁLIDOS PARA CATASTRO")
                        : QStringLiteral("DE PARCELA VÁLIDOS PARA CATASTRO")));
    auto* individual = control<QPushButton>("GuardarI");
    individual->setToolTip(edificio
                               ? QStringLiteral("Generar Gml individual de edificio")
                               : QStringLiteral("Generar Gml individual de parcela catastral"));
    const char* opcion = edificio ? "OptionEdificio" : "OptionParcela";
    if (!control<QRadioButton>(opcion)->isChecked())
        return;
    conjunto_.actual().esEdificio = edificio;
    individual->setEnabled(!edificio);
    control<QPushButton>("Guardar")->setText(edificio ? QStringLiteral("GML edificio")
                                                      : QStringLiteral("GML general"));
}

void Principal::alElegirVista(bool islas) {
    estado_.vistaIslas = islas;
    prepararRejilla();
    if (!islas)
        llenarRejilla();
    calcularSuperficie();
    redibujar();
    if (islas)
        listarIslas();
}

void Principal::alElegirDecimales(int decimales) {
    conjunto_.NumDecimales = static_cast<std::int16_t>(decimales);
    quitarSeleccion();
    conjunto_.actual().superficieFijada = 0;
    prepararRejilla();
    llenarRejilla();
    calcularSuperficie();
}

// The label shows what the GML will declare: a declared area stays shown whatever the
// rounding.
void Principal::alElegirRedondeo() {
    if (control<QCheckBox>("Check")->isChecked())
        return;
    const bool entero = control<QRadioButton>("OptionSiredondeo")->isChecked();
    control<QLabel>("Label1")->setText(
        QString::fromStdString(trazalia::etiquetaSuperficie(conjunto_.actual(), entero)));
}

void Principal::alElegirTipoFichero() {
    quitarSeleccion();
    const QString tipo = control<QComboBox>("ComboFichero")->currentText();
    ajustes_.TipoFichero = tipo.toStdString();
    control<QComboBox>("ComboSeparadores")->setEnabled(tipo != QStringLiteral("DXF"));
    guardarAjustes();
}

void Principal::alElegirSeparadores() {
    quitarSeleccion();
    ajustes_.FormatoPuntos = control<QComboBox>("ComboSeparadores")->currentText().toStdString();
    guardarAjustes();
}

void Principal::alElegirReferencia() {
    quitarSeleccion();
    const std::string sistema = control<QComboBox>("ComboReferencia")->currentText().toStdString();
    conjunto_.actual().sistemaReferencia = sistema;
    ajustes_.ReferenciaDefecto = sistema;
    guardarAjustes();
}

// A folder that cannot be written only means the settings are not kept; the status line says
// so, rather than a box at every choice.
void Principal::guardarAjustes() {
    if (!almacen_.guardar(ajustes_))
        control<QLabel>("Label6")->setText(
            QStringLiteral("No se han podido guardar los ajustes en %1: valen hasta cerrar "
                           "el programa")
                .arg(almacen_.ruta()));
}
