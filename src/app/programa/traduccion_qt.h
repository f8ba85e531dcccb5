#pragma once

#include <QCoreApplication>

// Qt's own captions (standard buttons, file dialogs, the context menu of a text box) in
// Spanish, as the rest of the program: Qt's translation, from the folder where the system's Qt
// keeps its translations (qt6-translations-l10n on Debian). False when it is not installed;
// the program then runs with Qt's English captions.
bool instalarTraduccionQt(QCoreApplication& aplicacion);
