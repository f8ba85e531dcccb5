#include "plataforma/procesos_linux.h"

#include <QDir>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>

namespace {

// File name of an exe link's target; the kernel appends " (deleted)" once the file has been
// replaced, which happens to a running program when it is upgraded.
QString nombreEjecutable(const QString& enlace) {
    std::error_code error;
    const auto destino = std::filesystem::read_symlink(enlace.toStdString(), error);
    if (error)
        return {};
    QString nombre = QString::fromStdString(destino.filename().string());
    const QString borrado = QStringLiteral(" (deleted)");
    if (nombre.endsWith(borrado))
        nombre.chop(borrado.size());
    return nombre;
}

} // namespace

ProcesosLinux::ProcesosLinux(QString raiz, uid_t usuario)
    : raiz_(std::move(raiz))
    , usuario_(usuario) {}

std::vector<Proceso> ProcesosLinux::listar() const {
    std::vector<Proceso> procesos;
    const QDir dir(raiz_);
    for (const QString& entrada : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool esPid = false;
        const qint64 pid = entrada.toLongLong(&esPid);
        struct stat datos {};
        const QString carpeta = dir.filePath(entrada);
        if (!esPid || stat(QFile::encodeName(carpeta).constData(), &datos) != 0)
            continue;
        const QString ejecutable = nombreEjecutable(carpeta + QStringLiteral("/exe"));
        if (!ejecutable.isEmpty())
            procesos.push_back({pid, ejecutable, datos.st_uid == usuario_});
    }
    return procesos;
}

qint64 ProcesosLinux::propio() const {
    return getpid();
}

QString ProcesosLinux::ejecutablePropio() const {
    return nombreEjecutable(raiz_ + QStringLiteral("/self/exe"));
}

// A pid of 0 or below would signal a whole process group, or every process the user owns.
void ProcesosLinux::terminar(qint64 pid) {
    if (pid > 0)
        kill(static_cast<pid_t>(pid), SIGTERM);
}
