/*
 * Runs the building-data dialog for the parcel that was current when it opened. The constructor
 * creates every control under a name, places the controls, loads the stored data through
 * trazalia::formularioDe, and only then wires signals and key filters. Controls are reached only
 * through control<T>(name), so the names in this file, the layout table and the exit steps must
 * match. Apart from the pool box, which writes esPiscina at once, nothing is stored while editing:
 * leer() collects the form when leaving. The two lists remember their last chosen text, and a
 * calendar child fills either date box.
 */
#include "edificio/form_edificio.h"

#include "edificio/codigos_edificio.h"
#include "edificio/precision_edificio.h"
#include "ventana/centrar.h"
#include "ventana/dialogo_fijo.h"
#include "ventana/enter_pulsa.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The explicit length lets the view come from any UTF-8 text, not only a NUL-terminated one.
QString texto(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string utf8(const QString& texto) {
    return texto.toStdString();
}

void llenarLista(QComboBox* lista, std::span<const trazalia::CodigoEdificio> tabla) {
    for (const trazalia::CodigoEdificio& entrada : tabla)
        lista->addItem(texto(entrada.mostrado));
}

// A text the list does not have is shown as it is, with no entry chosen.
void mostrarEnLista(QComboBox* lista, const QString& mostrado) {
    // findText gives -1 for an unknown text, so no entry is selected, and setEditText still shows
    // the text in the editable line.
    lista->setCurrentIndex(lista->findText(mostrado, Qt::MatchExactly));
    lista->setEditText(mostrado);
}

// Enter moves on along these boxes, skipping those that are disabled.
constexpr const char* CADENA_ENTER[] = {"TextPrecision",  "ComboCondicion", "TextFechaComienzo",
                                        "TextFechaFinal", "ComboUso",       "TextInmuebles"};

// What a pool does not have: emptied and disabled while "Es piscina" is ticked.
constexpr const char* CAJAS_OBRA[] = {"TextPrecision", "TextFechaComienzo", "TextFechaFinal",
                                      "TextInmuebles", "TextViviendas",     "TextPlantas",
                                      "TextSuperficie"};
// Disabling MarcoOtrosDatos also disables every control inside it, ComboUso included;
// ComboCondicion stays enabled.
constexpr const char* CONTROLES_OBRA[] = {"TextPrecision",   "TextFechaComienzo",
                                          "TextFechaFinal",  "BotonFechaComienzo",
                                          "BotonFechaFinal", "MarcoOtrosDatos"};

} // namespace

// parcela_ is fixed here, so a later change of the current parcel does not redirect this window's
// reads or writes.
FormEdificio::FormEdificio(Plataforma plataforma, trazalia::ConjuntoParcelas& conjunto,
                           const QString& referencia, const QString& sistemaReferencia,
                           QWidget* padre)
    : QDialog(padre, MARCO_DIALOGO_FIJO)
    , plataforma_(plataforma)
    , conjunto_(conjunto)
    , parcela_(conjunto.parcelaActual()) {
    prepararDialogo(*this, "FormEdificio", QStringLiteral("Generar fichero GML catastro"));
    crearControles();
    colocarDisenio();
    // cargar runs before conectarEventos, so its setChecked(true) fires no handler; that is why
    // cargar calls alMarcarPiscina itself.
    cargar(referencia, sistemaReferencia);
    conectarEventos();
    pulsarConEnter(*this);
}

void FormEdificio::cargar(const QString& referencia, const QString& sistemaReferencia) {
    centrarEnPantalla(*this);
    control<QLabel>("Titulo")->setText(QStringLiteral("Datos complementarios parcela Nº ") +
                                       QLatin1Char(' ') + QString::number(parcela_));
    control<QLabel>("Label9")->setText(referencia);
    control<QLabel>("Label11")->setText(sistemaReferencia);
    // The lists are filled before mostrar, so mostrarEnLista can find and select the stored texts.
    llenarLista(control<QComboBox>("ComboCondicion"), trazalia::CONDICIONES_CONSTRUCCION);
    llenarLista(control<QComboBox>("ComboUso"), trazalia::USOS_EDIFICIO);
    const trazalia::FormularioEdificio formulario =
        trazalia::formularioDe(datos(), conjunto_.parcela(parcela_).superficie);
    mostrar(formulario);
    // Seeds the texts that a typed key puts back, in case the user never picks from a list.
    ultimaCondicion_ = texto(formulario.condicion);
    ultimoUso_ = texto(formulario.uso);
    if (formulario.esPiscina) {
        control<QCheckBox>("CheckPiscina")->setChecked(true);
        alMarcarPiscina(true);
    }
}

