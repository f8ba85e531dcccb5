#pragma once

#include "plataforma/dialogos.h"

#include <sys/types.h>
#include <unistd.h>

// The process list read from /proc. The executable's name comes from the exe link, because comm
// is cut at 15 characters. Other users' exe links cannot be read; those processes are left out.
class ProcesosLinux : public Procesos {
public:
    // raiz is where /proc is mounted; usuario is whose processes count as this program's user's.
    explicit ProcesosLinux(QString raiz = QStringLiteral("/proc"), uid_t usuario = getuid());

    std::vector<Proceso> listar() const override;
    qint64 propio() const override;
    QString ejecutablePropio() const override;
    void terminar(qint64 pid) override;

private:
    QString raiz_;
    uid_t usuario_;
};
