#pragma once

#include <QtGlobal>

class QPaintDevice;

// The windows were designed in twips (1440 an inch); they convert at the screen's logical
// resolution, so 15 twips make a pixel at 96 dpi.
inline constexpr int TWIPS_PULGADA = 1440;

// Where a named control stands on its window, in twips.
struct LugarTwips {
    const char* nombre;
    int izquierda;
    int arriba;
    int ancho;
    int alto;
};

int pixelesDeTwips(const QPaintDevice& dispositivo, int twips);
int twipsDePixeles(const QPaintDevice& dispositivo, int pixeles);
