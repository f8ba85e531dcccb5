// The option bands: what the user's click on an option does, and how the program chooses an
// option as that click would.
#include "ventana/principal.h"

#include "model/superficie.h"
#include "programa/almacen_ajustes.h"
#include "ventana/textos_principal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

void Principal::conectarOpciones() {
    const auto alPulsar = [this](QAbstractButton* opcion, auto&& accion) {
        connect(opcion, &QAbstractButton::clicked, this, accion);
    };
    // An option that changes the document is a step of the history too.
    const auto enParcela = [this](QAbstractButton* opcion, const char* descripcion, auto&& orden) {
        connect(opcion, &QAbstractButton::clicked, this,
                [=, this] { enPaso(Alcance::Parcela, descripcion, orden); });
    };
    enParcela(c_.modoParcela, "modo parcela", [this] { alElegirModo(false); });
    enParcela(c_.modoEdificio, "modo edificio", [this] { alElegirModo(true); });
    alPulsar(c_.vistaContorno, [this] { alElegirVista(Vista::Contorno); });
    alPulsar(c_.vistaIslas, [this] { alElegirVista(Vista::Islas); });
    enParcela(c_.dosDecimales, "dos decimales", [this] { alElegirDecimales(2); });
    enParcela(c_.tresDecimales, "tres decimales", [this] { alElegirDecimales(3); });
    alPulsar(c_.redondeoEntero, [this] { alElegirRedondeo(true); });
    alPulsar(c_.redondeoDecimal, [this] { alElegirRedondeo(false); });
    enParcela(c_.porReferencia, "nombrar por referencia", [this] { alElegirNombre(true); });
    enParcela(c_.porIdentificativo, "nombrar por identificativo",
              [this] { alElegirNombre(false); });
    enParcela(c_.dibujarTodo, "dibujar todo",
              [this] { alMarcarDibujarTodo(c_.dibujarTodo->isChecked()); });
    const auto alElegir = [this](QComboBox* lista, auto&& accion) {
        connect(lista, &QComboBox::activated, this, accion);
    };
    alElegir(c_.tiposFichero, [this] { alElegirTipoFichero(); });
    alElegir(c_.formatos, [this] { alElegirSeparadores(); });
    alElegir(c_.sistemas, [this] {
        enPaso(Alcance::Parcela, "sistema de referencia", [this] { alElegirReferencia(); });
    });
    // The system shown is the list's text, however the list came to show it.
    connect(c_.sistemas, &QComboBox::currentTextChanged, this,
            [this](const QString& texto) { estado_.sistemaMostrado = texto.toStdString(); });
}

void Principal::alElegirModo(bool edificio) {
    quitarSeleccion();
    c_.titulo->setText(titulo(edificio ? QStringLiteral("DE EDIFICIO VÁLIDOS PARA CATASTRO")
                                       : QStringLiteral("DE PARCELA VÁLIDOS PARA CATASTRO")));
    c_.gmlIndividual->setToolTip(
        edificio ? QStringLiteral("Generar Gml individual de edificio")
                 : QStringLiteral("Generar Gml individual de parcela catastral"));
    estado_.edificio = edificio;
    (edificio ? c_.modoEdificio : c_.modoParcela)->setChecked(true);
    conjunto_.actual().esEdificio = edificio;
    estado_.comandos.gmlIndividual = !edificio;
    actualizarHabilitados();
    c_.gmlGeneral->setText(edificio ? QStringLiteral("GML edificio")
                                    : QStringLiteral("GML general"));
}

void Principal::ponerModo(bool edificio) {
    if (estado_.edificio != edificio)
        alElegirModo(edificio);
}

void Principal::alElegirVista(Vista vista) {
    mostrarVista(vista);
    const bool islas = vista == Vista::Islas;
    panel_->seleccion().vistaIslas = islas;
    mostrarDocumento(Refresco::Rejilla | (islas ? Refresco::Islas : Refresco::Puntos) |
                     Refresco::Superficie | Refresco::Dibujo);
}

void Principal::ponerVista(Vista vista) {
    if (estado_.vista != vista)
        alElegirVista(vista);
}

// The view option shown; the grid's own mode follows only a choice of the view.
void Principal::mostrarVista(Vista vista) {
    estado_.vista = vista;
    (vista == Vista::Islas ? c_.vistaIslas : c_.vistaContorno)->setChecked(true);
}

void Principal::alElegirDecimales(int decimales) {
    mostrarDecimales(decimales);
    conjunto_.NumDecimales = static_cast<std::int16_t>(decimales);
    quitarSeleccion();
    conjunto_.actual().superficieFijada = 0;
    mostrarDocumento(Refresco::Rejilla | Refresco::Puntos | Refresco::Superficie);
}

void Principal::mostrarDecimales(int decimales) {
    estado_.decimales = decimales;
    (decimales == 3 ? c_.tresDecimales : c_.dosDecimales)->setChecked(true);
}

// The label shows what the GML will declare: a declared area stays shown whatever the
// rounding.
void Principal::alElegirRedondeo(bool entero) {
    estado_.redondeoEntero = entero;
    if (estado_.dibujarTodo)
        return;
    c_.superficie->setText(
        QString::fromStdString(trazalia::etiquetaSuperficie(conjunto_.actual(), entero)));
}

void Principal::alElegirTipoFichero() {
    quitarSeleccion();
    ajustes_.TipoFichero = c_.tiposFichero->currentText().toStdString();
    actualizarHabilitados();
    guardarAjustes();
}

void Principal::elegirTipoFichero(const QString& tipo) {
    c_.tiposFichero->setCurrentText(tipo);
    alElegirTipoFichero();
}

void Principal::alElegirSeparadores() {
    quitarSeleccion();
    ajustes_.FormatoPuntos = c_.formatos->currentText().toStdString();
    guardarAjustes();
}

void Principal::alElegirReferencia() {
    quitarSeleccion();
    conjunto_.actual().sistemaReferencia = estado_.sistemaMostrado;
    ajustes_.ReferenciaDefecto = estado_.sistemaMostrado;
    guardarAjustes();
}

// The list offers the program's systems; the first is shown until another is chosen.
void Principal::mostrarSistemas() {
    c_.sistemas->clear();
    c_.sistemas->addItems(SISTEMAS_REFERENCIA);
}

// Only a system of the list is shown; any other text leaves the list as it is.
void Principal::mostrarSistema(const std::string& sistema) {
    const int posicion = c_.sistemas->findText(QString::fromStdString(sistema));
    if (sistema.empty() || posicion < 0)
        return;
    c_.sistemas->setCurrentIndex(posicion);
}

// A folder that cannot be written only means the settings are not kept; the status line says
// so, rather than a box at every choice.
void Principal::guardarAjustes() {
    if (!almacen_.guardar(ajustes_))
        c_.estado->setText(QStringLiteral("No se han podido guardar los ajustes en %1: valen "
                                          "hasta cerrar el programa")
                               .arg(almacen_.ruta()));
}
