/*
 * Wraps the platform's open and save dialogs so that each one starts in the folder of the last
 * accepted choice. Every accepted path is split by describir into full path, name and folder, and
 * that folder is kept for the next dialog. A file handed over with darFichero is used once by the
 * next open in place of the dialog. Saving asks before replacing the file the command will
 * actually write, which rutaFinal may derive from the chosen path.
 */
#include "ventana/caja_comun.h"

#include <QFileInfo>

namespace {

// QFileInfo::absolutePath has no trailing separator, so one is appended, as
// FicheroElegido::carpeta promises.
FicheroElegido describir(const QString& ruta) {
    const QFileInfo info(ruta);
    return {ruta, info.fileName(), info.absolutePath() + QLatin1Char('/')};
}

} // namespace

QString filtroArchivos(const QString& descripcion, const QString& extension) {
    QStringList patrones;
    // The extension as given, then in lower and in upper case, with repeats dropped: "txt" gives
    // "*.txt *.TXT", "Txt" gives "*.Txt *.txt *.TXT".
    for (const QString& forma : {extension, extension.toLower(), extension.toUpper()}) {
        const QString patron = QStringLiteral("*.") + forma;
        if (!patrones.contains(patron))
            patrones << patron;
    }
    return QStringLiteral("%1 (%2)").arg(descripcion, patrones.join(QLatin1Char(' ')));
}

std::optional<FicheroElegido> CajaComun::abrir(const QString& titulo, const QString& filtro,
                                               const QString& extensionDefecto) {
    // std::exchange hands back the given file and clears it in one step, so it serves a single
    // open only.
    const auto ruta =
        dado_ ? std::exchange(dado_, std::nullopt)
              : dialogos_.abrirFichero({titulo, carpeta_, {}, {filtro}, extensionDefecto});
    if (!ruta)
        return std::nullopt;
    FicheroElegido elegido = describir(*ruta);
    carpeta_ = elegido.carpeta;
    return elegido;
}

std::optional<FicheroElegido>
CajaComun::guardar(const QString& titulo, const QString& filtro, const QString& extension,
                   const std::function<QString(const QString&)>& rutaFinal,
                   const QString& nombreInicial) {
    const auto ruta =
        dialogos_.guardarFichero({titulo, carpeta_, nombreInicial, {filtro}, extension});
    if (!ruta)
        return std::nullopt;
    FicheroElegido elegido = describir(*ruta);
    carpeta_ = elegido.carpeta;
    // The existence check is on the path rutaFinal returns, not on the chosen one. The folder is
    // already remembered even when the user then answers No.
    const QFileInfo final(rutaFinal(*ruta));
    if (final.exists() &&
        dialogos_.mensaje(QStringLiteral("%1 ya existe. ¿Reemplazarlo?").arg(final.fileName()), {},
                          Icono::Aviso, Botones::SiNo) != Respuesta::Si)
        return std::nullopt;
    return elegido;
}
