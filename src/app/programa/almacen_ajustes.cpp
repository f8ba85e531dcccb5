/*
 * Finds and keeps the settings file. It lives in the program folder when that folder can be
 * written, and otherwise in the configuration folder, which is created when needed. Reading falls
 * back to default settings when the file cannot be read. Saving hands the previous contents to the
 * encoder and then writes the file atomically.
 */
#include "programa/almacen_ajustes.h"

#include "io/fichero_atomico.h"
#include "programa/ruta_local.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool carpetaEscribible(const QString& carpeta) {
    const QFileInfo info(carpeta);
    return info.isDir() && info.isWritable();
}

} // namespace

QString rutaPrograma(const QString& carpetaEjecutable) {
    QString ruta = carpetaEjecutable;
    // "/opt/x//" becomes "/opt/x", which then gets a single '/'.
    while (ruta.endsWith('/'))
        ruta.chop(1);
    return ruta + '/';
}

AlmacenAjustes::AlmacenAjustes(const QString& rutaPrograma, const QString& carpetaConfiguracion) {
    QString carpeta = rutaPrograma;
    if (!carpetaEscribible(carpeta)) {
        QDir().mkpath(carpetaConfiguracion);
        carpeta = ::rutaPrograma(carpetaConfiguracion);
    }
    ruta_ = carpeta + QString::fromLatin1(trazalia::NOMBRE_FICHERO_AJUSTES);
}

bool AlmacenAjustes::existe() const {
    return QFileInfo(ruta_).isFile();
}

trazalia::Ajustes AlmacenAjustes::leer() const {
    const auto contenido = trazalia::leerFichero(rutaLocal(ruta_));
    return contenido ? trazalia::leerAjustes(*contenido) : trazalia::Ajustes{};
}

trazalia::Ajustes AlmacenAjustes::leerAlArrancar() const {
    if (!existe()) {
        (void)guardar({});
        return {};
    }
    return leer();
}

bool AlmacenAjustes::guardar(const trazalia::Ajustes& ajustes) const {
    // When the old file cannot be read, the encoder gets an empty string as the previous contents.
    const std::string anterior = trazalia::leerFichero(rutaLocal(ruta_)).value_or(std::string{});
    return trazalia::escribirFicheroAtomico(rutaLocal(ruta_),
                                            trazalia::codificarAjustes(ajustes, anterior));
}
