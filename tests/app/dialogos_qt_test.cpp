/*
 * Drives the Qt message and list dialogs with no user present. Before each blocking call, a helper
 * arms a short single-shot timer that finds the active modal widget, records its title, text,
 * icon, buttons and captions in a CajaVista, and then presses a button or Escape, or picks an
 * entry. The test then checks what was recorded and the answer the call returned. The helper has
 * to be armed before mensaje or elegir is called, because those calls stay in the modal loop until
 * the timer answers.
 */
#include "plataforma/dialogos_qt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// These declarations let the enums serve as QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(Icono)
Q_DECLARE_METATYPE(Botones)
Q_DECLARE_METATYPE(Respuesta)

namespace {

struct CajaVista {
    QString titulo;
    QString texto;
    // NoIcon is the default, so a box with no icon needs no special case when compared.
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QMessageBox::StandardButtons botones;
    QStringList rotulos; // the buttons' captions, Sí/No/Cancel order
};

// Waits for the modal box, notes what it shows and presses boton (Escape when NoButton).
void responderCaja(CajaVista& vista, QMessageBox::StandardButton boton) {
    // The timer fires inside the dialog's modal loop. If no box is up yet, it re-arms itself and
    // tries again. vista is captured by reference, so it must outlive the blocking call.
    QTimer::singleShot(10, [&vista, boton] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja)
            return responderCaja(vista, boton);
        // The captions are reset to empty here and then gathered below, so nothing is kept from an
        // earlier box.
        vista = {caja->windowTitle(), caja->text(), caja->icon(), caja->standardButtons(), {}};
        // Captions are read in Yes, No, Cancel order, whatever the layout, and the expected lists
        // are written in that order.
        for (auto estandar : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            if (caja->button(estandar))
                vista.rotulos << caja->button(estandar)->text();
        if (boton == QMessageBox::NoButton)
            QTest::keyClick(caja, Qt::Key_Escape);
        else
            caja->button(boton)->click();
    });
}

// Waits for the list box, notes its title, text and entries, and picks `elegida` (Escape when
// it is empty).
void responderLista(CajaVista& vista, QStringList& vistas, QString elegida) {
    // Works like responderCaja, re-arming until an input dialog is the active modal widget.
    QTimer::singleShot(10, [&vista, &vistas, elegida] {
        auto* dialogo = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return responderLista(vista, vistas, elegida);
        vista.titulo = dialogo->windowTitle();
        vista.texto = dialogo->labelText();
        vistas = dialogo->comboBoxItems();
        if (elegida.isEmpty()) {
            QTest::keyClick(dialogo, Qt::Key_Escape);
            return;
        }
        // The entry is chosen by its text, so elegir has to turn that text back into a position.
        dialogo->setTextValue(elegida);
        dialogo->accept();
    });
}

} // namespace

class DialogosQtTest : public QObject {
    Q_OBJECT

private slots:
    void mensaje_muestraYResponde_data();
    void mensaje_muestraYResponde();
    void elegir_muestraLaListaYDaLaPosicion();
    void preguntasConSusRotulos_data();
    void preguntasConSusRotulos();
};

// The questions whose answers are not a plain yes or no name what each button does.
void DialogosQtTest::preguntasConSusRotulos_data() {
    QTest::addColumn<Botones>("botones");
    QTest::addColumn<QStringList>("rotulos");
    QTest::addColumn<int>("pulsado");
    QTest::addColumn<Respuesta>("respuesta");
    const QStringList guardar{"Guardar", "No guardar", "Cancelar"};
    const QStringList recuperar{"Recuperar", "Descartar", "Más tarde"};
    using B = QMessageBox;
    QTest::newRow("guardar") << Botones::GuardarNoGuardarCancelar << guardar << int(B::Yes)
                             << Respuesta::Si;
    QTest::newRow("no guardar") << Botones::GuardarNoGuardarCancelar << guardar << int(B::No)
                                << Respuesta::No;
    QTest::newRow("cancelar con Escape")
        << Botones::GuardarNoGuardarCancelar << guardar << int(B::NoButton) << Respuesta::Cancelar;
    QTest::newRow("recuperar") << Botones::RecuperarDescartarMasTarde << recuperar << int(B::Yes)
                               << Respuesta::Si;
    QTest::newRow("más tarde") << Botones::RecuperarDescartarMasTarde << recuperar << int(B::Cancel)
                               << Respuesta::Cancelar;
}

void DialogosQtTest::preguntasConSusRotulos() {
    QFETCH(Botones, botones);
    QFETCH(QStringList, rotulos);
    QFETCH(int, pulsado);
    QFETCH(Respuesta, respuesta);
    DialogosQt qt;
    CajaVista vista;
    responderCaja(vista, QMessageBox::StandardButton(pulsado));
    const Respuesta dada =
        qt.mensaje(QStringLiteral("¿Guardar los cambios en finca.Rga?"), {}, Icono::Aviso, botones);
    QCOMPARE(vista.rotulos, rotulos);
    QCOMPARE(dada, respuesta);
}

