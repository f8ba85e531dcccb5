#pragma once

class QWidget;

// Makes Enter (either key) on a focused push or tool button of the window press it, as Space
// does. Qt's buttons only take Enter when they are a dialog's default; the program's windows
// never have one, as Enter in their boxes moves the focus on instead. Call it once the window's
// buttons exist.
void pulsarConEnter(QWidget& ventana);
