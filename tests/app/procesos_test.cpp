/*
 * Tests the process lister that reads a /proc-style folder, and the choice of which processes to
 * end. The listing tests build a fake tree in a temporary folder, with numbered folders that each
 * hold an exe link, and pass its path to ProcesosLinux, which can also take a user id. Two tests
 * use the real /proc and a real child process instead. The choice tests fill ProcesosGuionados
 * with an own pid, an own name and a list of entries, then check the pids that procesosAFinalizar
 * returns.
 */
#include "plataforma/fin_programa.h"
#include "plataforma/procesos_linux.h"
#include "support/dialogos_guionados.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A /proc with one process directory whose exe link points at destino (no link when empty).
void crearProceso(const QTemporaryDir& raiz, const QString& pid, const QString& destino) {
    // The link target need not exist, since a symbolic link can point at any path. With an empty
    // destino no link is made, as for a kernel thread.
    QVERIFY(QDir(raiz.path()).mkdir(pid));
    if (!destino.isEmpty())
        QVERIFY(QFile::link(destino, raiz.filePath(pid + QStringLiteral("/exe"))));
}

// Returns a pointer into lista, valid while lista lives, or nullptr when no entry has that pid.
const Proceso* buscar(const std::vector<Proceso>& lista, qint64 pid) {
    const auto it = std::find_if(lista.begin(), lista.end(),
                                 [pid](const Proceso& proceso) { return proceso.pid == pid; });
    return it == lista.end() ? nullptr : &*it;
}

} // namespace

class ProcesosTest : public QObject {
    Q_OBJECT

private slots:
    void listar_nombraElEjecutableDelEnlace_data();
    void listar_nombraElEjecutableDelEnlace();
    void listar_marcaLosDelUsuario();
    void listar_soloCarpetasNumericas();
    void listar_sinProcDaListaVacia();
    void listar_procRealIncluyeEsteProceso();
    void terminar_terminaElProceso();

    void procesosAFinalizar_eligeCopiasDelUsuario_data();
    void procesosAFinalizar_eligeCopiasDelUsuario();
    void procesosAFinalizar_todasLasCopias();
    void procesosAFinalizar_sinDatosNoEligeNada_data();
    void procesosAFinalizar_sinDatosNoEligeNada();
};

void ProcesosTest::listar_nombraElEjecutableDelEnlace_data() {
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("nombre"); // empty: not listed

    // The name is the last part of the link target: " (deleted)" is cut off, blanks in the folder
    // do not matter, and a name longer than 15 letters comes back whole.
    QTest::newRow("programa") << "/usr/bin/trazalia"
                              << "trazalia";
    QTest::newRow("otro programa") << "/usr/bin/otro"
                                   << "otro";
    QTest::newRow("nombre con guion") << "/opt/x/trazalia-cli"
                                      << "trazalia-cli";
    QTest::newRow("reemplazado en disco") << "/usr/bin/trazalia (deleted)"
                                          << "trazalia";
    QTest::newRow("carpeta con blancos") << "/opt/Mis programas/trazalia"
                                         << "trazalia";
    QTest::newRow("más de 15 letras") << "/usr/lib/trazalia/trazalia-de-nombre-largo"
                                      << "trazalia-de-nombre-largo";
    QTest::newRow("sin enlace (hilo del núcleo)") << ""
                                                  << "";
}

void ProcesosTest::listar_nombraElEjecutableDelEnlace() {
    QFETCH(QString, destino);
    QFETCH(QString, nombre);
    QTemporaryDir raiz;
    crearProceso(raiz, QStringLiteral("4321"), destino);

    const auto lista = ProcesosLinux(raiz.path()).listar();

    const Proceso* proceso = buscar(lista, 4321);
    // An entry without a link is left out, so the list must be empty.
    if (nombre.isEmpty()) {
        QVERIFY(lista.empty());
        return;
    }
    QCOMPARE(lista.size(), size_t(1));
    QVERIFY(proceso);
    QCOMPARE(proceso->ejecutable, nombre);
}

void ProcesosTest::listar_marcaLosDelUsuario() {
    QTemporaryDir raiz;
    crearProceso(raiz, QStringLiteral("77"), QStringLiteral("/usr/bin/trazalia"));

    // The folder is made by this user. Listed with getuid(), the process is marked as the user's;
    // listed with any other id, it is listed but not marked.
    const auto mios = ProcesosLinux(raiz.path(), getuid()).listar();
    const auto ajenos = ProcesosLinux(raiz.path(), getuid() + 1).listar();

    QCOMPARE(mios.size(), size_t(1));
    QCOMPARE(ajenos.size(), size_t(1));
    QVERIFY(mios.front().delUsuario);
    QVERIFY(!ajenos.front().delUsuario);
}

void ProcesosTest::listar_soloCarpetasNumericas() {
    QTemporaryDir raiz;
    crearProceso(raiz, QStringLiteral("12"), QStringLiteral("/usr/bin/trazalia"));
    // Only "12" may come back: "sys" is not numeric, "self" links to 12 and must not count it
    // twice, and "99" is a file, not a folder.
    crearProceso(raiz, QStringLiteral("sys"), QStringLiteral("/usr/bin/trazalia"));
    QVERIFY(QFile::link(QStringLiteral("12"), raiz.filePath(QStringLiteral("self"))));
    QFile fichero(raiz.filePath(QStringLiteral("99")));
    QVERIFY(fichero.open(QIODevice::WriteOnly));

    const auto lista = ProcesosLinux(raiz.path()).listar();

    QCOMPARE(lista.size(), size_t(1));
    QCOMPARE(lista.front().pid, qint64(12));
}