// Rows cover the fallback to the program's name when the title is empty, the mapping of each Icono
// to a QMessageBox icon and each Botones to standard buttons, and Escape answered as Cancelar.
void DialogosQtTest::mensaje_muestraYResponde_data() {
    using B = QMessageBox;
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<Icono>("icono");
    QTest::addColumn<Botones>("botones");
    QTest::addColumn<int>("pulsado");
    QTest::addColumn<QString>("tituloVisto");
    QTest::addColumn<int>("iconoVisto");
    QTest::addColumn<int>("botonesVistos");
    QTest::addColumn<Respuesta>("respuesta");

    QTest::newRow("sin título: el del programa")
        << "" << Icono::Ninguno << Botones::Aceptar << int(B::Ok) << "Trazalia" << int(B::NoIcon)
        << int(B::Ok) << Respuesta::Aceptar;
    QTest::newRow("aviso aceptado")
        << "¡Aviso de Trazalia!" << Icono::Aviso << Botones::AceptarCancelar << int(B::Ok)
        << "¡Aviso de Trazalia!" << int(B::Warning) << int(B::Ok | B::Cancel) << Respuesta::Aceptar;
    QTest::newRow("aviso cancelado")
        << "¡Aviso de Trazalia!" << Icono::Aviso << Botones::AceptarCancelar << int(B::Cancel)
        << "¡Aviso de Trazalia!" << int(B::Warning) << int(B::Ok | B::Cancel)
        << Respuesta::Cancelar;
    QTest::newRow("aviso con Escape")
        << "¡Aviso de Trazalia!" << Icono::Aviso << Botones::AceptarCancelar << int(B::NoButton)
        << "¡Aviso de Trazalia!" << int(B::Warning) << int(B::Ok | B::Cancel)
        << Respuesta::Cancelar;
    QTest::newRow("error") << "¡Aviso de este programa!" << Icono::Error << Botones::Aceptar
                           << int(B::Ok) << "¡Aviso de este programa!" << int(B::Critical)
                           << int(B::Ok) << Respuesta::Aceptar;
    QTest::newRow("pregunta: no") << "" << Icono::Pregunta << Botones::SiNoCancelar << int(B::No)
                                  << "Trazalia" << int(B::Question)
                                  << int(B::Yes | B::No | B::Cancel) << Respuesta::No;
    QTest::newRow("información: sí")
        << "" << Icono::Informacion << Botones::SiNo << int(B::Yes) << "Trazalia"
        << int(B::Information) << int(B::Yes | B::No) << Respuesta::Si;
}

void DialogosQtTest::mensaje_muestraYResponde() {
    QFETCH(QString, titulo);
    QFETCH(Icono, icono);
    QFETCH(Botones, botones);
    QFETCH(int, pulsado);
    QFETCH(QString, tituloVisto);
    QFETCH(int, iconoVisto);
    QFETCH(int, botonesVistos);
    QFETCH(Respuesta, respuesta);
    const QString texto = QStringLiteral("El punto ya existe.\n¿Añadirlo de todos modos?");
    DialogosQt qt;
    // The call goes through a Dialogos reference, the way callers hold the dialogs.
    Dialogos& dialogos = qt;
    CajaVista vista;
    // Armed before mensaje, which blocks until the timer presses the button.
    responderCaja(vista, QMessageBox::StandardButton(pulsado));

    const Respuesta dada = dialogos.mensaje(texto, titulo, icono, botones);

    QCOMPARE(vista.titulo, tituloVisto);
    QCOMPARE(vista.texto, texto);
    QCOMPARE(int(vista.icono), iconoVisto);
    QCOMPARE(int(vista.botones), botonesVistos);
    QCOMPARE(dada, respuesta);
}

void DialogosQtTest::elegir_muestraLaListaYDaLaPosicion() {
    const QStringList opciones{QStringLiteral("«X Y ..»: 3 puntos"),
                               QStringLiteral("«N X Y ..»: 3 puntos")};
    DialogosQt qt;
    Dialogos& dialogos = qt;
    // 1 picks the second entry. For -1, opciones.value(-1) gives an empty string, so the dialog is
    // closed with Escape and elegir must return nullopt.
    for (const int elegida : {1, -1}) {
        CajaVista vista;
        QStringList vistas;
        responderLista(vista, vistas, opciones.value(elegida));
        const std::optional<int> dada =
            dialogos.elegir(QStringLiteral("¿Con cuál lo importa?"), QString(), opciones);
        QCOMPARE(vista.titulo, QStringLiteral("Trazalia"));
        QCOMPARE(vista.texto, QStringLiteral("¿Con cuál lo importa?"));
        QCOMPARE(vistas, opciones);
        QCOMPARE(dada, elegida < 0 ? std::nullopt : std::optional<int>(elegida));
    }
}

// QTEST_MAIN is used rather than the GUI-less main because the dialogs are widgets and need a
// QApplication.
QTEST_MAIN(DialogosQtTest)
#include "dialogos_qt_test.moc"
