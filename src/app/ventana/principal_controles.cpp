/*
 * Builds every child control of the main window and later finds the ones the window code keeps by
 * their object names. crearControles creates the widgets in four groups, each parented to the
 * window or to one of its frames, without placing them. The object names are the only link to the
 * rest of the window: the layout table, the enabling table and resolverControles all look controls
 * up through porNombre. So crearControles must run before resolverControles or any placement, or
 * the lookups find nothing and their assertions fire in debug builds.
 */
#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "iconos/iconos.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

// One button: its object name, which is also the key for its icon, its place and its enabling; the
// caption, where empty gives an icon-only button; and the tooltip. Both texts are read as UTF-8.
struct Definicion {
    const char* nombre;
    const char* titulo;
    const char* ayuda;
};

// The point commands, in the column right of the grid, top to bottom.
constexpr Definicion BOTONES_PUNTOS[] = {
    {"BotonSubir", "", "Subir una posición hacia arriba"},
    {"BotonBajar", "", "Bajar una posición hacia abajo"},
    {"BotonInsertar", "", "Insertar punto en punto medio entre éste y el punto anterior"},
    {"BotonEditar", "", "Editar punto. Poner coordenadas a mano"},
    {"BotonEliminar", "", "Eliminar punto individual"},
    {"BotonSeleccion", "", "Eliminar selección de puntos consecutivos"},
    {"BotonBloque", "", "Seleccionar bloque de puntos"},
    {"BotonCortar", "", "Corta punto o bloque seleccionado"},
    {"BotonCopiar", "", "Copiar punto"},
    {"BotonPegar", "", "Pegar fila o bloque seleccionado"},
    {"BotonInvertir", "", "Invertir orden entre selección consecutiva"},
    {"BotonRenumerar", "", "Renumerar puntos consecutivos a partir de un punto inicial"},
    {"Interseccion", "", "Crear punto por intersección"},
    {"BotonCargar", "", "Cargar fichero de puntos y mezcla a partir del último punto del listado"},
};

// The outputs, below the column.
constexpr Definicion BOTONES_SALIDAS[] = {
    {"BotonImprimir", "", "Imprime listado de coordenadas"},
    {"Exportar", "", "Exporta listado de puntos de parcela a excel"},
    {"BotonDxf", "",
     "Guarda Dxf con puntos en los vértices de polilinea. Si la casilla Dibujar todo esta "
     "activada se genera un Dxf de polilíneas y puntos de todas las parcelas, si esta "
     "desactivada se genera un Dxf de parcela que incluye además número de punto"},
    {"BotonGuardar", "",
     "Guardar archivo de texto. Se guardará con la extensión indicada en Tipo Fichero, por "
     "defecto *.Txt"},
    {"BotonSuperficie", "", "Permite modificar la superficie en una cantidad pequeña."},
};

// The buttons of the top band. Their order here only sets creation order: where each goes is
// decided by name in the layout table.
constexpr Definicion BOTONES_SUPERIORES[] = {
    {"BotonEdificio", "Ver datos edificio", ""},
    {"Copy", "", "Copiar referencia al portapapeles"},
    {"EliminarParcela", "Eliminar parcela", "Eliminar parcela"},
    {"BotonFusionar", "Fusionar parcelas", "Fusionar dos parcelas en una. Parcela discontinua"},
    {"BotonAgregar", "  Agregar parcela", "Agrega nueva parcela al conjunto de parcelas"},
    {"Abrir", "Importar dibujo", "Abre un dibujo completo desde cero"},
    {"AbrirIsla", "Importar Islas",
     "La isla es una parcela dentro de otra. Debe tener la parcela seleccionada donde se "
     "insertará la isla"},
    {"EliminarIslas", "", "Eliminar las  islas de la parcela activa"},
    {"VerIslas", "", "Identificar islas de la parcela"},
    {"CargarRga", "Abrir RGA", "Carga archivo específico del programa"},
    {"BotonGrabarRGA", "  Grabar RGA", "Graba un archivo específico del programa"},
    {"Guardar", "GML general", ""},
    {"GuardarI", "Generar GML individual", ""},
    {"Comprobar", "Comprobar",
     "Comprobar la geometría de las parcelas antes de generar el GML: lo que el Catastro "
     "rechazaría y lo que conviene mirar"},
    {"BotonDeshacer", "", "Deshacer"},
    {"BotonRehacer", "", "Rehacer"},
    {"BotonAyuda", "", "Ayuda"},
    {"BotonSalir", "Salir del programa", ""},
};

