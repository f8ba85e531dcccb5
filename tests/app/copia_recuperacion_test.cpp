// The recovery copy of unsaved work: where it is kept, what it holds, and which copies a new
// start of the program is offered.
#include "programa/copia_recuperacion.h"

#include "../core/support/disco_fallido.h"
#include "proyecto/proyecto_rga.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using trazalia::ConjuntoParcelas;
using trazalia::prueba::DiscoFallido;
using trazalia::prueba::Fallo;

namespace {

// Builds a small document with two copies of one parcel, the second given its own identifier, so
// that byte comparisons of the encoded project cover more than one parcel.
ConjuntoParcelas proyecto(const std::string& referencia) {
    ConjuntoParcelas conjunto;
    conjunto.NumDecimales = 2;
    conjunto.Peticionario = "Ayuntamiento de Teror";
    trazalia::Parcela parcela;
    parcela.esRefCatastral = true;
    parcela.refCatastral = referencia;
    parcela.sistemaReferencia = "REGCAN95 HUSO 28";
    parcela.puntos = {
        {"1", 445120.25, 3103870.5}, {"2", 445160, 3103870.5}, {"3", 445140, 3103900}};
    conjunto.colocarParcelas(1, {parcela, parcela});
    conjunto.parcela(2).identificativo = "Huerta";
    return conjunto;
}

// Projects are compared by the bytes codificarProyecto produces, so two documents count as equal
// only when they would give the same file content.
std::string bytes(const ConjuntoParcelas& conjunto) {
    return trazalia::codificarProyecto(conjunto).bytes;
}

// Gives an empty array when the file cannot be opened, so a missing file never matches a non-empty
// encoding.
QByteArray contenido(const QString& ruta) {
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

// Only the permission bits are kept (for example 0700), or -1 when stat fails, the same -1 the
// carpetaSoloDelUsuario rows use for a folder not there yet.
int modo(const QString& ruta) {
    struct stat datos {};
    return ::stat(QFile::encodeName(ruta).constData(), &datos) == 0 ? datos.st_mode & 07777 : -1;
}

// Keeps the order pendientes gives, so comparing these lists checks the order as well as which
// copies are offered.
QStringList rutas(const std::vector<CopiaEncontrada>& copias) {
    QStringList lista;
    for (const CopiaEncontrada& copia : copias)
        lista.append(copia.ruta);
    return lista;
}

// Another running copy of this program: a child of this test, the same executable, waiting.
pid_t otraCopiaEnMarcha() {
    // The child only sleeps in pause and never leaves the loop; it ends only through terminar,
    // which each caller must reach or the child outlives the test.
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        for (;;)
            ::pause();
    }
    return hijo;
}

// SIGKILL followed by waitpid reaps the child, so its pid no longer names a live process when
// pendientes is asked next.
void terminar(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// The pid of a copy of the program that has ended: a child that exited at once and was reaped.
qint64 copiaTerminada() {
    // The child is reaped before its pid is returned, so copies written under that pid belong to a
    // process that has already ended and another instance offers them.
    const pid_t hijo = ::fork();
    if (hijo == 0)
        ::_exit(0);
    ::waitpid(hijo, nullptr, 0);
    return hijo;
}

} // namespace

class CopiaRecuperacionTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test: a fresh temporary folder becomes XDG_STATE_HOME, and emplace destroys
    // the previous test's folder. Each test therefore starts with carpeta_ absent and empty.
    void init() {
        estado_.emplace();
        qputenv("XDG_STATE_HOME", QFile::encodeName(estado_->path()));
        carpeta_ = estado_->filePath(QStringLiteral("trazalia"));
    }

    // An absolute XDG_STATE_HOME gets the program's folder appended; an unset or relative one
    // falls back to ~/.local/state.
    void carpetaPorDefecto_data() {
        QTest::addColumn<QByteArray>("xdgState");
        QTest::addColumn<QString>("carpeta");
        QTest::newRow("XDG_STATE_HOME") << QByteArray("/srv/estado") << "/srv/estado/trazalia";
        QTest::newRow("sin XDG_STATE_HOME")
            << QByteArray() << QDir::homePath() + "/.local/state/trazalia";
        QTest::newRow("relativo, que no vale")
            << QByteArray("estado") << QDir::homePath() + "/.local/state/trazalia";
    }

