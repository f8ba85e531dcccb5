#pragma once

#include <QStringList>

// Where the program looks for the files it ships with (templates, help, the schema kit), each
// folder ending in '/': the core's lookup from the program folder.
QStringList carpetasProgramaPara(const QString& rutaPrograma);
