#pragma once

#include <QFont>

// The window's lettering: Tahoma, or Verdana, when the desktop has them, else DejaVu Sans.
QFont fuentePrograma(double puntos = 8.25);
