#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "model/numeros.h"
#include "programa/almacen_ajustes.h"
#include "rejilla/rejilla_puntos.h"
#include "ventana/centrar.h"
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
    ajustes_.TipoFichero = conocido(ajustes_.TipoFichero, TIPOS_FICHERO);
    setObjectName("Principal");
    setWindowTitle(QStringLiteral("Generar fichero GML catastro"));
    setFont(fuentePrograma());
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    setPalette(gris);
    crearControles();
    rejilla_ = std::make_unique<RejillaPuntos>(control<QTableView>("GridPuntos"));
    colocarDisenio();
    cargar();
    conectarEventos();
}

Principal::~Principal() = default;

void Principal::cargar() {
    centrarEnPantalla(*this);
    mostrarAjustes();
    control<QComboBox>("ComboReferencia")->addItems(SISTEMAS_REFERENCIA);
    control<QComboBox>("ComboReferencia")->setCurrentIndex(-1);
    control<QComboBox>("ComboSeparadores")->setEnabled(ajustes_.TipoFichero != "DXF");

    habilitarGrupo(controlesParcela(), false);
    habilitarGrupo(botonesFila(), false);
    for (const char* nombre :
         {"BotonRenumerar", "BotonBloque", "Interseccion", "BotonCargar", "BotonDxf", "Guardar",
          "GuardarI", "BotonGrabarRGA", "AbrirIsla", "BotonAgregar", "Check"})
        control<QWidget>(nombre)->setEnabled(false);

    control<QWidget>("GuardarI")
        ->setToolTip(QStringLiteral("Generar Gml individual de parcela catastral"));
    pantallaDibujo()->setZoomDibujo(1);
    control<QLabel>("Titulo")->setText(titulo(QStringLiteral("PARA CATASTRO")));
    control<QPushButton>("Guardar")->setText(control<QRadioButton>("OptionEdificio")->isChecked()
                                                 ? QStringLiteral("GML edificio")
                                                 : QStringLiteral("GML general"));
    guardarAjustes();
}

void Principal::mostrarAjustes() {
    auto* fichero = control<QComboBox>("ComboFichero");
    fichero->addItems(TIPOS_FICHERO);
    fichero->setCurrentText(ajustes_.TipoFichero.empty()
                                ? QStringLiteral("TXT")
                                : QString::fromStdString(ajustes_.TipoFichero));
    auto* separadores = control<QComboBox>("ComboSeparadores");
    separadores->addItems(SEPARADORES);
    separadores->setCurrentText(ajustes_.FormatoPuntos.empty()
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
    const auto alPulsar = [this](const char* nombre, auto&& accion) {
        connect(control<QAbstractButton>(nombre), &QAbstractButton::clicked, this, accion);
    };
    alPulsar("OptionParcela", [this] { alElegirModo(false); });
    alPulsar("OptionEdificio", [this] { alElegirModo(true); });
    alPulsar("Option1", [this] { alElegirVista(false); });
    alPulsar("Option2", [this] { alElegirVista(true); });
    alPulsar("Option2d", [this] { alElegirDecimales(2); });
    alPulsar("Option3d", [this] { alElegirDecimales(3); });
    alPulsar("OptionSiredondeo", [this] { alElegirRedondeo(); });
    alPulsar("OptionNoredondeo", [this] { alElegirRedondeo(); });
    alPulsar("EliminarParcela", [this] { eliminarParcela(); });
    alPulsar("Abrir", [this] { importarDibujo(); });
    alPulsar("BotonAgregar", [this] { agregarParcela(); });
    alPulsar("BotonCargar", [this] { cargarMezcla(); });
    alPulsar("AbrirIsla", [this] { importarIslas(); });
    alPulsar("Guardar", [this] { guardarGml(1); });
    alPulsar("GuardarI", [this] { guardarGml(2); });
    alPulsar("Comprobar", [this] { comprobar(); });
    alPulsar("BotonEdificio", [this] { verDatosEdificio(); });
    alPulsar("Exportar", [this] { exportarHoja(); });
    alPulsar("BotonGuardar", [this] { guardarPuntos(); });
    alPulsar("BotonDxf", [this] { guardarDxf(); });
    alPulsar("BotonAyuda", [this] { mostrarAyuda(); });
    conectarImpresion();
    alPulsar("BotonGrabarRGA", [this] { grabarRga(); });
    alPulsar("CargarRga", [this] { abrirRga(); });
    connect(control<QCheckBox>("Check"), &QCheckBox::toggled, this,
            [this](bool marcada) { alMarcarDibujarTodo(marcada); });
    connect(pantallaDibujo(), &PantallaDibujo::pulsado, this, [this] { quitarSeleccion(); });
    connect(pantallaDibujo(), &PantallaDibujo::pista, control<QLabel>("Label6"), &QLabel::setText);
    connect(pantallaDibujo(), &PantallaDibujo::aviso, this,
            [this](const QString& texto) { plataforma_.dialogos.mensaje(texto); });
    alPulsar("BotonSalir", [this] { salir(); });
    alPulsar("Interseccion", [this] { crearInterseccion(); });
    alPulsar("BotonFusionar", [this] { fusionarParcelas(); });
    alPulsar("VerIslas", [this] { verIslas(); });
    alPulsar("EliminarIslas", [this] { eliminarIslas(); });
    alPulsar("BotonSuperficie", [this] { ajustarSuperficie(); });
    conectarPuntos();

    const auto alElegir = [this](const char* nombre, auto&& accion) {
        connect(control<QComboBox>(nombre), &QComboBox::activated, this, accion);
    };
    alElegir("ComboFichero", [this] { alElegirTipoFichero(); });
    alElegir("ComboSeparadores", [this] { alElegirSeparadores(); });
    alElegir("ComboReferencia", [this] { alElegirReferencia(); });
    alElegir("ComboParcelas", [this](int posicion) { seleccionarParcela(posicion); });
    conectarIdentificador();
}
