#pragma once

class QWidget;

// Places a window in the middle of the screen it is on, as every window of the program opens.
void centrarEnPantalla(QWidget& ventana);
