/*
 * Converts between twips and pixels at the device's horizontal logical DPI, rounding to nearest.
 * For example, at 96 dpi, 150 twips give 10 pixels and 10 pixels give 150 twips.
 */
#include "ventana/twips.h"

#include <QPaintDevice>

int pixelesDeTwips(const QPaintDevice& dispositivo, int twips) {
    return qRound(twips * dispositivo.logicalDpiX() / double(TWIPS_PULGADA));
}

int twipsDePixeles(const QPaintDevice& dispositivo, int pixeles) {
    return qRound(pixeles * double(TWIPS_PULGADA) / dispositivo.logicalDpiX());
}
