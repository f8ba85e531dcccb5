#pragma once

#include <QDialog>

// The frame of every modal window of the program: a title bar with only the close button, and
// no resizing.
inline constexpr Qt::WindowFlags MARCO_DIALOGO_FIJO =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Names the window and gives it its title and the program's lettering and grey.
void prepararDialogo(QDialog& dialogo, const char* nombre, const QString& titulo);

// Fixes a window laid out by a layout at the size the layout asks for, and centres it on the
// screen.
void fijarTamanoYCentrar(QDialog& dialogo);
