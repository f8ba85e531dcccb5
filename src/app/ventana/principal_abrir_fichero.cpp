// Files that reach the window from outside: given on the command line or dropped on it.
#include "ventana/principal.h"

#include "import/importacion.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace {

// The file type an extension names; any other extension is a point file.
QString tipoDeExtension(const QString& extension) {
    if (extension == QStringLiteral("dxf"))
        return QString::fromUtf8(trazalia::TIPO_FICHERO_DXF.data(),
                                 qsizetype(trazalia::TIPO_FICHERO_DXF.size()));
    if (extension == QStringLiteral("gml"))
        return QString::fromUtf8(trazalia::TIPO_FICHERO_GML.data(),
                                 qsizetype(trazalia::TIPO_FICHERO_GML.size()));
    return QStringLiteral("TXT");
}

// The first local file among those dropped.
std::optional<QString> ficheroSoltado(const QMimeData* datos) {
    if (!datos || !datos->hasUrls())
        return std::nullopt;
    for (const QUrl& direccion : datos->urls())
        if (direccion.isLocalFile() && QFileInfo(direccion.toLocalFile()).isFile())
            return direccion.toLocalFile();
    return std::nullopt;
}

} // namespace

void Principal::abrirFichero(const QString& ruta) {
    const QFileInfo fichero(ruta);
    const QString extension = fichero.suffix().toLower();
    caja_.darFichero(fichero.absoluteFilePath());
    if (extension == QStringLiteral("rga")) {
        abrirRga();
    } else {
        elegirTipoFichero(tipoDeExtension(extension));
        importarDibujo();
    }
    caja_.olvidarFicheroDado();
}

void Principal::dragEnterEvent(QDragEnterEvent* evento) {
    if (ficheroSoltado(evento->mimeData()))
        evento->acceptProposedAction();
}

void Principal::dropEvent(QDropEvent* evento) {
    const auto ruta = ficheroSoltado(evento->mimeData());
    if (!ruta)
        return;
    evento->acceptProposedAction();
    abrirFichero(*ruta);
}
