/*
 * Builds and wires the main window. The constructor filters the saved settings, then creates the
 * controls, builds the point panel, lays them out, loads the initial display and connects every
 * command, in that order. Commands that change the document are connected through enPaso with a
 * parcel or whole-set scope, so each runs as one history step. The others go straight to their
 * handler. The point panel reaches the window only through its step callback and its mostrar and
 * botonesCambiados signals.
 */
#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "model/numeros.h"
#include "programa/almacen_ajustes.h"
#include "rejilla/rejilla_puntos.h"
#include "ventana/centrar.h"
#include "ventana/enter_pulsa.h"
#include "ventana/fuente_programa.h"
#include "ventana/textos_principal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

// A saved setting the list does not offer counts as never saved.
std::string conocido(const std::string& valor, const QStringList& entradas) {
    // For example, a saved format that is no longer among SEPARADORES becomes empty, and
    // mostrarAjustes then shows its default entry instead.
    return entradas.contains(QString::fromStdString(valor)) ? valor : std::string{};
}

} // namespace

Principal::Principal(Plataforma plataforma, AlmacenAjustes& almacen,
                     const trazalia::Ajustes& ajustes, const QStringList& carpetasPrograma,
                     QWidget* padre)
    : QWidget(padre)
    , plataforma_(plataforma)
    , almacen_(almacen)
    , ajustes_{ajustes.TipoFichero, conocido(ajustes.FormatoPuntos, SEPARADORES),
               ajustes.ReferenciaDefecto}
    , caja_(plataforma.dialogos)
    , carpetasPrograma_(carpetasPrograma) {
    // The file type is filtered here against TIPOS_FICHERO, as the point format was filtered
    // against SEPARADORES in the initializer list.
    ajustes_.TipoFichero = conocido(ajustes_.TipoFichero, TIPOS_FICHERO);
    setObjectName("Principal");
    setWindowTitle(QStringLiteral("Generar fichero GML catastro"));
    setFont(fuentePrograma());
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    setPalette(gris);
    setAcceptDrops(true);
    crearControles();
    resolverControles();
    // The panel is made after the control steps because it is handed c_.rejilla, the grid view
    // they create.
    crearPanelPuntos();
    colocarDisenio();
    cargar();
    conectarEventos();
    pulsarConEnter(*this);
}

Principal::~Principal() = default;

void Principal::crearPanelPuntos() {
    // The panel keeps references to conjunto_, the dialogs and estado_, all members of this
    // window, which owns the panel through panel_.
    panel_ =
        std::make_unique<PanelPuntos>(*this, c_.rejilla, conjunto_, plataforma_.dialogos, estado_);
    // Every point command the panel runs becomes one history step scoped to the current parcel.
    panel_->ponerEnPaso([this](const std::string& descripcion, const std::function<void()>& orden) {
        enPaso(Alcance::Parcela, descripcion, orden);
    });
    connect(panel_.get(), &PanelPuntos::mostrar, this,
            [this](unsigned que) { mostrarDocumento(que); });
    connect(panel_.get(), &PanelPuntos::botonesCambiados, this, [this] {
        // The button state is copied into the window state first, because actualizarHabilitados
        // sets each control's enabled state from that state.
        estado_.comandos.botonesPunto = panel_->botones();
        actualizarHabilitados();
    });
}

void Principal::refrescoCompleto(int posicion) {
    panel_->refrescoCompleto(posicion);
}

void Principal::mensaje(const std::string& texto) {
    plataforma_.dialogos.mensaje(QString::fromStdString(texto));
}

void Principal::cargar() {
    centrarEnPantalla(*this);
    mostrarAjustes();
    mostrarSistemas();
    // The system list is filled but left with no entry chosen.
    c_.sistemas->setCurrentIndex(-1);
    actualizarHabilitados();
    c_.gmlIndividual->setToolTip(QStringLiteral("Generar Gml individual de parcela catastral"));
    c_.dibujo->setZoomDibujo(1);
    c_.titulo->setText(titulo(QStringLiteral("PARA CATASTRO")));
    c_.gmlGeneral->setText(estado_.edificio ? QStringLiteral("GML edificio")
                                            : QStringLiteral("GML general"));
    // Saves the settings as filtered and shown, so an unknown saved value is replaced by the
    // default on the next start.
    guardarAjustes();
}