// A frame with a box layout running in the given direction, 4 pixels of side margin, none above or
// below, and 8 pixels between items. The radio buttons crearOpcion adds to one frame are siblings,
// so Qt's default auto-exclusivity makes them one group where checking one unchecks the others.
QFrame* crearMarco(QWidget* padre, const char* nombre,
                   QBoxLayout::Direction direccion = QBoxLayout::LeftToRight) {
    auto* marco = new QFrame(padre);
    marco->setObjectName(nombre);
    auto* disposicion = new QBoxLayout(direccion, marco);
    disposicion->setContentsMargins(4, 0, 4, 0);
    disposicion->setSpacing(8);
    return marco;
}

} // namespace

// The button is parented to the window and not added to any layout: it stays where it is created
// until the layout code moves it by name. The pointer it returns is not kept by the callers in
// this file.
QPushButton* Principal::crearBoton(const char* nombre, const char* titulo, const char* ayuda) {
    auto* boton = new QPushButton(QString::fromUtf8(titulo), this);
    boton->setObjectName(nombre);
    boton->setToolTip(QString::fromUtf8(ayuda));
    boton->setIcon(iconoDe(nombre));
    return boton;
}

// The option is both parented to the frame and appended to its layout, so the call order sets the
// visual order: left to right, or top to bottom for a TopToBottom frame.
QRadioButton* Principal::crearOpcion(QWidget* marco, const char* nombre, const char* titulo,
                                     const char* ayuda) {
    auto* opcion = new QRadioButton(QString::fromUtf8(titulo), marco);
    opcion->setObjectName(nombre);
    opcion->setToolTip(QString::fromUtf8(ayuda));
    marco->layout()->addWidget(opcion);
    return opcion;
}

// A label parented to the window, outside any layout; an empty text leaves it blank until other
// code writes into it.
QLabel* Principal::crearEtiqueta(const char* nombre, const QString& texto) {
    auto* etiqueta = new QLabel(texto, this);
    etiqueta->setObjectName(nombre);
    return etiqueta;
}

QComboBox* Principal::crearLista(const char* nombre) {
    auto* lista = new QComboBox(this);
    lista->setObjectName(nombre);
    return lista;
}

// The order is the creation order. Where siblings overlap, the ones created later paint above the
// earlier ones.
void Principal::crearControles() {
    crearBandaSuperior();
    crearOpciones();
    crearColumnaPuntos();
    crearZonaTrabajo();
}

