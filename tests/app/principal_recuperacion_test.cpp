// A program killed with unsaved work brings it back at the next start.
#include "support/acciones_ventana.h"

#include "proyecto/proyecto_rga.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

// The recovery copies are the .Rga files in the program's folder under the given state directory,
// and the tests count them.
QStringList copias(const QString& carpetaEstado) {
    return QDir(carpetaEstado + QStringLiteral("/trazalia"))
        .entryList({QStringLiteral("*.Rga")}, QDir::Files);
}

// The built program, started on a point file as a file manager would, and killed once it has
// written its recovery copy.
bool matarTrasLaCopia(const QString& carpetaEstado, const QString& fichero) {
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // XDG_STATE_HOME points the child at this test's state folder, and the offscreen platform lets
    // it start without a display.
    entorno.insert(QStringLiteral("XDG_STATE_HOME"), carpetaEstado);
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(TRAZALIA_PROGRAMA_COMPILADO "/trazalia"), {fichero});
    if (!programa.waitForStarted())
        return false;
    QElapsedTimer espera;
    espera.start();
    // Polls every 50 ms for up to 30 seconds, then sends SIGKILL. That signal cannot be caught, so
    // the child gets no chance to remove its copy.
    while (copias(carpetaEstado).isEmpty() && espera.elapsed() < 30000)
        QTest::qWait(50);
    ::kill(static_cast<pid_t>(programa.processId()), SIGKILL);
    programa.waitForFinished();
    // True only if a copy is still there after the kill. A program that never started returns
    // false before any wait.
    return !copias(carpetaEstado).isEmpty();
}

std::string proyecto(const trazalia::ConjuntoParcelas& conjunto) {
    // Comparing the encoded bytes compares two whole sets in one check.
    return trazalia::codificarProyecto(conjunto).bytes;
}

} // namespace

class PrincipalRecuperacion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void unProgramaMatadoRecuperaSuTrabajo() {
        VentanaPrueba prueba;
        // The child is started on nxy_cr.txt, so the copy it leaves must hold that file's seven
        // points.
        QVERIFY(matarTrasLaCopia(prueba.carpetaEstado(), fixture("puntos/nxy_cr.txt")));
        const auto escrito = CopiaRecuperacion::leer(prueba.carpetaEstado() + "/trazalia/" +
                                                     copias(prueba.carpetaEstado()).value(0));
        QVERIFY(escrito);
        QCOMPARE(escrito->actual().puntos.size(), std::size_t{7}); // the killed program's points
        auto& dialogos = prueba.plataforma().dialogos;
        // The scripted Si answers the offer. The window then holds exactly what the killed program
        // wrote, counts it as unsaved and marks its title.
        dialogos.respuestas.push_back(Respuesta::Si);
        prueba.ventana().ofrecerRecuperacion();
        QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
        QVERIFY(dialogos.mensajes[0].texto.startsWith(
            QStringLiteral("Trazalia se cerró sin guardar. ¿Recuperar el trabajo del ")));
        QCOMPARE(dialogos.mensajes[0].botones, Botones::RecuperarDescartarMasTarde);
        QCOMPARE(proyecto(prueba.ventana().conjunto()), proyecto(*escrito));
        QVERIFY(prueba.ventana().hayCambios());
        QVERIFY(prueba.ventana().windowTitle().endsWith(QStringLiteral(" *")));
        // The copy is this program's now: it is not offered again while it runs.
        QCOMPARE(copias(prueba.carpetaEstado()).size(), 1);
        dialogos.mensajes.clear();
        prueba.ventana().ofrecerRecuperacion();
        QVERIFY(dialogos.mensajes.empty());
    }

    void masTardeLaDejaYDescartarLaBorra() {
        VentanaPrueba prueba;
        QVERIFY(matarTrasLaCopia(prueba.carpetaEstado(), fixture("puntos/nxy_cr.txt")));
        auto& dialogos = prueba.plataforma().dialogos;
        // Cancelar leaves both the copy and the empty window untouched. The following No deletes
        // the copy and leaves no unsaved work.
        dialogos.respuestas.push_back(Respuesta::Cancelar);
        prueba.ventana().ofrecerRecuperacion();
        QCOMPARE(copias(prueba.carpetaEstado()).size(), 1);
        QVERIFY(prueba.ventana().conjunto().actual().puntos.empty());
        dialogos.respuestas.push_back(Respuesta::No);
        prueba.ventana().ofrecerRecuperacion();
        QVERIFY(copias(prueba.carpetaEstado()).isEmpty());
        QVERIFY(!prueba.ventana().hayCambios());
    }

    // Saving takes the copy away; so does closing without saving.
    void guardarOCerrarQuitanLaCopia() {
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        // Importing alone writes a copy. Saving to "finca" removes it, and after a further
        // deletion, answering No to the save question on close removes it too.
        QCOMPARE(copias(prueba.carpetaEstado()).size(), 1);
        prueba.plataforma().dialogos.ficherosGuardar.push_back(carpeta.filePath("finca"));
        pulsar(prueba, "BotonGrabarRGA");
        QVERIFY(copias(prueba.carpetaEstado()).isEmpty());

        clicEnFila(prueba, 3);
        pulsar(prueba, "BotonEliminar");
        QVERIFY(prueba.ventana().hayCambios());
        prueba.plataforma().dialogos.respuestas.push_back(Respuesta::No);
        prueba.ventana().close();
        QVERIFY(copias(prueba.carpetaEstado()).isEmpty());
    }
};

QTEST_MAIN(PrincipalRecuperacion)
#include "principal_recuperacion_test.moc"
