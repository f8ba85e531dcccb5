// Undo and redo in the window, the "*" of unsaved work, and the question before it is lost.
#include "support/acciones_ventana.h"

#include "proyecto/proyecto_rga.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Joins the encoded project bytes, a "#" and the current parcel index. Two states compare equal
// only when both the content and the selected parcel match.
std::string instantanea(const trazalia::ConjuntoParcelas& conjunto) {
    return trazalia::codificarProyecto(conjunto).bytes + "#" +
           std::to_string(conjunto.parcelaActual());
}

// Sends the sequence to the main window, so shortcuts resolve as they would from the keyboard.
void teclas(VentanaPrueba& prueba, const QKeySequence& secuencia) {
    QTest::keySequence(&prueba.ventana(), secuencia);
}

using Orden = std::function<void(VentanaPrueba&)>;

} // namespace

// Registers the std::function type with the meta-type system. QTest::addColumn and QFETCH need
// this before they can store it.
Q_DECLARE_METATYPE(Orden)

class PrincipalDeshacer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    // Each row pairs an action with the undo button's expected tooltip. "eliminar un tramo" clicks
    // row 3, enters selection with BotonSeleccion and closes the range on row 5, so P3 to P5 go.
    // "superficie declarada" queues the answer before pressing, so the input dialog returns
    // "3238,4".
    void cadaOrdenSeDeshaceYSeRehace_data() {
        QTest::addColumn<Orden>("orden");
        QTest::addColumn<QString>("ayuda");
        QTest::newRow("eliminar un punto") << Orden([](VentanaPrueba& p) {
            clicEnFila(p, 3);
            pulsar(p, "BotonEliminar");
        }) << "Deshacer: eliminar el punto P3";
        QTest::newRow("eliminar un tramo") << Orden([](VentanaPrueba& p) {
            clicEnFila(p, 3);
            pulsar(p, "BotonSeleccion");
            clicEnFila(p, 5);
        }) << "Deshacer: eliminar los puntos P3 a P5";
        QTest::newRow("subir un punto") << Orden([](VentanaPrueba& p) {
            clicEnFila(p, 4);
            pulsar(p, "BotonSubir");
        }) << "Deshacer: subir el punto P4";
        QTest::newRow("modo edificio") << Orden([](VentanaPrueba& p) {
            QTest::mouseClick(p.control<QRadioButton>("OptionEdificio"), Qt::LeftButton);
        }) << "Deshacer: modo edificio";
        QTest::newRow("tres decimales") << Orden([](VentanaPrueba& p) {
            QTest::mouseClick(p.control<QRadioButton>("Option3d"), Qt::LeftButton);
        }) << "Deshacer: tres decimales";
        QTest::newRow("el nombre, tecleado") << Orden([](VentanaPrueba& p) {
            QTest::keyClicks(p.control<QLineEdit>("TextRefCatastral"), "9872023VH5797S");
        }) << "Deshacer: cambiar el nombre";
        QTest::newRow("el sistema") << Orden([](VentanaPrueba& p) {
            elegirEnLista(p.control<QComboBox>("ComboReferencia"), "ETRS89 HUSO 29");
        }) << "Deshacer: sistema de referencia";
        QTest::newRow("superficie declarada") << Orden([](VentanaPrueba& p) {
            p.plataforma().dialogos.textos.push_back(QStringLiteral("3238,4"));
            pulsar(p, "BotonSuperficie");
        }) << "Deshacer: superficie declarada";
    }

    // Importing starts a fresh history. The action must change the snapshot, and Ctrl+Z must
    // restore the exact earlier snapshot, not just a similar one.
    void cadaOrdenSeDeshaceYSeRehace() {
        QFETCH(Orden, orden);
        QFETCH(QString, ayuda);
        VentanaPrueba prueba;
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        auto* deshacer = prueba.control<QPushButton>("BotonDeshacer");
        auto* rehacer = prueba.control<QPushButton>("BotonRehacer");
        QVERIFY(!deshacer->isEnabled()); // a new drawing starts a new history
        const std::string antes = instantanea(prueba.ventana().conjunto());
        const QString puntoAntes = celda(prueba, 3, 0);

        orden(prueba);
        const std::string despues = instantanea(prueba.ventana().conjunto());
        QVERIFY(despues != antes);
        QVERIFY(deshacer->isEnabled());
        QCOMPARE(deshacer->toolTip(), ayuda);

        teclas(prueba, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(instantanea(prueba.ventana().conjunto()), antes);
        QCOMPARE(celda(prueba, 3, 0), puntoAntes); // the grid shows it too
        QVERIFY(!deshacer->isEnabled());
        QVERIFY(rehacer->isEnabled());
        // ayuda is copied first because QString::replace works in place. The redo tooltip is the
        // undo one with "Deshacer" swapped for "Rehacer".
        QCOMPARE(rehacer->toolTip(), QString(ayuda).replace("Deshacer", "Rehacer"));

        // Ctrl+Y, the undo button and Ctrl+Shift+Z are all exercised, so both redo shortcuts are
        // bound.
        teclas(prueba, QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(instantanea(prueba.ventana().conjunto()), despues);
        pulsar(prueba, "BotonDeshacer");
        QCOMPARE(instantanea(prueba.ventana().conjunto()), antes);
        teclas(prueba, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(instantanea(prueba.ventana().conjunto()), despues);
    }

    // The title marks work that differs from what was last saved; undoing back to the save
    // takes the mark away.
    void elTituloMarcaElTrabajoSinGuardar() {
        // The import marks the title with " *". Saving the project clears the mark, deleting a
        // point brings it back, and undoing to the saved state clears it again.
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        QCOMPARE(prueba.ventana().windowTitle(), QStringLiteral("Generar fichero GML catastro"));
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        QCOMPARE(prueba.ventana().windowTitle(), QStringLiteral("Generar fichero GML catastro *"));
        // The queued path has no extension; the saved project is later found as "finca.Rga".
        prueba.plataforma().dialogos.ficherosGuardar.push_back(carpeta.filePath("finca"));
        pulsar(prueba, "BotonGrabarRGA");
        QVERIFY(!prueba.ventana().hayCambios());
        QCOMPARE(prueba.ventana().windowTitle(), QStringLiteral("Generar fichero GML catastro"));
        clicEnFila(prueba, 3);
        pulsar(prueba, "BotonEliminar");
        QVERIFY(prueba.ventana().windowTitle().endsWith(" *"));
        pulsar(prueba, "BotonDeshacer");
        QVERIFY(!prueba.ventana().hayCambios());
    }

    // Builds 4 triggers times 3 answers, 12 rows named "trigger, answer" through addRow's format
    // string.
    void sinGuardarSePreguntaAntesDePerderlo_data() {
        QTest::addColumn<QString>("disparo");
        QTest::addColumn<Respuesta>("respuesta");
        for (const char* disparo : {"cerrar", "salir", "abrir proyecto", "importar dibujo"})
            for (const auto& [respuesta, nombre] :
                 {std::pair{Respuesta::Si, "guardar"}, std::pair{Respuesta::No, "no guardar"},
                  std::pair{Respuesta::Cancelar, "cancelar"}})
                QTest::addRow("%s, %s", disparo, nombre) << disparo << respuesta;
    }

    void sinGuardarSePreguntaAntesDePerderlo() {
        QFETCH(QString, disparo);
        QFETCH(Respuesta, respuesta);
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        prueba.ventana().show();
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        auto& dialogos = prueba.plataforma().dialogos;
        // The import's messages are cleared, so index 0 is the save question.
        dialogos.mensajes.clear();
        dialogos.respuestas.push_back(respuesta);
        // Guardar asks for the project's name: the work never was a project.
        dialogos.ficherosGuardar.push_back(carpeta.filePath("finca"));
        // The open dialog that follows is answered as cancelled, so nothing new is loaded whatever
        // the answer.
        dialogos.ficherosAbrir.push_back(std::nullopt);
        if (disparo == "cerrar")
            prueba.ventana().close();
        else if (disparo == "salir")
            pulsar(prueba, "BotonSalir");
        else
            pulsar(prueba, disparo == "abrir proyecto" ? "CargarRga" : "Abrir");

        QVERIFY(!dialogos.mensajes.empty());
        QCOMPARE(dialogos.mensajes[0].texto, QStringLiteral("¿Guardar los cambios en nxy_cr.txt?"));
        QCOMPARE(dialogos.mensajes[0].botones, Botones::GuardarNoGuardarCancelar);
        const bool sigue = respuesta != Respuesta::Cancelar;
        // The project file exists only when the answer was to save. The ".Rga" extension is added
        // to the queued name.
        QCOMPARE(QFile::exists(carpeta.filePath("finca.Rga")), respuesta == Respuesta::Si);
        // Closing or exiting hides the window unless the user cancels. Opening or importing counts
        // open requests: the import made one, and a second follows only if the user did not
        // cancel.
        if (disparo == "cerrar" || disparo == "salir")
            QCOMPARE(prueba.ventana().isVisible(), !sigue);
        else
            QCOMPARE(dialogos.peticionesAbrir.size(), std::size_t(sigue ? 2 : 1));
        // The 7 imported points remain in every case, because the open dialog never returns a
        // file.
        QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), std::size_t{7});
    }
};

QTEST_MAIN(PrincipalDeshacer)
#include "principal_deshacer_test.moc"