// The title starts empty and is filled elsewhere; its font is bold and a quarter larger than the
// default, for example 8 points becoming 10.
void Principal::crearBandaSuperior() {
    auto* titulo = crearEtiqueta("Titulo", {});
    titulo->setAlignment(Qt::AlignCenter);
    QFont letra = titulo->font();
    letra.setBold(true);
    letra.setPointSizeF(letra.pointSizeF() * 1.25);
    titulo->setFont(letra);

    // None of these buttons is stored: the window reaches them later through porNombre, and only
    // some of them through c_.
    for (const Definicion& d : BOTONES_SUPERIORES)
        crearBoton(d.nombre, d.titulo, d.ayuda);

    auto* referencia = new QLineEdit(this);
    referencia->setObjectName("TextRefCatastral");
    referencia->setToolTip(QString::fromUtf8(
        "En caso de referencia catastral los primeros 14 dígitos. En caso de Identificativo "
        "cualquier número y letra incluido guión y punto decimal."));
    crearEtiqueta("EtiquetaRefCatastral", QStringLiteral("Ref. catastral /identificativo:"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    crearEtiqueta("EtiquetaReferencia", QStringLiteral("Sistema de referencia:"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    crearEtiqueta("Label5", QStringLiteral("Parcelas:"));
    crearEtiqueta("EtiquetaFichero", QStringLiteral("Tipo fichero:"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    crearEtiqueta("EtiquetaSeparadores", QStringLiteral("Separadores:"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The four lists start empty; their entries are added outside this method.
    for (const char* nombre :
         {"ComboReferencia", "ComboParcelas", "ComboFichero", "ComboSeparadores"})
        crearLista(nombre);

    auto* dibujarTodo = new QCheckBox(QStringLiteral("Dibujar todo"), this);
    dibujarTodo->setObjectName("Check");
    dibujarTodo->setToolTip(QStringLiteral("Desmarcar para ver las parcelas individualmente"));
}

// Builds five frames of options. In each frame the first option is checked, so every group starts
// with exactly one choice: parcel mode, 2 decimals, rounding to whole numbers, the outline view
// and naming by cadastral reference. The plain labels go into the frames before their options, so
// they show first.
void Principal::crearOpciones() {
    QFrame* modo = crearMarco(this, "MarcoModo");
    crearOpcion(modo, "OptionParcela", "Parcela", "Activar para crear los Gml de parcela catastral")
        ->setChecked(true);
    crearOpcion(modo, "OptionEdificio", "Edificio", "Activar para crear los Gml de edificio");

    QFrame* decimales = crearMarco(this, "MarcoDecimales");
    decimales->layout()->addWidget(new QLabel(QStringLiteral("Nº decimales:"), decimales));
    crearOpcion(decimales, "Option2d", "2", "Recomendable 2 decimales")->setChecked(true);
    crearOpcion(decimales, "Option3d", "3");

    QFrame* redondeo = crearMarco(this, "MarcoRedondeo");
    redondeo->layout()->addWidget(new QLabel(QStringLiteral("Redondeo:"), redondeo));
    crearOpcion(redondeo, "OptionSiredondeo", "Si", "Redondeo de superficie a número entero")
        ->setChecked(true);
    crearOpcion(redondeo, "OptionNoredondeo", "No", "Redondeo de superficie a dos decimales");

    QFrame* vista = crearMarco(this, "MarcoVista", QBoxLayout::TopToBottom);
    crearOpcion(vista, "Option1", "Parcela")->setChecked(true);
    crearOpcion(vista, "Option2", "Isla");

    QFrame* nombre = crearMarco(this, "MarcoNombre");
    crearOpcion(nombre, "OptionReferencia", "Ref. catastral")->setChecked(true);
    crearOpcion(nombre, "OptionIdentificativo", "Identificativo");
}

// The point commands are created before the outputs, in the order of their tables.
void Principal::crearColumnaPuntos() {
    for (const Definicion& d : BOTONES_PUNTOS)
        crearBoton(d.nombre, d.titulo, d.ayuda);
    for (const Definicion& d : BOTONES_SALIDAS)
        crearBoton(d.nombre, d.titulo, d.ayuda);
}

// The point grid hides its row header. The drawing widget is created with the window as parent and
// is not kept here; resolverControles finds it later under the name "PantallaDibujo".
void Principal::crearZonaTrabajo() {
    crearEtiqueta("Label15", QStringLiteral("Listado de puntos"))->setAlignment(Qt::AlignCenter);
    auto* rejilla = new QTableView(this);
    rejilla->setObjectName("GridPuntos");
    rejilla->verticalHeader()->hide();

    new PantallaDibujo(this);

    // Label6 is drawn as a sunken panel. Label1 starts blank, and ajustarSuperficie writes the
    // declared area into it as " S=… m2".
    auto* estado = crearEtiqueta("Label6", {});
    estado->setFrameShape(QFrame::Panel);
    estado->setFrameShadow(QFrame::Sunken);
    crearEtiqueta("Label1", {});
}

// findChild searches all descendants, so options inside the frames are found too. If two widgets
// shared a name, only one of them would be returned. The assertion only acts in debug builds; in a
// release build a wrong name gives a null pointer to the caller.
QWidget* Principal::porNombre(const char* nombre) const {
    auto* encontrado = findChild<QWidget*>(QString::fromLatin1(nombre));
    Q_ASSERT_X(encontrado, "Principal::porNombre", nombre);
    return encontrado;
}

// The generic lambda takes T from the type of the field, so each qobject_cast checks that the
// control created under that name has the class the field expects. A wrong class gives null, and
// the assertion names the control. Every name here must match one given in the creation methods
// above.
void Principal::resolverControles() {
    const auto de = [this]<typename T>(T*& campo, const char* nombre) {
        campo = qobject_cast<T*>(porNombre(nombre));
        Q_ASSERT_X(campo, "Principal::resolverControles", nombre);
    };
    de(c_.titulo, "Titulo");
    de(c_.estado, "Label6");
    de(c_.superficie, "Label1");
    de(c_.cuentaParcelas, "Label5");
    de(c_.tituloRejilla, "Label15");
    de(c_.nombreParcela, "TextRefCatastral");
    de(c_.sistemas, "ComboReferencia");
    de(c_.listaParcelas, "ComboParcelas");
    de(c_.tiposFichero, "ComboFichero");
    de(c_.formatos, "ComboSeparadores");
    de(c_.dibujarTodo, "Check");
    de(c_.modoParcela, "OptionParcela");
    de(c_.modoEdificio, "OptionEdificio");
    de(c_.vistaContorno, "Option1");
    de(c_.vistaIslas, "Option2");
    de(c_.dosDecimales, "Option2d");
    de(c_.tresDecimales, "Option3d");
    de(c_.redondeoEntero, "OptionSiredondeo");
    de(c_.redondeoDecimal, "OptionNoredondeo");
    de(c_.porReferencia, "OptionReferencia");
    de(c_.porIdentificativo, "OptionIdentificativo");
    de(c_.gmlGeneral, "Guardar");
    de(c_.gmlIndividual, "GuardarI");
    de(c_.imprimir, "BotonImprimir");
    de(c_.deshacer, "BotonDeshacer");
    de(c_.rehacer, "BotonRehacer");
    de(c_.copiar, "Copy");
    de(c_.rejilla, "GridPuntos");
    de(c_.dibujo, "PantallaDibujo");
}