void Principal::mostrarAjustes() {
    c_.tiposFichero->clear();
    c_.tiposFichero->addItems(TIPOS_FICHERO);
    // An empty setting, whether never saved or dropped by conocido, falls back to the first choice
    // written here.
    c_.tiposFichero->setCurrentText(ajustes_.TipoFichero.empty()
                                        ? QStringLiteral("TXT")
                                        : QString::fromStdString(ajustes_.TipoFichero));
    c_.formatos->clear();
    c_.formatos->addItems(SEPARADORES);
    c_.formatos->setCurrentText(ajustes_.FormatoPuntos.empty()
                                    ? QStringLiteral("N X Y ..")
                                    : QString::fromStdString(ajustes_.FormatoPuntos));
}

// "GENERADOR DE FICHEROS GML <clase> (Versión  2.22)": the version keeps the blank its number
// text starts with.
QString Principal::titulo(const QString& clase) const {
    return QStringLiteral("GENERADOR DE FICHEROS GML %1 (Versión %2)")
        .arg(clase, QString::fromStdString(trazalia::textoNumero(VersionPrograma)));
}

void Principal::conectarEventos() {
    // Each helper finds a button by its object name and connects its click. The [=, this] capture
    // copies the description pointer and the command into the connection, so they outlive this
    // function.
    const auto alPulsar = [this](const char* nombre, auto&& accion) {
        connect(qobject_cast<QAbstractButton*>(porNombre(nombre)), &QAbstractButton::clicked, this,
                accion);
    };
    // Parcel scope: the step concerns only the current parcel.
    const auto enParcela = [this](const char* nombre, const char* descripcion, auto&& orden) {
        connect(qobject_cast<QAbstractButton*>(porNombre(nombre)), &QAbstractButton::clicked, this,
                [=, this] { enPaso(Alcance::Parcela, descripcion, orden); });
    };
    // Whole-set scope: the step may change any parcel, as importing, adding or merging does.
    const auto enConjunto = [this](const char* nombre, const char* descripcion, auto&& orden) {
        connect(qobject_cast<QAbstractButton*>(porNombre(nombre)), &QAbstractButton::clicked, this,
                [=, this] { enPaso(Alcance::Conjunto, descripcion, orden); });
    };
    enParcela("EliminarParcela", "eliminar la parcela", [this] { eliminarParcela(); });
    enConjunto("Abrir", "importar un dibujo", [this] { importarDibujo(); });
    enConjunto("BotonAgregar", "agregar parcelas", [this] { agregarParcela(); });
    enParcela("BotonCargar", "cargar puntos", [this] { cargarMezcla(); });
    enParcela("AbrirIsla", "importar islas", [this] { importarIslas(); });
    alPulsar("Guardar", [this] { guardarGml(1); });
    alPulsar("GuardarI", [this] { guardarGml(2); });
    alPulsar("Comprobar", [this] { comprobar(); });
    enParcela("BotonEdificio", "datos del edificio", [this] { verDatosEdificio(); });
    alPulsar("Exportar", [this] { exportarHoja(); });
    alPulsar("BotonGuardar", [this] { guardarPuntos(); });
    alPulsar("BotonDxf", [this] { guardarDxf(); });
    alPulsar("BotonAyuda", [this] { mostrarAyuda(); });
    alPulsar("BotonGrabarRGA", [this] { grabarRga(); });
    alPulsar("CargarRga", [this] { abrirRga(); });
    alPulsar("BotonSalir", [this] { salir(); });
    enParcela("Interseccion", "crear un punto por intersección", [this] { crearInterseccion(); });
    enConjunto("BotonFusionar", "fusionar parcelas", [this] { fusionarParcelas(); });
    enParcela("VerIslas", "nombrar las islas", [this] { verIslas(); });
    enParcela("EliminarIslas", "eliminar las islas", [this] { eliminarIslas(); });
    enParcela("BotonSuperficie", "superficie declarada", [this] { ajustarSuperficie(); });
    conectarImpresion();
    conectarOpciones();
    // A click on the drawing drops the point picked in the grid.
    connect(c_.dibujo, &PantallaDibujo::pulsado, this, [this] { quitarSeleccion(); });
    // Hints from the drawing appear in the status label.
    connect(c_.dibujo, &PantallaDibujo::pista, c_.estado, &QLabel::setText);
    connect(c_.dibujo, &PantallaDibujo::aviso, this,
            [this](const QString& texto) { plataforma_.dialogos.mensaje(texto); });
    connect(c_.listaParcelas, &QComboBox::activated, this, [this](int posicion) {
        // activated gives a 0-based position. Adding 1 and clamping gives the 1-based parcel
        // number the step is recorded for. For example, position 0 gives parcel 1, and -1 (nothing
        // chosen) also gives 1.
        enPasoDeParcela(std::clamp(posicion + 1, 1, conjunto_.numParcelas()), "elegir la parcela",
                        [=, this] { seleccionarParcela(posicion); });
    });
    conectarIdentificador();
    conectarRecuperacion();
    conectarHistorial();
}