void FormEdificio::conectarEventos() {
    connect(control<QCheckBox>("CheckPiscina"), &QCheckBox::toggled, this,
            &FormEdificio::alMarcarPiscina);
    // textActivated comes only from a user's choice, so mostrarEnLista's programmatic changes do
    // not overwrite the remembered texts.
    connect(control<QComboBox>("ComboCondicion"), &QComboBox::textActivated, this,
            [this](const QString& elegido) { ultimaCondicion_ = elegido; });
    connect(control<QComboBox>("ComboUso"), &QComboBox::textActivated, this,
            [this](const QString& elegido) { ultimoUso_ = elegido; });
    connect(control<QPushButton>("BotonFechaComienzo"), &QPushButton::clicked, this,
            [this] { alPulsarFecha(1); });
    connect(control<QPushButton>("BotonFechaFinal"), &QPushButton::clicked, this,
            [this] { alPulsarFecha(2); });
    auto* calendario = control<QCalendarWidget>("calendario");
    // clicked and activated (Enter or double click) both pick the day.
    connect(calendario, &QCalendarWidget::clicked, this, &FormEdificio::alElegirDia);
    connect(calendario, &QCalendarWidget::activated, this, &FormEdificio::alElegirDia);
    connect(control<QPushButton>("BotonSalir"), &QPushButton::clicked, this, &FormEdificio::salir);
    for (const char* nombre : CADENA_ENTER)
        control<QWidget>(nombre)->installEventFilter(this);
}

// Looked up again on each call through parcela_, so no stored reference is kept into conjunto_.
trazalia::DatosEdificio& FormEdificio::datos() {
    return conjunto_.parcela(parcela_).edificio;
}

void FormEdificio::mostrar(const trazalia::FormularioEdificio& formulario) {
    mostrarEnLista(control<QComboBox>("ComboCondicion"), texto(formulario.condicion));
    mostrarEnLista(control<QComboBox>("ComboUso"), texto(formulario.uso));
    // The string references bind to formulario's members, which outlive the loop below.
    const std::pair<const char*, const std::string&> cajas[] = {
        {"TextFechaComienzo", formulario.fechaComienzo},
        {"TextFechaFinal", formulario.fechaFinal},
        {"TextInmuebles", formulario.inmuebles},
        {"TextViviendas", formulario.viviendas},
        {"TextPlantas", formulario.plantas},
        {"TextSuperficie", formulario.superficie},
        {"TextPrecision", formulario.precision},
    };
    for (const auto& [nombre, valor] : cajas)
        control<QLineEdit>(nombre)->setText(texto(valor));
}

// Every box is read, including those disabled by the pool box, which are empty then.
trazalia::FormularioEdificio FormEdificio::leer() const {
    const auto caja = [this](const char* nombre) {
        return utf8(control<QLineEdit>(nombre)->text());
    };
    return {
        .condicion = utf8(control<QComboBox>("ComboCondicion")->currentText()),
        .fechaComienzo = caja("TextFechaComienzo"),
        .fechaFinal = caja("TextFechaFinal"),
        .uso = utf8(control<QComboBox>("ComboUso")->currentText()),
        .inmuebles = caja("TextInmuebles"),
        .viviendas = caja("TextViviendas"),
        .plantas = caja("TextPlantas"),
        .superficie = caja("TextSuperficie"),
        .precision = caja("TextPrecision"),
        .esPiscina = control<QCheckBox>("CheckPiscina")->isChecked(),
    };
}

// The parcel is marked at once; the emptied boxes are not filled again when the box is cleared.
void FormEdificio::alMarcarPiscina(bool marcada) {
    // The model's flag is an int, stored as 1 or 0.
    datos().esPiscina = marcada ? 1 : 0;
    if (marcada) {
        for (const char* nombre : CAJAS_OBRA)
            control<QLineEdit>(nombre)->clear();
        // An empty text clears both the selection and the shown text of the use list.
        mostrarEnLista(control<QComboBox>("ComboUso"), {});
        control<QWidget>("calendario")->hide();
    } else {
        // Unticking restores only the proposed precision; the dates, counts and use stay empty.
        control<QLineEdit>("TextPrecision")->setText(texto(trazalia::PRECISION_PROPUESTA));
    }
    habilitarDatosObra(!marcada);
}

void FormEdificio::habilitarDatosObra(bool habilitados) {
    for (const char* nombre : CONTROLES_OBRA)
        control<QWidget>(nombre)->setEnabled(habilitados);
}

