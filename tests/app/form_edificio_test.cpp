// The building data window: what it shows, the pool state, the calendar, the keys and the exit.
#include "support/dialogos_guionados.h"

#include "edificio/form_edificio.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>

#include <memory>
#include <span>

namespace {

using trazalia::DatosEdificio;

// Must match the window's text exactly, since mensajes compares whole strings; a date not in
// two-digit dd/mm/yyyy form, or an empty one, gets this message.
const QString FORMATO =
    QStringLiteral("Formato de fecha incorrecto. Insértelo con el siguiente formato: dd/mm/aaaa");
const QString DIA = QStringLiteral("Formato de fecha incorrecto. Día del mes incorrecto. "
                                   "Insértelo con el siguiente formato: dd/mm/aaaa");
const QString MES = QStringLiteral("Formato de fecha incorrecto. Numeración de mes incorrecto. "
                                   "Insértelo con el siguiente formato: dd/mm/aaaa");
const QString ANIO = QStringLiteral("Formato de fecha incorrecto. Numeraciónb de año incorrecto. "
                                    "Insértelo con el siguiente formato: dd/mm/aaaa");
// Given for precisions the window refuses: 0.3 passes, while 0.5, 0.04 and -0.2 are refused.
const QString PRECISION = QStringLiteral("Precisión muy elevada o no adecuada");

// Data the window must not lose when the user leaves it early.
DatosEdificio anteriores() {
    // Stored codes, not the lists' texts: "ruin" shows as "En ruinas"; parcel 1 always holds
    // these, so the tests can prove only the current parcel is written.
    return {.condicion = "ruin",
            .fechaComienzo = "1990-05-06",
            .fechaFinal = "1991-07-08",
            .uso = "3_industrial",
            .numInmuebles = "9",
            .numViviendas = "8",
            .numPlantas = "7",
            .superficieConstruida = "600",
            .precision = "0.1",
            .esPiscina = 0};
}

// Two parcels with the second current, as BotonEdificio opens the window: the flag set first.
class Prueba {
public:
    // The window reads the parcel when it is built, so the data, the area and the clock are all
    // set before abrir; a default area of 1234.6 shows as "1235".
    explicit Prueba(const DatosEdificio& datos = {}, double superficie = 1234.6) {
        conjunto_.colocarParcelas(2, std::vector<trazalia::Parcela>(1));
        conjunto_.ponerParcelaActual(2);
        conjunto_.parcela(1).edificio = anteriores();
        conjunto_.parcela(2).edificio = datos;
        conjunto_.parcela(2).superficie = superficie;
        plataforma_.reloj.momento = QDateTime(QDate(2024, 2, 28), QTime(10, 0));
        abrir();
    }

    void abrir() {
        // Set before the window is built, as the main window does; with it false, Salir only
        // closes (see sinEdicionEnCursoSoloCierra).
        conjunto_.editandoEdificio = true;
        // A second call destroys the previous window and opens a new one over the same document,
        // which serviciosVuelveComoComercial uses to reopen.
        ventana_ = std::make_unique<FormEdificio>(plataforma_.plataforma(), conjunto_,
                                                  QStringLiteral("9872023VH5797S"),
                                                  QStringLiteral("ETRS89 HUSO 30"));
        ventana_->show();
        // A window that never appears aborts the whole run, since every later check would act on
        // an unmapped window.
        if (!QTest::qWaitForWindowExposed(ventana_.get()))
            qFatal("La ventana no llegó a mostrarse");
    }

    // Key presses and focus need an active window, so keyboard tests check this first.
    bool activar() {
        ventana_->activateWindow();
        return QTest::qWaitForWindowActive(ventana_.get());
    }

    // Looks the control up by object name and aborts the run when it is missing, rather than
    // dereferencing null.
    template <typename T> T* control(const char* nombre) {
        T* encontrado = ventana_->findChild<T*>(QString::fromLatin1(nombre));
        if (!encontrado)
            qFatal("No existe el control %s", nombre);
        return encontrado;
    }

    QString texto(const char* caja) { return control<QLineEdit>(caja)->text(); }

    // Types character by character after clearing, so the window handles the input as it would
    // from the keyboard; an empty text only clears the box.
    void escribir(const char* caja, const QString& texto) {
        control<QLineEdit>(caja)->clear();
        QTest::keyClicks(control<QLineEdit>(caja), texto);
    }

    // Chooses with the arrow keys, as from the keyboard.
    void elegir(const char* lista, const QString& entrada) {
        auto* combo = control<QComboBox>(lista);
        const int destino = combo->findText(entrada);
        QVERIFY2(destino >= 0, qPrintable(entrada));
        // At most 10 presses, each moving toward the target; the lists hold six and five entries,
        // so that is always enough.
        for (int paso = 0; paso < 10 && combo->currentIndex() != destino; ++paso)
            QTest::keyClick(combo, combo->currentIndex() < destino ? Qt::Key_Down : Qt::Key_Up);
        // Confirms the arrows landed on the wanted entry.
        QCOMPARE(combo->currentText(), entrada);
    }

