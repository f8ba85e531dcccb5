/*
 * Creates every control of the building dialog under its object name and places it from a fixed
 * table in twips. Creation and placement are separate. crearControles builds the header, the two
 * frames and the hidden calendar. colocarDisenio then looks up each name in LUGARES through
 * control<T>() and sets its geometry, so each name in the table must have been created first. The
 * row tables pair a label with a line edit and its tooltip. Controls made inside a frame are
 * parented to it, which is why their coordinates are relative to the frame.
 */
#include "edificio/form_edificio.h"

#include "iconos/iconos.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ventana/twips.h"

// Controls inside a frame are placed from the frame's corner.

namespace {

// The dialog's fixed size in twips; BotonSalir, the lowest control, ends at 6060 + 420 = 6480,
// inside the 6720 height.
constexpr int ANCHO_DISENIO = 7200;
constexpr int ALTO_DISENIO = 6720;
// Entries are name, left, top, width, height in twips. For example, TextFechaComienzo at 3000, 780
// inside MarcoCondicion at 120, 1740 lands at 3120, 2520 in the dialog, in line with TextPrecision
// at x 3120.
constexpr LugarTwips LUGARES[] = {
    {"Titulo", 120, 120, 6960, 360},
    {"Label8", 240, 600, 2760, 285},
    {"Label9", 3120, 600, 3960, 285},
    {"Label10", 240, 930, 2760, 285},
    {"Label11", 3120, 930, 3960, 285},
    {"Label12", 240, 1305, 2760, 285},
    {"TextPrecision", 3120, 1290, 900, 315},
    {"CheckPiscina", 4560, 1290, 1500, 315},
    {"MarcoCondicion", 120, 1740, 6960, 1680},
    {"LabelFecha", 120, 375, 2760, 285},
    {"ComboCondicion", 3000, 360, 2400, 315},
    {"Label1", 120, 795, 2760, 285},
    {"TextFechaComienzo", 3000, 780, 1500, 315},
    {"BotonFechaComienzo", 4560, 765, 480, 345},
    {"Label2", 120, 1215, 2760, 285},
    {"TextFechaFinal", 3000, 1200, 1500, 315},
    {"BotonFechaFinal", 4560, 1185, 480, 345},
    {"MarcoOtrosDatos", 120, 3540, 6960, 2340},
    {"Label5", 120, 345, 2760, 285},
    {"ComboUso", 3000, 330, 2400, 315},
    {"Label4", 120, 735, 2760, 285},
    {"TextInmuebles", 3000, 720, 1200, 315},
    {"Label3", 120, 1125, 2760, 285},
    {"TextViviendas", 3000, 1110, 1200, 315},
    {"Label6", 120, 1515, 2760, 285},
    {"TextPlantas", 3000, 1500, 1200, 315},
    {"Label7", 120, 1905, 2760, 285},
    {"TextSuperficie", 3000, 1890, 1500, 315},
    {"BotonSalir", 5520, 6060, 1440, 420},
};

// One labelled box: the label's name and text, the box's name, and its tooltip.
struct Fila {
    const char* etiqueta;
    const char* texto;
    const char* caja;
    const char* ayuda;
};

// Parented to MarcoCondicion by crearMarcoCondicion.
constexpr Fila FECHAS[] = {
    {"Label1", "Fecha de comienzo:", "TextFechaComienzo",
     "Puede escribir aquí la fecha en formato separado por barra"},
    {"Label2", "Fecha de finalización:", "TextFechaFinal",
     "Puede escribir aquí la fecha en formato separado por barra. La fecha de final solo "
     "existirá en obras terminadas y se corresponderá con la fecha del certificado de fin de "
     "obra. En obras en construcción se dejará en blanco."},
};

// Parented to MarcoOtrosDatos. The empty tooltip on the floors box leaves it with no tooltip text.
constexpr Fila CUENTAS[] = {
    {"Label4", "Nº de inmuebles:", "TextInmuebles",
     "Suma de viviendas, locales comerciales, plazas de garaje, etc."},
    {"Label3", "Nº de viviendas:", "TextViviendas", "Número de viviendas en el edificio"},
    {"Label6", "Nº de plantas sobre rasante:", "TextPlantas", ""},
    {"Label7", "Superficie construida (m2):", "TextSuperficie",
     "Suma de superficies cubiertas de todas las plantas medida por el contorno exterior de los "
     "muros, en metros cuadrados. En el caso de fachadas inclinadas, la superficie se medirá al "
     "nivel del suelo de cada planta. Los balcones, terrazas, porches y demás elementos "
     "análogos que estén cubiertos se computarán de acuerdo con la legislación urbanística "
     "aplicable."},
};

QLabel* crearEtiqueta(QWidget* padre, const char* nombre, const char* texto) {
    auto* etiqueta = new QLabel(QString::fromUtf8(texto), padre);
    etiqueta->setObjectName(nombre);
    return etiqueta;
}

QLineEdit* crearCaja(QWidget* padre, const char* nombre, const char* ayuda) {
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    caja->setToolTip(QString::fromUtf8(ayuda));
    return caja;
}

void crearFila(QWidget* padre, const Fila& fila) {
    crearEtiqueta(padre, fila.etiqueta, fila.texto);
    crearCaja(padre, fila.caja, fila.ayuda);
}

// The text shows what was chosen from the list, or a stored code the list does not know;
// typing cannot change it.
QComboBox* crearLista(QWidget* padre, const char* nombre, const char* ayuda) {
    auto* lista = new QComboBox(padre);
    lista->setObjectName(nombre);
    lista->setToolTip(QString::fromUtf8(ayuda));
    lista->setEditable(true);
    lista->lineEdit()->setReadOnly(true);
    // NoInsert keeps the lists to the model's table entries.
    lista->setInsertPolicy(QComboBox::NoInsert);
    return lista;
}

// No button is the dialog's default, so Enter in a box never presses one.
QPushButton* crearBoton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setAutoDefault(false);
    // The icon is looked up by the button's object name.
    boton->setIcon(iconoDe(QString::fromLatin1(nombre)));
    return boton;
}