// The calendar opens below the date rows, on today, to fill the box whose button was pressed.
void FormEdificio::alPulsarFecha(int fecha) {
    // Remembered so alElegirDia knows which box to fill when the day is chosen later.
    fechaEnCurso_ = fecha;
    const QWidget* caja = control<QWidget>(fecha == 1 ? "TextFechaComienzo" : "TextFechaFinal");
    // The date boxes sit inside MarcoCondicion, while the calendar is a direct child of the
    // dialog, so the corner is mapped into dialog coordinates.
    const QPoint esquina = caja->mapTo(this, QPoint(0, 0));
    auto* calendario = control<QCalendarWidget>("calendario");
    calendario->setSelectedDate(plataforma_.reloj.ahora().date());
    // Start box: frame top 1740 + box top 780 = 2520 twips, plus 1000 gives 3520. End box: 1740 +
    // 1200 = 2940, plus 600 gives 3540. Either way the calendar opens just below the frame's
    // bottom edge at 3420.
    calendario->move(esquina.x(), esquina.y() + px(fecha == 1 ? 1000 : 600));
    calendario->show();
    calendario->raise();
    calendario->setFocus();
}

void FormEdificio::alElegirDia(const QDate& dia) {
    const char* caja = fechaEnCurso_ == 1 ? "TextFechaComienzo" : "TextFechaFinal";
    // Written as day/month/year with slashes, as the date tooltips describe.
    control<QLineEdit>(caja)->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
    control<QWidget>("calendario")->hide();
}

// A press that reaches the dialog itself, outside any control that takes it, closes an open
// calendar.
void FormEdificio::mousePressEvent(QMouseEvent* evento) {
    control<QWidget>("calendario")->hide();
    QDialog::mousePressEvent(evento);
}

// Escape would close the dialog without the exit steps; only "Salir" and the close box leave.
void FormEdificio::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool FormEdificio::eventFilter(QObject* objeto, QEvent* evento) {
    // Key presses in the chain boxes are checked first; a consumed key goes no further.
    if (evento->type() == QEvent::KeyPress &&
        filtrarTecla(objeto, *static_cast<QKeyEvent*>(evento)))
        return true;
    auto* precision = control<QLineEdit>("TextPrecision");
    // Leaving the precision box turns decimal commas into points, so "0,15" becomes "0.15" before
    // it is read.
    if (evento->type() == QEvent::FocusOut && objeto == precision &&
        precision->text().contains(QLatin1Char(',')))
        precision->setText(precision->text().replace(QLatin1Char(','), QLatin1Char('.')));
    return QDialog::eventFilter(objeto, evento);
}

// Enter moves along the chain; in the lists, a typed key puts back the text last chosen.
bool FormEdificio::filtrarTecla(QObject* objeto, const QKeyEvent& tecla) {
    // Enter is always consumed in the chain, so it never reaches the dialog's own Enter handling.
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
        pasarFocoDesde(objeto);
        return true;
    }
    auto* lista = qobject_cast<QComboBox*>(objeto);
    // Counts as typing: Backspace, Delete, or a key with printable text. Arrow keys and other
    // navigation pass through to the list.
    const bool escribe = tecla.key() == Qt::Key_Backspace || tecla.key() == Qt::Key_Delete ||
                         (!tecla.text().isEmpty() && tecla.text().front().isPrint());
    if (!lista || !escribe)
        return false;
    // Only the two lists are in the chain, so any list that is not the condition list is the use
    // list.
    const bool esCondicion = lista == control<QComboBox>("ComboCondicion");
    mostrarEnLista(lista, esCondicion ? ultimaCondicion_ : ultimoUso_);
    return true;
}

void FormEdificio::pasarFocoDesde(QObject* objeto) {
    // Matched by object name; the projection lets each const char* compare with the object's
    // QString name.
    const auto desde = std::ranges::find(CADENA_ENTER, objeto->objectName(),
                                         [](const char* nombre) { return QLatin1String(nombre); });
    if (desde == std::end(CADENA_ENTER))
        return;
    // Disabled boxes are skipped. For example, with "Es piscina" ticked, Enter in ComboCondicion
    // finds both date boxes disabled, and ComboUso and TextInmuebles disabled through their frame,
    // so focus stays where it is.
    for (auto siguiente = std::next(desde); siguiente != std::end(CADENA_ENTER); ++siguiente) {
        QWidget* destino = control<QWidget>(*siguiente);
        if (destino->isEnabled()) {
            destino->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