    // A click on the box itself: the check box is wider than its text.
    void marcarPiscina() {
        auto* piscina = control<QCheckBox>("CheckPiscina");
        // The indicator is at the left edge and about as tall as the widget, so a point half the
        // height in from that edge lands on it.
        QTest::mouseClick(piscina, Qt::LeftButton, {},
                          QPoint(piscina->height() / 2, piscina->height() / 2));
    }

    void salir() { QTest::mouseClick(control<QPushButton>("BotonSalir"), Qt::LeftButton); }

    // Texts of the message boxes the scripted platform recorded, in order; none is actually shown.
    QStringList mensajes() const {
        QStringList textos;
        for (const MensajeMostrado& m : plataforma_.dialogos.mensajes)
            textos << m.texto;
        return textos;
    }
    const std::vector<MensajeMostrado>& mostrados() const { return plataforma_.dialogos.mensajes; }

    FormEdificio& ventana() { return *ventana_; }
    trazalia::ConjuntoParcelas& conjunto() { return conjunto_; }
    // Parcel 2's building data, the one the window edits, since parcel 2 is current.
    DatosEdificio& datos() { return conjunto_.parcela(2).edificio; }
    RelojFijo& reloj() { return plataforma_.reloj; }

private:
    PlataformaGuionada plataforma_;
    trazalia::ConjuntoParcelas conjunto_;
    // Declared last, so it is destroyed first, before the platform and document it was built with.
    std::unique_ptr<FormEdificio> ventana_;
};

// Fills every box with valid data.
void rellenar(Prueba& prueba) {
    // Valid input for every box; rellenado is the form the parcel stores it in.
    prueba.elegir("ComboCondicion", QStringLiteral("Funcional"));
    prueba.escribir("TextFechaComienzo", QStringLiteral("01/02/2020"));
    prueba.escribir("TextFechaFinal", QStringLiteral("15/10/2021"));
    prueba.elegir("ComboUso", QStringLiteral("Residencial"));
    prueba.escribir("TextInmuebles", QStringLiteral("12"));
    prueba.escribir("TextViviendas", QStringLiteral("10"));
    prueba.escribir("TextPlantas", QStringLiteral("4"));
    prueba.escribir("TextSuperficie", QStringLiteral("1520"));
    prueba.escribir("TextPrecision", QStringLiteral("0.3"));
}

DatosEdificio rellenado() {
    // Combo texts become codes ("Funcional" becomes "functional") and dd/mm/yyyy dates become
    // year-month-day; the check box stays clear, so esPiscina is 0.
    return {.condicion = "functional",
            .fechaComienzo = "2020-02-01",
            .fechaFinal = "2021-10-15",
            .uso = "1_residential",
            .numInmuebles = "12",
            .numViviendas = "10",
            .numPlantas = "4",
            .superficieConstruida = "1520",
            .precision = "0.3",
            .esPiscina = 0};
}

// The control's top-left corner in the window's coordinates, for comparison with the calendar's
// position.
QPoint enVentana(const QWidget* control, const QWidget* ventana) {
    return control->mapTo(ventana, QPoint(0, 0));
}

// 1440 twips make an inch: at 96 dpi, 1000 twips is 66.7 and rounds to 67 pixels, and 600 twips is
// exactly 40.
int px(const QWidget* ventana, int twips) {
    return qRound(twips * ventana->logicalDpiX() / 1440.0);
}

} // namespace

// Lets DatosEdificio be a column of QTest data, as in salidaRechazadaAvisaYVuelveALaCaja_data.
Q_DECLARE_METATYPE(DatosEdificio)

class FormEdificioTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives an object name, the text shown and the tooltip; an empty tooltip means the
    // control has none.
    void controlesMuestranSusTextos_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ayuda");
        const auto fila = [](const char* nombre, const QString& texto, const QString& ayuda = {}) {
            QTest::newRow(nombre) << QString::fromLatin1(nombre) << texto << ayuda;
        };
        // The title carries the current parcel's number, 2.
        fila("Titulo", QStringLiteral("Datos complementarios parcela Nº  2"));
        fila("Label8", QStringLiteral("Referencia / Identificativo:"));
        fila("Label9", QStringLiteral("9872023VH5797S"));
        fila("Label10", QStringLiteral("Sistema de referencia:"));
        fila("Label11", QStringLiteral("ETRS89 HUSO 30"));
        fila("Label12", QStringLiteral("Precisión estimada (m.):"));
        // A parcel never edited is offered a precision of 0.2.
        fila("TextPrecision", QStringLiteral("0.2"), QStringLiteral("0,2 metros como máximo"));
        fila("CheckPiscina", QStringLiteral("Es piscina"),
             QStringLiteral("Desmarcar para ver las parcelas individualmente"));
        fila("MarcoCondicion", QStringLiteral("Condición de la construcción"));
        fila("LabelFecha", QStringLiteral("Condición:"));
        fila("ComboCondicion", {}, QStringLiteral("Seleccione una condición"));
        fila("Label1", QStringLiteral("Fecha de comienzo:"));
        // An empty date box shows "//".
        fila("TextFechaComienzo", QStringLiteral("//"),
             QStringLiteral("Puede escribir aquí la fecha en formato separado por barra"));
        fila("Label2", QStringLiteral("Fecha de finalización:"));
        fila("TextFechaFinal", QStringLiteral("//"),
             QStringLiteral(
                 "Puede escribir aquí la fecha en formato separado por barra. La fecha de final "
                 "solo existirá en obras terminadas y se corresponderá con la fecha del "
                 "certificado de fin de obra. En obras en construcción se dejará en blanco."));
        fila("MarcoOtrosDatos", QStringLiteral("Otros datos de la construcción"));
        fila("Label5", QStringLiteral("Uso:"));
        fila("ComboUso", {}, QStringLiteral("Seleccione un uso"));
        fila("Label4", QStringLiteral("Nº de inmuebles:"));
        fila("TextInmuebles", {},
             QStringLiteral("Suma de viviendas, locales comerciales, plazas de garaje, etc."));
        fila("Label3", QStringLiteral("Nº de viviendas:"));
        fila("TextViviendas", {}, QStringLiteral("Número de viviendas en el edificio"));
        fila("Label6", QStringLiteral("Nº de plantas sobre rasante:"));
        fila("TextPlantas", {});
        fila("Label7", QStringLiteral("Superficie construida (m2):"));
        // The parcel's computed area of 1234.6, shown rounded.
        fila("TextSuperficie", QStringLiteral("1235"),
             QStringLiteral(
                 "Suma de superficies cubiertas de todas las plantas medida por el contorno "
                 "exterior de los muros, en metros cuadrados. En el caso de fachadas inclinadas, "
                 "la superficie se medirá al nivel del suelo de cada planta. Los balcones, "
                 "terrazas, porches y demás elementos análogos que estén cubiertos se computarán "
                 "de acuerdo con la legislación urbanística aplicable."));
        fila("BotonSalir", QStringLiteral("Salir"));
    }

    // A parcel never edited opens with its computed area and the proposed precision.
    void controlesMuestranSusTextos() {
        QFETCH(QString, nombre);
        QFETCH(QString, texto);
        QFETCH(QString, ayuda);
        Prueba prueba;
        QWidget* control = prueba.control<QWidget>(qPrintable(nombre));
        // QAbstractButton covers both the push button and the check box; any other control type
        // leaves the shown text empty.
        QString mostrado;
        if (auto* etiqueta = qobject_cast<QLabel*>(control))
            mostrado = etiqueta->text();
        else if (auto* caja = qobject_cast<QLineEdit*>(control))
            mostrado = caja->text();
        else if (auto* boton = qobject_cast<QAbstractButton*>(control))
            mostrado = boton->text();
        else if (auto* marco = qobject_cast<QGroupBox*>(control))
            mostrado = marco->title();
        else if (auto* lista = qobject_cast<QComboBox*>(control))
            mostrado = lista->currentText();
        QCOMPARE(mostrado, texto);
        QCOMPARE(control->toolTip(), ayuda);
        // Every listed control starts enabled outside the pool state.
        QVERIFY(control->isEnabled());
    }

    void ventanaFijaCentradaYSinCalendario() {
        Prueba prueba;
        FormEdificio& ventana = prueba.ventana();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Generar fichero GML catastro"));
        // Equal minimum and maximum sizes fix the size.
        QCOMPARE(ventana.minimumSize(), ventana.maximumSize());
        QVERIFY(!(ventana.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(ventana.windowFlags() & Qt::WindowMaximizeButtonHint));
        const QPoint centro = ventana.screen()->availableGeometry().center();
        // Allows 4 pixels of rounding between the frame's centre and the screen's.
        QVERIFY2((ventana.frameGeometry().center() - centro).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("centro en %1,%2")
                                .arg(ventana.frameGeometry().center().x())
                                .arg(ventana.frameGeometry().center().y())));
        // The calendar starts hidden and opens only from a date button.
        QVERIFY(!prueba.control<QCalendarWidget>("calendario")->isVisible());
        QVERIFY(!prueba.control<QCheckBox>("CheckPiscina")->isChecked());
    }

    void listasOfrecenSusEntradasEnOrden() {
        Prueba prueba;
        const auto entradas = [&](const char* nombre) {
            QStringList textos;
            auto* lista = prueba.control<QComboBox>(nombre);
            for (int i = 0; i < lista->count(); ++i)
                textos << lista->itemText(i);
            return textos;
        };
        // The order matters: the tests choose entries with the arrow keys.
        QCOMPARE(entradas("ComboCondicion"),
                 QStringList({"Funcional", "En construcción", "Deteriorada", "Demolida",
                              "En ruinas", "En proyecto"}));
        QCOMPARE(entradas("ComboUso"),
                 QStringList({"Residencial", "Agrícola", "Industrial", "Comercial", "Servicios"}));
    }

    void abrirMuestraLoGuardado() {
        // Stored codes map back to texts: "underConstruction" shows "En construcción",
        // "4_commerceAndServices" shows "Comercial", the start date shows as dd/mm/yyyy and the
        // empty end date as "//".
        Prueba prueba({.condicion = "underConstruction",
                       .fechaComienzo = "2019-03-04",
                       .fechaFinal = "",
                       .uso = "4_commerceAndServices",
                       .numInmuebles = "3",
                       .numViviendas = "",
                       .numPlantas = "2",
                       .superficieConstruida = "310.5",
                       .precision = "0.44",
                       .esPiscina = 0});
        QCOMPARE(prueba.control<QComboBox>("ComboCondicion")->currentText(),
                 QStringLiteral("En construcción"));
        QCOMPARE(prueba.control<QComboBox>("ComboUso")->currentText(), QStringLiteral("Comercial"));
        QCOMPARE(prueba.texto("TextFechaComienzo"), QStringLiteral("04/03/2019"));
        QCOMPARE(prueba.texto("TextFechaFinal"), QStringLiteral("//"));
        QCOMPARE(prueba.texto("TextInmuebles"), QStringLiteral("3"));
        // An empty count stays empty on opening.
        QCOMPARE(prueba.texto("TextViviendas"), QString());
        QCOMPARE(prueba.texto("TextPlantas"), QStringLiteral("2"));
        QCOMPARE(prueba.texto("TextSuperficie"), QStringLiteral("310.5"));
        QCOMPARE(prueba.texto("TextPrecision"), QStringLiteral("0.44"));
    }

    // Codes with no entry in the lists are shown as they are stored.
    void codigoDesconocidoSeMuestraTalCualYNoSeEscribeEncima() {
        DatosEdificio datos;
        datos.condicion = "ruinaAntigua";
        datos.uso = "9_otro";
        Prueba prueba(datos);
        auto* condicion = prueba.control<QComboBox>("ComboCondicion");
        QCOMPARE(condicion->currentText(), QStringLiteral("ruinaAntigua"));
        QCOMPARE(prueba.control<QComboBox>("ComboUso")->currentText(), QStringLiteral("9_otro"));
        // Typing and Backspace leave the unknown code in place, so it is not replaced by chance.
        QTest::keyClicks(condicion, QStringLiteral("Funcional"));
        QTest::keyClick(condicion, Qt::Key_Backspace);
        QCOMPARE(condicion->currentText(), QStringLiteral("ruinaAntigua"));
    }

    // No entry starts with x, y or z, so typed letters and Delete cannot move the choice; the
    // chosen entries still store "demolished" and "2_agriculture".
    void listasSoloAdmitenLoElegido() {
        Prueba prueba;
        prueba.elegir("ComboCondicion", QStringLiteral("Demolida"));
        prueba.elegir("ComboUso", QStringLiteral("Agrícola"));
        for (const char* nombre : {"ComboCondicion", "ComboUso"}) {
            auto* lista = prueba.control<QComboBox>(nombre);
            const QString elegido = lista->currentText();
            QTest::keyClicks(lista, QStringLiteral("xyz"));
            QTest::keyClick(lista, Qt::Key_Delete);
            QCOMPARE(lista->currentText(), elegido);
        }
        prueba.salir();
        QCOMPARE(prueba.datos().condicion, std::string("demolished"));
        QCOMPARE(prueba.datos().uso, std::string("2_agriculture"));
    }

    // A stored pool flag opens with the boxes empty and disabled; the condition keeps its value
    // and stays editable.
    void piscinaAbreVaciaYBloqueada() {
        DatosEdificio datos = anteriores();
        datos.esPiscina = 1;
        Prueba prueba(datos);
        QVERIFY(prueba.control<QCheckBox>("CheckPiscina")->isChecked());
        for (const char* caja : {"TextPrecision", "TextFechaComienzo", "TextInmuebles"}) {
            QCOMPARE(prueba.texto(caja), QString());
            QVERIFY(!prueba.control<QWidget>(caja)->isEnabled());
        }
        QCOMPARE(prueba.control<QComboBox>("ComboCondicion")->currentText(),
                 QStringLiteral("En ruinas"));
        QVERIFY(prueba.control<QComboBox>("ComboCondicion")->isEnabled());
    }

    // The flag reaches the parcel the moment the box is clicked, before any Salir.
    void marcarPiscinaVaciaBloqueaYMarcaLaParcelaAlMomento() {
        Prueba prueba(anteriores());
        prueba.marcarPiscina();
        QVERIFY(prueba.control<QCheckBox>("CheckPiscina")->isChecked());
        QCOMPARE(prueba.datos().esPiscina, std::int16_t{1});
        const char* vaciadas[] = {"TextPrecision", "TextFechaComienzo", "TextFechaFinal",
                                  "TextInmuebles", "TextViviendas",     "TextPlantas",
                                  "TextSuperficie"};
        for (const char* caja : vaciadas)
            QCOMPARE(prueba.texto(caja), QString());
        QCOMPARE(prueba.control<QComboBox>("ComboUso")->currentText(), QString());
        const char* bloqueados[] = {"TextPrecision",      "TextFechaComienzo", "TextFechaFinal",
                                    "BotonFechaComienzo", "BotonFechaFinal",   "MarcoOtrosDatos",
                                    "ComboUso",           "TextSuperficie"};
        for (const char* nombre : bloqueados)
            QVERIFY2(!prueba.control<QWidget>(nombre)->isEnabled(), nombre);
        for (const char* nombre : {"ComboCondicion", "CheckPiscina", "BotonSalir"})
            QVERIFY2(prueba.control<QWidget>(nombre)->isEnabled(), nombre);

        // Clearing the mark re-enables the controls and restores the proposed 0.2 precision, but
        // not the start date.
        prueba.marcarPiscina();
        QCOMPARE(prueba.datos().esPiscina, std::int16_t{0});
        QCOMPARE(prueba.texto("TextPrecision"), QStringLiteral("0.2"));
        QCOMPARE(prueba.texto("TextFechaComienzo"), QString());
        for (const char* nombre : bloqueados)
            QVERIFY2(prueba.control<QWidget>(nombre)->isEnabled(), nombre);
    }

    // In the pool state only the condition and the flag are written; all other stored data stays
    // as it was, and the empty boxes raise no message.
    void piscinaGuardaSoloCondicionYMarca() {
        Prueba prueba(anteriores());
        prueba.marcarPiscina();
        prueba.elegir("ComboCondicion", QStringLiteral("En proyecto"));
        prueba.salir();
        QVERIFY(!prueba.ventana().isVisible());
        QVERIFY(prueba.mensajes().isEmpty());
        DatosEdificio esperado = anteriores();
        esperado.condicion = "projected";
        esperado.esPiscina = 1;
        QCOMPARE(prueba.datos(), esperado);
        QVERIFY(!prueba.conjunto().editandoEdificio);
    }

    void calendarioRellenaLaFechaDeSuBoton_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("otra");
        QTest::addColumn<int>("bajada");
        // bajada is in twips: the calendar opens 1000 twips below the start box and 600 below the
        // end box.
        QTest::newRow("comienzo") << "BotonFechaComienzo"
                                  << "TextFechaComienzo"
                                  << "TextFechaFinal" << 1000;
        QTest::newRow("final") << "BotonFechaFinal"
                               << "TextFechaFinal"
                               << "TextFechaComienzo" << 600;
    }

    void calendarioRellenaLaFechaDeSuBoton() {
        QFETCH(QString, boton);
        QFETCH(QString, caja);
        QFETCH(QString, otra);
        QFETCH(int, bajada);
        Prueba prueba;
        QVERIFY(prueba.activar());
        auto* calendario = prueba.control<QCalendarWidget>("calendario");
        QTest::mouseClick(prueba.control<QPushButton>(qPrintable(boton)), Qt::LeftButton);
        QVERIFY(calendario->isVisible());
        // The calendar opens on the fixed clock's day.
        QCOMPARE(calendario->selectedDate(), QDate(2024, 2, 28));
        const QPoint esquina =
            enVentana(prueba.control<QWidget>(qPrintable(caja)), &prueba.ventana());
        // The calendar must sit under its own box, by bajada converted to pixels, and fit inside
        // the window.
        QCOMPARE(calendario->pos(), esquina + QPoint(0, px(&prueba.ventana(), bajada)));
        QVERIFY(prueba.ventana().rect().contains(calendario->geometry()));

        // The next day, clicked with the mouse.
        auto* dias = calendario->findChild<QTableView*>();
        QVERIFY(dias);
        // The fixed day is the 28th of February of a leap year, so Right moves to the 29th.
        QTest::keyClick(dias, Qt::Key_Right);
        QTest::mouseClick(dias->viewport(), Qt::LeftButton, {},
                          dias->visualRect(dias->currentIndex()).center());
        QCOMPARE(prueba.texto(qPrintable(caja)), QStringLiteral("29/02/2024"));
        // Only the button's own box is filled; the other keeps "//".
        QCOMPARE(prueba.texto(qPrintable(otra)), QStringLiteral("//"));
        QVERIFY(!calendario->isVisible());
    }

    void calendarioSeEligeConTecladoYSeCierraConClicFuera() {
        Prueba prueba;
        QVERIFY(prueba.activar());
        // Changed after the window opened and still honoured, so the calendar reads the clock when
        // it opens.
        prueba.reloj().momento = QDateTime(QDate(2023, 12, 31), QTime(23, 0));
        auto* calendario = prueba.control<QCalendarWidget>("calendario");
        QTest::mouseClick(prueba.control<QPushButton>("BotonFechaFinal"), Qt::LeftButton);
        auto* dias = calendario->findChild<QTableView*>();
        QVERIFY(dias);
        // The 31st of December plus one day crosses into January of the next year; Return then
        // picks it.
        QTest::keyClick(dias, Qt::Key_Right);
        QTest::keyClick(dias, Qt::Key_Return);
        QCOMPARE(prueba.texto("TextFechaFinal"), QStringLiteral("01/01/2024"));
        QVERIFY(!calendario->isVisible());

        QTest::mouseClick(prueba.control<QPushButton>("BotonFechaComienzo"), Qt::LeftButton);
        QVERIFY(calendario->isVisible());
        // A click elsewhere in the window closes the calendar and fills nothing.
        QTest::mouseClick(&prueba.ventana(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!calendario->isVisible());
        QCOMPARE(prueba.texto("TextFechaComienzo"), QStringLiteral("//"));
    }

    void enterPasaPorLaCadena() {
        Prueba prueba;
        QVERIFY(prueba.activar());
        // Return moves focus along this chain in order.
        const char* cadena[] = {"TextPrecision",  "ComboCondicion", "TextFechaComienzo",
                                "TextFechaFinal", "ComboUso",       "TextInmuebles"};
        prueba.control<QWidget>(cadena[0])->setFocus();
        for (const char* siguiente : std::span(cadena).subspan(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), prueba.control<QWidget>(siguiente));
        }
        // The keypad Enter on the chain's last box leaves focus where it is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), prueba.control<QWidget>("TextInmuebles"));
    }

    // No button is pressed by Enter, and in the pool state the chain has nowhere to go.
    void enterFueraDeLaCadenaNoPulsaNada() {
        Prueba prueba;
        QVERIFY(prueba.activar());
        // With the start date empty, any press of Salir would raise the format message, so no
        // message proves no button was pressed.
        prueba.escribir("TextFechaComienzo", QString());
        auto* viviendas = prueba.control<QWidget>("TextViviendas");
        viviendas->setFocus();
        QTest::keyClick(viviendas, Qt::Key_Return);
        QVERIFY(prueba.ventana().isVisible());
        QVERIFY(!prueba.control<QCalendarWidget>("calendario")->isVisible());
        QVERIFY(prueba.mensajes().isEmpty());

        prueba.marcarPiscina();
        auto* condicion = prueba.control<QWidget>("ComboCondicion");
        condicion->setFocus();
        // In the pool state Return on the condition list keeps focus there.
        QTest::keyClick(condicion, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), condicion);
    }

    void escapeNoCierra() {
        Prueba prueba;
        QVERIFY(prueba.activar());
        // Escape neither closes the window nor ends the edit.
        QTest::keyClick(&prueba.ventana(), Qt::Key_Escape);
        QVERIFY(prueba.ventana().isVisible());
        QVERIFY(prueba.conjunto().editandoEdificio);
    }

    void comaDePrecisionPasaAPuntoAlSalirDeLaCaja() {
        Prueba prueba;
        QVERIFY(prueba.activar());
        rellenar(prueba);
        auto* precision = prueba.control<QLineEdit>("TextPrecision");
        precision->setFocus();
        prueba.escribir("TextPrecision", QStringLiteral("0,3"));
        // The comma becomes a point when focus leaves the box, and the point form is what gets
        // stored.
        QTest::keyClick(precision, Qt::Key_Tab);
        QCOMPARE(precision->text(), QStringLiteral("0.3"));
        prueba.salir();
        QVERIFY(prueba.mensajes().isEmpty());
        QCOMPARE(prueba.datos().precision, std::string("0.3"));
    }

    void salidaValidaGuardaEnLaParcelaActualYCierra() {
        Prueba prueba(anteriores());
        rellenar(prueba);
        prueba.salir();
        QVERIFY(prueba.mensajes().isEmpty());
        QVERIFY(!prueba.ventana().isVisible());
        // Salir with valid data accepts the dialog.
        QCOMPARE(prueba.ventana().result(), int(QDialog::Accepted));
        QCOMPARE(prueba.datos(), rellenado());
        // Parcel 1 is untouched: only the current parcel is written.
        QCOMPARE(prueba.conjunto().parcela(1).edificio, anteriores());
        QVERIFY(!prueba.conjunto().editandoEdificio);
    }

    // The "//" boxes the user never filled hold no date, and say nothing.
    void parcelaNuncaEditadaSaleSinAvisos() {
        Prueba prueba;
        prueba.salir();
        QCOMPARE(prueba.mensajes(), QStringList());
        QVERIFY(!prueba.ventana().isVisible());
        DatosEdificio esperado;
        // The empty dwellings box is stored as "0" and the area as the rounded "1235".
        esperado.numViviendas = "0";
        esperado.superficieConstruida = "1235";
        esperado.precision = "0.2";
        QCOMPARE(prueba.datos(), esperado);
    }

    void salidaRechazadaAvisaYVuelveALaCaja_data() {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("corregir");
        // guardado is what the parcel holds after the refusal; fields checked before the failing
        // one are already written.
        QTest::addColumn<DatosEdificio>("guardado");
        // Worked cases: a bad start date stores only the condition; a bad end date also stores the
        // start date; a bad precision stores all but the precision; a bad count keeps all four
        // numbers and the precision as they were.
        DatosEdificio soloCondicion = anteriores();
        soloCondicion.condicion = "functional";
        DatosEdificio conComienzo = soloCondicion;
        conComienzo.fechaComienzo = "2020-02-01";
        DatosEdificio sinPrecision = rellenado();
        sinPrecision.precision = anteriores().precision;
        DatosEdificio sinNumeros = sinPrecision;
        sinNumeros.numInmuebles = anteriores().numInmuebles;
        sinNumeros.numViviendas = anteriores().numViviendas;
        sinNumeros.numPlantas = anteriores().numPlantas;
        sinNumeros.superficieConstruida = anteriores().superficieConstruida;
        const QString entero =
            QStringLiteral("ha de ser un número entero, 0 o más, o quedar vacío");
        const auto fila = [](const char* nombre, const char* caja, const char* tecleado,
                             const QString& mensaje, const char* corregir,
                             const DatosEdificio& guardado) {
            QTest::newRow(nombre) << caja << QString::fromUtf8(tecleado) << mensaje << corregir
                                  << guardado;
        };
        // "1/02/2020" fails on form, since the day needs two digits; "32/01/2020" and "31/02/2021"
        // fail on the day, "01/13/2021" on the month and "01/02/1799" on the year.
        fila("comienzo vacío", "TextFechaComienzo", "", FORMATO, "TextFechaComienzo",
             soloCondicion);
        fila("día de una cifra", "TextFechaComienzo", "1/02/2020", FORMATO, "TextFechaComienzo",
             soloCondicion);
        fila("día 32", "TextFechaComienzo", "32/01/2020", DIA, "TextFechaComienzo", soloCondicion);
        fila("año 1799", "TextFechaComienzo", "01/02/1799", ANIO, "TextFechaComienzo",
             soloCondicion);
        fila("mes 13 al final", "TextFechaFinal", "01/13/2021", MES, "TextFechaFinal", conComienzo);
        fila("31 de febrero", "TextFechaFinal", "31/02/2021", DIA, "TextFechaFinal", conComienzo);
        fila("precisión 0.5", "TextPrecision", "0.5", PRECISION, "TextPrecision", sinPrecision);
        fila("precisión 0.04", "TextPrecision", "0.04", PRECISION, "TextPrecision", sinPrecision);
        fila("precisión negativa", "TextPrecision", "-0.2", PRECISION, "TextPrecision",
             sinPrecision);
        // Counts and the built area the schema could not carry.
        fila("inmuebles en letra", "TextInmuebles", "dos",
             QStringLiteral("El número de inmuebles ") + entero, "TextInmuebles", sinNumeros);
        fila("media vivienda", "TextViviendas", "2.5",
             QStringLiteral("El número de viviendas ") + entero, "TextViviendas", sinNumeros);
        fila("plantas bajo cero", "TextPlantas", "-1",
             QStringLiteral("El número de plantas ") + entero, "TextPlantas", sinNumeros);
        fila("superficie con coma", "TextSuperficie", "12,5",
             QStringLiteral("La superficie construida ha de ser un número de metros cuadrados, 0 "
                            "o más, con punto decimal, o quedar vacía"),
             "TextSuperficie", sinNumeros);
    }

    // After the refusal the window stays open with focus on the box to correct and the edit still
    // running; filling it in again and leaving then stores the whole of rellenado.
    void salidaRechazadaAvisaYVuelveALaCaja() {
        QFETCH(QString, caja);
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        QFETCH(QString, corregir);
        QFETCH(DatosEdificio, guardado);
        Prueba prueba(anteriores());
        QVERIFY(prueba.activar());
        rellenar(prueba);
        prueba.escribir(qPrintable(caja), tecleado);
        prueba.salir();
        QCOMPARE(prueba.mensajes(), QStringList{mensaje});
        // A single message, with this title and no icon.
        QCOMPARE(prueba.mostrados().front().titulo, QStringLiteral("Trazalia"));
        QCOMPARE(prueba.mostrados().front().icono, Icono::Ninguno);
        QVERIFY(prueba.ventana().isVisible());
        QCOMPARE(QApplication::focusWidget(), prueba.control<QWidget>(qPrintable(corregir)));
        QCOMPARE(prueba.datos(), guardado);
        QVERIFY(prueba.conjunto().editandoEdificio);

        rellenar(prueba);
        prueba.salir();
        QVERIFY(!prueba.ventana().isVisible());
        QCOMPARE(prueba.datos(), rellenado());
        QVERIFY(!prueba.conjunto().editandoEdificio);
    }

    void enConstruccionBorraLaFechaFinal() {
        Prueba prueba(anteriores());
        rellenar(prueba);
        // Choosing "En construcción" drops the end date that was typed.
        prueba.elegir("ComboCondicion", QStringLiteral("En construcción"));
        prueba.salir();
        DatosEdificio esperado = rellenado();
        esperado.condicion = "underConstruction";
        esperado.fechaFinal.clear();
        QCOMPARE(prueba.datos(), esperado);
    }

    // Servicios and Comercial store the same code, so reopening shows the first entry with that
    // code, Comercial; the reopened window also shows the dates and precision just saved.
    void serviciosVuelveComoComercial() {
        Prueba prueba;
        rellenar(prueba);
        prueba.elegir("ComboUso", QStringLiteral("Servicios"));
        prueba.salir();
        QCOMPARE(prueba.datos().uso, std::string("4_commerceAndServices"));
        prueba.abrir();
        QCOMPARE(prueba.control<QComboBox>("ComboUso")->currentText(), QStringLiteral("Comercial"));
        QCOMPARE(prueba.texto("TextFechaComienzo"), QStringLiteral("01/02/2020"));
        QCOMPARE(prueba.texto("TextPrecision"), QStringLiteral("0.3"));
    }

    // With no edit running, Salir closes without checking, so "xx" raises nothing and the data
    // stays as it was.
    void sinEdicionEnCursoSoloCierra() {
        Prueba prueba(anteriores());
        prueba.conjunto().editandoEdificio = false;
        rellenar(prueba);
        prueba.escribir("TextFechaComienzo", QStringLiteral("xx"));
        prueba.salir();
        QVERIFY(!prueba.ventana().isVisible());
        QVERIFY(prueba.mensajes().isEmpty());
        QCOMPARE(prueba.datos(), anteriores());
    }

    // The close box shows what is wrong but closes all the same, keeping what was stored.
    void aspaCierraAunqueHayaAvisos() {
        Prueba prueba(anteriores());
        rellenar(prueba);
        prueba.escribir("TextFechaFinal", QStringLiteral("01/00/2021"));
        // close returns true: the close box is never refused, even with a message shown; the
        // partial write matches a refused Salir at the end date.
        QVERIFY(prueba.ventana().close());
        QCOMPARE(prueba.mensajes(), QStringList{MES});
        QVERIFY(!prueba.ventana().isVisible());
        DatosEdificio esperado = anteriores();
        esperado.condicion = "functional";
        esperado.fechaComienzo = "2020-02-01";
        QCOMPARE(prueba.datos(), esperado);
        QVERIFY(!prueba.conjunto().editandoEdificio);
    }

    // With valid data the close box stores the same as Salir.
    void aspaGuardaComoSalir() {
        Prueba prueba;
        rellenar(prueba);
        QVERIFY(prueba.ventana().close());
        QVERIFY(prueba.mensajes().isEmpty());
        QCOMPARE(prueba.datos(), rellenado());
    }

    // As the main window opens it: modal, until Salir passes.
    void abiertaConExecVuelveAlPasarSalir() {
        Prueba prueba;
        // Hidden first, since exec shows the window again.
        prueba.ventana().hide();
        // A zero timer fires once exec's loop is running, so the clicks happen inside the modal
        // loop and exec returns when Salir passes.
        QTimer::singleShot(0, &prueba.ventana(), [&prueba] {
            rellenar(prueba);
            prueba.salir();
        });
        QCOMPARE(prueba.ventana().exec(), int(QDialog::Accepted));
        QCOMPARE(prueba.datos(), rellenado());
    }
};

// Creates the application and runs every slot in declaration order.
QTEST_MAIN(FormEdificioTest)
#include "form_edificio_test.moc"