    void carpetaPorDefecto() {
        QFETCH(QByteArray, xdgState);
        QFETCH(QString, carpeta);
        // An empty row value means the variable is removed entirely, not set to an empty string.
        if (xdgState.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", xdgState);
        QCOMPARE(CopiaRecuperacion::carpetaPorDefecto(), carpeta);
    }

    // Group and other bits are removed and the owner's bits are kept as they were, so 0555 ends as
    // 0500 rather than 0700.
    void carpetaSoloDelUsuario_data() {
        QTest::addColumn<int>("modoAnterior"); // -1: not there yet
        QTest::addColumn<int>("modoFinal");
        QTest::newRow("nueva") << -1 << 0700;
        QTest::newRow("abierta a todos") << 0777 << 0700;
        QTest::newRow("legible por el grupo") << 0750 << 0700;
        QTest::newRow("cerrada a escritura, sigue cerrada") << 0555 << 0500;
    }

    void carpetaSoloDelUsuario() {
        QFETCH(int, modoAnterior);
        QFETCH(int, modoFinal);
        if (modoAnterior >= 0) {
            QVERIFY(QDir().mkdir(carpeta_));
            QCOMPARE(::chmod(QFile::encodeName(carpeta_).constData(), modoAnterior), 0);
        }
        // Building the instance is enough to create or narrow the folder. The file name starts
        // with the given pid between "recuperacion-" and a further "-".
        const CopiaRecuperacion copia(CopiaRecuperacion::carpetaPorDefecto(), 4321);
        QCOMPARE(modo(carpeta_), modoFinal);
        QVERIFY(copia.ruta().startsWith(carpeta_ + "/recuperacion-4321-"));
        ::chmod(QFile::encodeName(carpeta_).constData(), 0700);
    }

    void escribirYLeerDanElMismoProyecto() {
        const ConjuntoParcelas original = proyecto("35028A00100123");
        // Owned by a pid that has already ended, so the second instance built below offers this
        // copy.
        CopiaRecuperacion copia(carpeta_, copiaTerminada());
        QVERIFY(copia.escribir(original));

        // Built without a pid, an instance stands for this process, as copiaPropiaNoSeOfrece
        // shows.
        const std::vector<CopiaEncontrada> pendientes = CopiaRecuperacion(carpeta_).pendientes();
        QCOMPARE(rutas(pendientes), QStringList{copia.ruta()});
        // cuando is the file's modification time (pendientes_laMasRecientePrimero sets it that
        // way), so a file just written reads as less than a minute old.
        QVERIFY(qAbs(pendientes[0].cuando.secsTo(QDateTime::currentDateTime())) < 60);
        const std::optional<ConjuntoParcelas> leido = CopiaRecuperacion::leer(copia.ruta());
        QVERIFY(leido);
        QCOMPARE(bytes(*leido), bytes(original));
    }

    // leer gives an empty optional both for content that does not decode as a project and for a
    // path that does not exist.
    void leerFicheroQueNoEsUnProyecto_noDaNada() {
        const CopiaRecuperacion copia(carpeta_, copiaTerminada());
        QFile fichero(copia.ruta());
        QVERIFY(fichero.open(QIODevice::WriteOnly));
        fichero.write("<?xml version=\"1.0\"?>");
        fichero.close();
        QVERIFY(!CopiaRecuperacion::leer(copia.ruta()));
        QVERIFY(!CopiaRecuperacion::leer(carpeta_ + "/no-existe.Rga"));
    }

    // A second write replaces the first. The single file listed afterwards also shows that no
    // temporary file from the write is left behind.
    void escribirReemplazaLaCopiaAnterior() {
        CopiaRecuperacion copia(carpeta_, copiaTerminada());
        QVERIFY(copia.escribir(proyecto("35028A00100123")));
        QVERIFY(copia.escribir(proyecto("35028A00100999")));
        QCOMPARE(contenido(copia.ruta()).toStdString(), bytes(proyecto("35028A00100999")));
        QCOMPARE(QDir(carpeta_).entryList(QDir::Files),
                 QStringList{QFileInfo(copia.ruta()).fileName()});
    }

    // pendientes leaves out the file of the instance's own process, even though it lies in the
    // same folder.
    void copiaPropiaNoSeOfrece() {
        CopiaRecuperacion copia(carpeta_);
        QVERIFY(copia.escribir(proyecto("35028A00100123")));
        QVERIFY(copia.pendientes().empty());
    }

    void copiaDeOtraCopiaEnMarcha_seOfreceCuandoTermina() {
        const pid_t otra = otraCopiaEnMarcha();
        QVERIFY(otra > 0);
        CopiaRecuperacion suya(carpeta_, otra);
        const bool escrita = suya.escribir(proyecto("35028A00100123"));
        // The list is taken while the child runs, and it is checked only after terminar, so a
        // failing check cannot return before the child is killed.
        const std::vector<CopiaEncontrada> mientrasSigue = CopiaRecuperacion(carpeta_).pendientes();
        terminar(otra);
        QVERIFY(escrita);
        QVERIFY(mientrasSigue.empty());
        QCOMPARE(rutas(CopiaRecuperacion(carpeta_).pendientes()), QStringList{suya.ruta()});
    }

    // After a restart the pid of a crashed copy may belong to any program by now.
    void pidQueAhoraEsDeOtroPrograma_cuentaComoTerminado() {
        // The pid stays alive but runs a different program, and the copy is still offered. Being
        // alive is therefore not enough to hold a copy back.
        QProcess otroPrograma;
        otroPrograma.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(otroPrograma.waitForStarted());
        CopiaRecuperacion suya(carpeta_, otroPrograma.processId());
        QVERIFY(suya.escribir(proyecto("35028A00100123")));
        const QStringList ofrecidas = rutas(CopiaRecuperacion(carpeta_).pendientes());
        otroPrograma.kill();
        otroPrograma.waitForFinished();
        QCOMPARE(ofrecidas, QStringList{suya.ruta()});
    }

    // This process may have the pid a crashed copy had before a restart: its file is offered,
    // not overwritten.
    void copiaDeUnaEjecucionAnteriorConElMismoPid_seOfrece() {
        // Both instances carry this process's pid, yet their paths differ after the pid. A later
        // instance therefore neither overwrites nor hides the earlier file, which it offers as
        // pending.
        CopiaRecuperacion anterior(carpeta_);
        QVERIFY(anterior.escribir(proyecto("35028A00100123")));
        CopiaRecuperacion actual(carpeta_);
        QVERIFY(actual.ruta() != anterior.ruta());
        QVERIFY(actual.escribir(proyecto("35028A00100999")));
        QCOMPARE(rutas(actual.pendientes()), QStringList{anterior.ruta()});
        QCOMPARE(contenido(anterior.ruta()).toStdString(), bytes(proyecto("35028A00100123")));
    }

    // Copies are ordered newest first by modification time. Names that do not fit the pattern are
    // ignored.
    void pendientes_laMasRecientePrimero_yNadaMas() {
        const QDateTime lunes(QDate(2024, 12, 9), QTime(9, 0));
        const QDateTime viernes(QDate(2024, 12, 13), QTime(10, 42));
        CopiaRecuperacion vieja(carpeta_, copiaTerminada());
        CopiaRecuperacion nueva(carpeta_, copiaTerminada());
        // Each copy's modification time is set after writing, so the order depends on those times
        // and not on the order of creation.
        for (auto [copia, cuando] : {std::pair{&vieja, lunes}, std::pair{&nueva, viernes}}) {
            QVERIFY(copia->escribir(proyecto("35028A00100123")));
            QFile fichero(copia->ruta());
            QVERIFY(fichero.open(QIODevice::ReadWrite));
            QVERIFY(fichero.setFileTime(cuando, QFileDevice::FileModificationTime));
        }
        // Decoys that must not be offered: a temporary-file suffix, a pid field that is not a
        // number, and an ordinary project file.
        for (const char* otro :
             {"recuperacion-1-ab.Rga.tmp123", "recuperacion-x-ab.Rga", "obra.Rga"})
            QVERIFY(QFile(carpeta_ + "/" + otro).open(QIODevice::WriteOnly));

        const std::vector<CopiaEncontrada> pendientes = CopiaRecuperacion(carpeta_).pendientes();
        // The extra parentheses keep the commas of the initializer list from splitting the macro's
        // arguments.
        QCOMPARE(rutas(pendientes), (QStringList{nueva.ruta(), vieja.ruta()}));
        QCOMPARE(pendientes[0].cuando, viernes);
        QCOMPARE(pendientes[1].cuando, lunes);
    }

    void descartar_borraElFichero() {
        CopiaRecuperacion suya(carpeta_, copiaTerminada());
        QVERIFY(suya.escribir(proyecto("35028A00100123")));
        QVERIFY(CopiaRecuperacion::descartar(suya.ruta()));
        QVERIFY(!QFileInfo::exists(suya.ruta()));
        QVERIFY(CopiaRecuperacion(carpeta_).pendientes().empty());
        // Discarding a file that is already gone still reports success.
        QVERIFY(CopiaRecuperacion::descartar(suya.ruta()));
    }

    // borrar removes only the instance's own file, even when another copy sits in the same folder.
    void borrar_quitaSoloElFicheroPropio() {
        CopiaRecuperacion suya(carpeta_, copiaTerminada());
        CopiaRecuperacion propia(carpeta_);
        QVERIFY(suya.escribir(proyecto("35028A00100123")));
        QVERIFY(propia.escribir(proyecto("35028A00100999")));
        propia.borrar();
        QVERIFY(!QFileInfo::exists(propia.ruta()));
        QVERIFY(QFileInfo::exists(suya.ruta()));
    }

    void adoptar_laHacePropiaConSuHora() {
        const QDateTime cuando(QDate(2024, 12, 13), QTime(10, 42));
        CopiaRecuperacion suya(carpeta_, copiaTerminada());
        QVERIFY(suya.escribir(proyecto("35028A00100123")));
        QFile fichero(suya.ruta());
        QVERIFY(fichero.open(QIODevice::ReadWrite));
        // A known modification time is set on the file so the test can check that adoptar carries
        // it over to the new path.
        QVERIFY(fichero.setFileTime(cuando, QFileDevice::FileModificationTime));
        fichero.close();

        CopiaRecuperacion propia(carpeta_);
        // adoptar moves the other copy onto this instance's own path, keeping its content and time
        // and removing the source.
        QVERIFY(propia.adoptar(suya.ruta()));
        QVERIFY(!QFileInfo::exists(suya.ruta()));
        QCOMPARE(contenido(propia.ruta()).toStdString(), bytes(proyecto("35028A00100123")));
        QCOMPARE(QFileInfo(propia.ruta()).lastModified(), cuando);
        // Once adopted, the file is this process's own, so pendientes no longer offers it.
        QVERIFY(propia.pendientes().empty());
        // The source is gone by now, so adopting it again fails.
        QVERIFY(!CopiaRecuperacion(carpeta_).adoptar(suya.ruta()));
    }

    // Day and month are given as two digits and hour and minute as two digits each. Seconds are
    // dropped, so 10:42:59 reads 10:42 and is not rounded up.
    void pregunta_data() {
        QTest::addColumn<QDateTime>("cuando");
        QTest::addColumn<QString>("texto");
        QTest::newRow("13/12 10:42")
            << QDateTime(QDate(2024, 12, 13), QTime(10, 42, 59))
            << "Trazalia se cerró sin guardar. ¿Recuperar el trabajo del 13/12 a las 10:42?";
        QTest::newRow("ceros delante")
            << QDateTime(QDate(2025, 3, 5), QTime(9, 7))
            << "Trazalia se cerró sin guardar. ¿Recuperar el trabajo del 05/03 a las 09:07?";
        QTest::newRow("medianoche")
            << QDateTime(QDate(2025, 1, 1), QTime(0, 0))
            << "Trazalia se cerró sin guardar. ¿Recuperar el trabajo del 01/01 a las 00:00?";
    }

    void pregunta() {
        QFETCH(QDateTime, cuando);
        QFETCH(QString, texto);
        QCOMPARE(CopiaRecuperacion::pregunta(cuando), texto);
        // The same instant given in UTC yields the same text, so pregunta formats in local time.
        QCOMPARE(CopiaRecuperacion::pregunta(cuando.toUTC()), texto);
    }

    void escrituraFallida_dejaLaCopiaAnterior_data() {
        QTest::addColumn<int>("fallo"); // -1: a document the project file cannot hold
        QTest::newRow("disco lleno") << int(Fallo::DiscoLleno);
        QTest::newRow("carpeta de solo lectura") << int(Fallo::SoloLectura);
        QTest::newRow("documento que no cabe en un proyecto") << -1;
    }

    void escrituraFallida_dejaLaCopiaAnterior() {
        QFETCH(int, fallo);
        // The folder must exist before DiscoFallido is attached to it.
        QVERIFY(QDir().mkdir(carpeta_));
        std::optional<DiscoFallido> disco;
        if (fallo >= 0)
            disco.emplace(Fallo(fallo), carpeta_.toStdString());
        // The row is skipped when the simulated failure cannot be set up here, which omision
        // reports with a non-empty reason.
        if (disco && !disco->omision().empty())
            QSKIP(disco->omision().c_str());
        // The first write has to succeed so that there is an earlier copy to preserve.
        CopiaRecuperacion copia(carpeta_);
        QVERIFY(copia.escribir(proyecto("35028A00100123")));

        ConjuntoParcelas cambiado = proyecto("35028A00100999");
        // The second write fails either on the simulated disk or, in the -1 row, because the
        // changed identifier cannot be encoded in a project.
        if (disco)
            disco->activar(16);
        else
            cambiado.parcela(2).identificativo = "Huerta → Era";
        const bool escrita = copia.escribir(cambiado);
        // The disk is restored before any check, so a failing QVERIFY does not leave it failing.
        if (disco)
            disco->desactivar();

        QVERIFY(!escrita);
        // The failed write leaves the earlier copy byte for byte and leaves no extra file beside
        // it.
        QCOMPARE(contenido(copia.ruta()).toStdString(), bytes(proyecto("35028A00100123")));
        QCOMPARE(QDir(carpeta_).entryList(QDir::Files),
                 QStringList{QFileInfo(copia.ruta()).fileName()});
    }

private:
    // An optional so that init can replace it before each test; destroying the old folder removes
    // whatever that test wrote.
    std::optional<QTemporaryDir> estado_;
    // A path inside the temporary folder; init does not create the folder itself.
    QString carpeta_;
};

QTEST_GUILESS_MAIN(CopiaRecuperacionTest)
#include "copia_recuperacion_test.moc"