void ProcesosTest::listar_sinProcDaListaVacia() {
    QTemporaryDir raiz;
    // A missing root yields an empty list rather than an error.
    QVERIFY(ProcesosLinux(raiz.filePath(QStringLiteral("no-existe"))).listar().empty());
}

void ProcesosTest::listar_procRealIncluyeEsteProceso() {
    const ProcesosLinux procesos;
    // The real /proc must list this test binary under its own pid, marked as the user's.
    const QString esteEjecutable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

    const auto lista = procesos.listar();
    const Proceso* propio = buscar(lista, procesos.propio());

    QCOMPARE(procesos.propio(), QCoreApplication::applicationPid());
    QCOMPARE(procesos.ejecutablePropio(), esteEjecutable);
    QVERIFY(propio);
    QCOMPARE(propio->ejecutable, esteEjecutable);
    QVERIFY(propio->delUsuario);
}

void ProcesosTest::terminar_terminaElProceso() {
    QProcess hijo;
    hijo.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(hijo.waitForStarted());

    // Ending a sleep child must stop it within 5 seconds. CrashExit means it ended by a signal
    // rather than by exiting.
    ProcesosLinux().terminar(hijo.processId());

    QVERIFY(hijo.waitForFinished(5000));
    QCOMPARE(hijo.exitStatus(), QProcess::CrashExit);
}

void ProcesosTest::procesosAFinalizar_eligeCopiasDelUsuario_data() {
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QString>("ejecutable");
    QTest::addColumn<bool>("delUsuario");
    QTest::addColumn<bool>("elegido");

    // Only another pid with exactly the own name, owned by the user, is chosen. The own pid 1000,
    // another user's copy, a prefix, a suffix and a change of case are all rejected.
    QTest::newRow("otra copia del usuario") << qint64(2000) << "trazalia" << true << true;
    QTest::newRow("copia de otro usuario") << qint64(2000) << "trazalia" << false << false;
    QTest::newRow("el propio proceso") << qint64(1000) << "trazalia" << true << false;
    QTest::newRow("nombre más largo") << qint64(2000) << "trazalia-cli" << true << false;
    QTest::newRow("sufijo") << qint64(2000) << "trazaliax" << true << false;
    QTest::newRow("prefijo") << qint64(2000) << "xtrazalia" << true << false;
    QTest::newRow("mayúsculas") << qint64(2000) << "Trazalia" << true << false;
    QTest::newRow("otro programa") << qint64(2000) << "otro" << true << false;
}

void ProcesosTest::procesosAFinalizar_eligeCopiasDelUsuario() {
    QFETCH(qint64, pid);
    QFETCH(QString, ejecutable);
    QFETCH(bool, delUsuario);
    QFETCH(bool, elegido);
    ProcesosGuionados procesos;
    procesos.pidPropio = 1000;
    procesos.nombrePropio = QStringLiteral("trazalia");
    // The own entry is in every list, so each row also checks that it is never chosen.
    procesos.lista = {{1000, QStringLiteral("trazalia"), true}, {pid, ejecutable, delUsuario}};

    const auto elegidos = procesosAFinalizar(procesos);

    QCOMPARE(elegidos, elegido ? std::vector<qint64>{pid} : std::vector<qint64>{});
}

void ProcesosTest::procesosAFinalizar_todasLasCopias() {
    ProcesosGuionados procesos;
    procesos.pidPropio = 1000;
    procesos.nombrePropio = QStringLiteral("trazalia");
    procesos.lista = {{300, QStringLiteral("trazalia"), true},
                      {1000, QStringLiteral("trazalia"), true},
                      {400, QStringLiteral("trazalia"), false},
                      {5000, QStringLiteral("trazalia"), true}};

    // Chosen pids keep the list's order. 1000 is the program itself and 400 belongs to another
    // user, so neither is chosen.
    QCOMPARE(procesosAFinalizar(procesos), (std::vector<qint64>{300, 5000}));
}

void ProcesosTest::procesosAFinalizar_sinDatosNoEligeNada_data() {
    QTest::addColumn<QString>("nombrePropio");
    QTest::addColumn<bool>("listaLegible");

    QTest::newRow("lista ilegible") << "trazalia" << false;
    QTest::newRow("nombre propio ilegible") << "" << true;
}

// Entries whose name could not be read must not match a program name that could not be read.
void ProcesosTest::procesosAFinalizar_sinDatosNoEligeNada() {
    QFETCH(QString, nombrePropio);
    QFETCH(bool, listaLegible);
    ProcesosGuionados procesos;
    procesos.nombrePropio = nombrePropio;
    // When the list is unreadable, lista stays empty. When the own name is unreadable, the entry
    // whose name is empty must still not be chosen.
    if (listaLegible)
        procesos.lista = {{2000, QString(), true}, {3000, QStringLiteral("trazalia"), true}};

    QVERIFY(procesosAFinalizar(procesos).empty());
}

QTEST_MAIN(ProcesosTest)
#include "procesos_test.moc"
