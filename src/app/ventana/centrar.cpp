/*
 * Centres a window's whole frame, title bar included, on the usable area of its own screen, or of
 * the primary screen when it has none yet; with no screen at all it stays put.
 */
#include "ventana/centrar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centrarEnPantalla(QWidget& ventana) {
    const QScreen* pantalla =
        ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    QRect marco = ventana.frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    ventana.move(marco.topLeft());
}
