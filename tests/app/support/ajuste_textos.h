#pragma once

#include <QStringList>

class QWidget;

// What a person would find wrong on a window as it stands: texts cut off, controls on top of
// one another.

// Every shown button, label, option, check box and frame title whose text (and icon) does not
// fit the rectangle its style leaves for it, measured with the control's own font. Each entry
// names the control, its text, and what it needs and has.
QStringList textosRecortados(const QWidget& ventana);

// Every pair of shown controls of one parent whose rectangles overlap.
QStringList controlesSolapados(const QWidget& ventana);

// Saves the window's picture as nombre.png in the folder TRAZALIA_CAPTURAS names, when set,
// with the screen's density and the lettering in the name so runs at several do not clash.
void guardarCaptura(QWidget& ventana, const QString& nombre);
