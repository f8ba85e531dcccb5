#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

// A path from a dialog as the file system spells it, for the core's readers and writers.
inline std::filesystem::path rutaLocal(const QString& ruta) {
    return std::filesystem::path(QFile::encodeName(ruta).toStdString());
}
