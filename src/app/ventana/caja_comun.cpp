#include "ventana/caja_comun.h"

#include <QFileInfo>

namespace {

FicheroElegido describir(const QString& ruta) {
    const QFileInfo info(ruta);
    return {ruta, info.fileName(), info.absolutePath() + QLatin1Char('/')};
}

} // namespace

QString filtroArchivos(const QString& descripcion, const QString& extension) {
    QStringList patrones;
    for (const QString& forma : {extension, extension.toLower(), extension.toUpper()}) {
        const QString patron = QStringLiteral("*.") + forma;
        if (!patrones.contains(patron))
            patrones << patron;
    }
    return QStringLiteral("%1 (%2)").arg(descripcion, patrones.join(QLatin1Char(' ')));
}

std::optional<FicheroElegido> CajaComun::abrir(const QString& titulo, const QString& filtro,
                                               const QString& extensionDefecto) {
    filtro_ = filtro;
    extensionDefecto_ = extensionDefecto;
    const auto ruta = dialogos_.abrirFichero({titulo, carpeta_, {}, {filtro_}, extensionDefecto_});
    if (!ruta)
        return std::nullopt;
    FicheroElegido elegido = describir(*ruta);
    carpeta_ = elegido.carpeta;
    return elegido;
}

std::optional<FicheroElegido> CajaComun::guardar(const QString& titulo, const QString& filtro,
                                                 const QString& nombreInicial) {
    if (!filtro.isNull())
        filtro_ = filtro;
    const auto ruta =
        dialogos_.guardarFichero({titulo, carpeta_, nombreInicial, {filtro_}, extensionDefecto_});
    if (!ruta)
        return std::nullopt;
    FicheroElegido elegido = describir(*ruta);
    carpeta_ = elegido.carpeta;
    return elegido;
}
