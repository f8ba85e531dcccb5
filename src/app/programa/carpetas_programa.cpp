#include "programa/carpetas_programa.h"

#include <QDir>

QStringList carpetasProgramaPara(const QString& rutaPrograma) {
    return {rutaPrograma,
            QDir::cleanPath(rutaPrograma + QStringLiteral("../share/trazalia")) + QLatin1Char('/')};
}
