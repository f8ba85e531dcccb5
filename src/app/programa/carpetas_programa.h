#pragma once

#include <QStringList>

// Where the program looks for the files it ships with (templates, help): its own folder, then
// the share folder of an installed program.
QStringList carpetasProgramaPara(const QString& rutaPrograma);
