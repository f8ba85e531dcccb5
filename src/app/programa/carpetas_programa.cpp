/*
 * Turns the core's list of shipped-file folders, found from the program folder, into Qt paths that
 * each end in '/'.
 */
#include "programa/carpetas_programa.h"

#include "io/carpetas_programa.h"
#include "programa/ruta_local.h"

QStringList carpetasProgramaPara(const QString& rutaPrograma) {
    QStringList carpetas;
    for (const std::filesystem::path& carpeta : trazalia::carpetasPrograma(rutaLocal(rutaPrograma)))
        carpetas.append(QFile::decodeName(carpeta.string().c_str()) + QLatin1Char('/'));
    return carpetas;
}