QGroupBox* crearMarco(QWidget* padre, const char* nombre, const char* titulo) {
    auto* marco = new QGroupBox(QString::fromUtf8(titulo), padre);
    marco->setObjectName(nombre);
    return marco;
}

} // namespace

void FormEdificio::crearControles() {
    crearCabecera();
    crearMarcoCondicion();
    crearMarcoOtrosDatos();
    // A direct child of the dialog, not of a frame, so it can be drawn over both frames. It stays
    // hidden until a date button shows it.
    auto* calendario = new QCalendarWidget(this);
    calendario->setObjectName("calendario");
    calendario->setLocale(QLocale(QLocale::Spanish, QLocale::Spain)); // speaks as the window does
    calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario->hide();
    crearBoton(this, "BotonSalir", QStringLiteral("Salir"));
}

void FormEdificio::crearCabecera() {
    // Left empty here; cargar writes the parcel number into it.
    QLabel* titulo = crearEtiqueta(this, "Titulo", "");
    titulo->setAlignment(Qt::AlignCenter);
    QFont letra = titulo->font();
    letra.setBold(true);
    // The title's current size is enlarged by a quarter and made bold.
    letra.setPointSizeF(letra.pointSizeF() * 1.25);
    titulo->setFont(letra);
    crearEtiqueta(this, "Label8", "Referencia / Identificativo:");
    // Labels 9 and 11 are filled by cargar with the reference and reference system passed in.
    crearEtiqueta(this, "Label9", "");
    crearEtiqueta(this, "Label10", "Sistema de referencia:");
    crearEtiqueta(this, "Label11", "");
    crearFila(this,
              {"Label12", "Precisión estimada (m.):", "TextPrecision", "0,2 metros como máximo"});
    auto* piscina = new QCheckBox(QStringLiteral("Es piscina"), this);
    piscina->setObjectName("CheckPiscina");
    piscina->setToolTip(QStringLiteral("Desmarcar para ver las parcelas individualmente"));
}

void FormEdificio::crearMarcoCondicion() {
    QGroupBox* marco = crearMarco(this, "MarcoCondicion", "Condición de la construcción");
    crearEtiqueta(marco, "LabelFecha", "Condición:");
    crearLista(marco, "ComboCondicion", "Seleccione una condición");
    for (const Fila& fila : FECHAS)
        crearFila(marco, fila);
    crearBoton(marco, "BotonFechaComienzo", QStringLiteral("..."));
    crearBoton(marco, "BotonFechaFinal", QStringLiteral("..."));
}

void FormEdificio::crearMarcoOtrosDatos() {
    QGroupBox* marco = crearMarco(this, "MarcoOtrosDatos", "Otros datos de la construcción");
    crearEtiqueta(marco, "Label5", "Uso:");
    crearLista(marco, "ComboUso", "Seleccione un uso");
    for (const Fila& fila : CUENTAS)
        crearFila(marco, fila);
}

// Converts through the dialog itself, so every geometry and the fixed size use one scale.
int FormEdificio::px(int twips) const {
    return pixelesDeTwips(*this, twips);
}

void FormEdificio::colocarDisenio() {
    for (const LugarTwips& lugar : LUGARES)
        control<QWidget>(lugar.nombre)
            ->setGeometry(px(lugar.izquierda), px(lugar.arriba), px(lugar.ancho), px(lugar.alto));
    // The calendar is not in LUGARES: it gets its natural size here and is only moved when a date
    // button shows it.
    auto* calendario = control<QCalendarWidget>("calendario");
    calendario->resize(calendario->sizeHint());
    // Fixed size, so the twips layout is never stretched.
    setFixedSize(px(ANCHO_DISENIO), px(ALTO_DISENIO));
}
