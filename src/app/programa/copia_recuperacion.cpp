#include "programa/copia_recuperacion.h"

#include "io/fichero_atomico.h"
#include "plataforma/fin_programa.h"
#include "plataforma/procesos_linux.h"
#include "programa/ruta_local.h"
#include "proyecto/proyecto_rga.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace {

const QString PREFIJO = QStringLiteral("recuperacion-");
const QString EXTENSION = QStringLiteral(".Rga");

// The pid in the name of a recovery file, or nothing for any other file of the folder (the
// temporary file of a write cut short among them).
std::optional<qint64> pidDeCopia(const QString& nombre) {
    static const QRegularExpression patron(QStringLiteral("^recuperacion-(\\d+)-[0-9a-f]+\\.Rga$"));
    const QRegularExpressionMatch encaje = patron.match(nombre);
    bool esNumero = false;
    const qint64 pid = encaje.hasMatch() ? encaje.captured(1).toLongLong(&esNumero) : 0;
    return esNumero ? std::optional<qint64>(pid) : std::nullopt;
}

// Only the owner may read someone's unsaved work; access is taken away, never given.
void cerrarAOtros(const QByteArray& carpeta) {
    struct stat datos {};
    if (::stat(carpeta.constData(), &datos) == 0 && (datos.st_mode & 077) != 0)
        ::chmod(carpeta.constData(), datos.st_mode & 07700);
}

} // namespace

QString CopiaRecuperacion::carpetaPorDefecto() {
    const QString estado = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base =
        QDir::isAbsolutePath(estado) ? estado : QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/trazalia");
}

CopiaRecuperacion::CopiaRecuperacion(QString carpeta, qint64 pid)
    : carpeta_(std::move(carpeta)) {
    const QString ficha = QString::number(QRandomGenerator::system()->generate(), 16);
    ruta_ = QDir(carpeta_).filePath(PREFIJO + QString::number(pid) + QLatin1Char('-') + ficha +
                                    EXTENSION);
    prepararCarpeta();
}

// The parents get the usual permissions; the folder itself is never open to others, not even
// for the moment between its creation and a change of mode.
void CopiaRecuperacion::prepararCarpeta() const {
    QDir().mkpath(QFileInfo(carpeta_).path());
    const QByteArray local = QFile::encodeName(carpeta_);
    ::mkdir(local.constData(), 0700);
    cerrarAOtros(local);
}

bool CopiaRecuperacion::escribir(const trazalia::ConjuntoParcelas& conjunto) {
    const trazalia::ProyectoCodificado proyecto = trazalia::codificarProyecto(conjunto);
    if (!proyecto.problema.empty())
        return false;
    prepararCarpeta();
    const bool escrita = trazalia::escribirFicheroAtomico(rutaLocal(ruta_), proyecto.bytes);
    existe_ = existe_ || escrita;
    return escrita;
}

// The window asks after every command; only a file this process made is looked for.
void CopiaRecuperacion::borrar() {
    if (std::exchange(existe_, false))
        QFile::remove(ruta_);
}

std::vector<CopiaEncontrada> CopiaRecuperacion::pendientes() const {
    const std::vector<qint64> enMarcha = procesosAFinalizar(ProcesosLinux());
    const QString propio = QFileInfo(ruta_).fileName();
    std::vector<CopiaEncontrada> copias;
    const QStringList filtro{PREFIJO + QLatin1Char('*') + EXTENSION};
    for (const QFileInfo& fichero : QDir(carpeta_).entryInfoList(filtro, QDir::Files)) {
        const std::optional<qint64> pid = pidDeCopia(fichero.fileName());
        if (pid && fichero.fileName() != propio &&
            std::find(enMarcha.begin(), enMarcha.end(), *pid) == enMarcha.end())
            copias.push_back({fichero.filePath(), fichero.lastModified()});
    }
    std::stable_sort(
        copias.begin(), copias.end(),
        [](const CopiaEncontrada& a, const CopiaEncontrada& b) { return a.cuando > b.cuando; });
    return copias;
}

std::optional<trazalia::ConjuntoParcelas> CopiaRecuperacion::leer(const QString& ruta) {
    return trazalia::cargarProyecto(rutaLocal(ruta)).conjunto;
}

bool CopiaRecuperacion::descartar(const QString& ruta) {
    std::error_code error;
    std::filesystem::remove(rutaLocal(ruta), error);
    return !error;
}

bool CopiaRecuperacion::adoptar(const QString& recuperada) {
    std::error_code error;
    std::filesystem::rename(rutaLocal(recuperada), rutaLocal(ruta_), error);
    existe_ = existe_ || !error;
    return !error;
}

QString CopiaRecuperacion::pregunta(const QDateTime& cuando) {
    const QDateTime local = cuando.toLocalTime();
    return QStringLiteral("Trazalia se cerró sin guardar. ¿Recuperar el trabajo del %1 a las %2?")
        .arg(local.toString(QStringLiteral("dd/MM")), local.toString(QStringLiteral("HH:mm")));
}
