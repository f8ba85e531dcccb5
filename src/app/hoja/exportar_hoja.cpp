#include "hoja/exportar_hoja.h"

#include "hoja/libro_xlsx.h"
#include "io/fichero_atomico.h"
#include "plataforma/dialogos.h"
#include "rejilla/modelo_rejilla.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <numeric>

#include <unistd.h>

namespace {

constexpr int LARGO_ETIQUETA = 60;
const QString EXTENSION = QStringLiteral(".xlsx");

// A label is typed by the user or read from a drawing: it may hold a folder separator or
// control characters, and no length limit applies to it.
QString etiquetaSegura(const QString& etiqueta) {
    static const QString permitidos = QStringLiteral(" -_.,()");
    QString segura = etiqueta.simplified().left(LARGO_ETIQUETA);
    for (QChar& c : segura)
        if (!c.isLetterOrNumber() && !permitidos.contains(c))
            c = QLatin1Char('_');
    return segura;
}

QString baseHoja(const QString& etiqueta, const QDateTime& momento) {
    QStringList partes{QStringLiteral("Puntos parcela")};
    const QString segura = etiquetaSegura(etiqueta);
    if (!segura.isEmpty())
        partes << segura;
    partes << momento.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    return partes.join(QLatin1Char(' '));
}

// The workbook opened earlier may still be open in the spreadsheet application, which would
// only bring that one forward if asked to open the same file again: every export gets a new
// name.
QString rutaLibre(const QString& carpeta, const QString& base) {
    const QDir dir(carpeta);
    QString ruta = dir.filePath(base + EXTENSION);
    for (int n = 2; QFileInfo(ruta).exists() || QFileInfo(ruta).isSymLink(); ++n)
        ruta = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(EXTENSION));
    return ruta;
}

// The system's temporary folder is shared by every user: the folder is made private, and one
// that is not the user's own or leads elsewhere is not written into.
bool carpetaPropia(const QString& carpeta) {
    QDir().mkdir(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo info(carpeta);
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid();
}

bool guardar(const QString& ruta, const QByteArray& contenido) {
    return trazalia::escribirFicheroAtomico(
        std::filesystem::path(QFile::encodeName(ruta).toStdString()),
        std::string_view(contenido.constData(), static_cast<std::size_t>(contenido.size())));
}

} // namespace

int ultimaFilaAlineada(const trazalia::Parcela& parcela) {
    int puntos = static_cast<int>(parcela.puntos.size());
    if (parcela.tieneRecintos == trazalia::VERDADERO)
        puntos = std::accumulate(parcela.recintos.begin(), parcela.recintos.end(), puntos,
                                 [](int suma, const trazalia::Recinto& recinto) {
                                     return suma + static_cast<int>(recinto.puntos.size());
                                 });
    return puntos + 1;
}

QString carpetaHojas() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
        .filePath(QStringLiteral("trazalia-%1").arg(::getuid()));
}

QString nombreHoja(const QString& etiqueta, const QDateTime& momento) {
    return baseHoja(etiqueta, momento) + EXTENSION;
}

ResultadoHoja exportarHoja(const ModeloRejilla& rejilla, const trazalia::Parcela& parcela,
                           const DestinoHoja& destino, Escritorio& escritorio) {
    if (parcela.puntos.empty())
        return {EstadoHoja::SinPuntos, {}};
    const std::optional<QByteArray> libro = libroDeRejilla(rejilla, ultimaFilaAlineada(parcela));
    if (!libro || !carpetaPropia(destino.carpeta))
        return {EstadoHoja::NoEscrita, {}};
    const QString ruta = rutaLibre(destino.carpeta, baseHoja(destino.etiqueta, destino.momento));
    if (!guardar(ruta, *libro))
        return {EstadoHoja::NoEscrita, {}};
    const bool abierta = escritorio.abrirConAplicacion(ruta);
    return {abierta ? EstadoHoja::Abierta : EstadoHoja::NoAbierta, ruta};
}

QString lineaEstadoHoja(const ResultadoHoja& resultado, const QString& carpeta) {
    switch (resultado.estado) {
    case EstadoHoja::NoAbierta:
        return QStringLiteral("Hoja de cálculo creada en ") + resultado.ruta;
    case EstadoHoja::NoEscrita:
        return QStringLiteral("No se ha podido crear la hoja de cálculo en ") + carpeta;
    case EstadoHoja::SinPuntos:
    case EstadoHoja::Abierta:
        break;
    }
    return {};
}
