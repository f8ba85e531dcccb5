#pragma once

#include <QWidget>

// With TRAZALIA_CAPTURA=fichero.png in the environment, the window is drawn into that picture
// as soon as the program runs, and the program ends: with code 0 when the picture was saved,
// 1 when it could not be. An installed program can so be checked without a display
// (QT_QPA_PLATFORM=offscreen). Without the variable nothing changes.
void capturarYSalirSiSePide(QWidget& ventana);
