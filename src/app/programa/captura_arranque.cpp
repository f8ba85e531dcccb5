/*
 * When TRAZALIA_CAPTURA is set, grabs the window once the event loop runs and exits with the
 * result of saving it.
 */
#include "programa/captura_arranque.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

void capturarYSalirSiSePide(QWidget& ventana) {
    const QString destino = qEnvironmentVariable("TRAZALIA_CAPTURA");
    if (destino.isEmpty())
        return;
    // A zero-delay timer fires only once the event loop is running, after the window has been
    // shown.
    QTimer::singleShot(0, &ventana, [&ventana, destino] {
        QCoreApplication::exit(ventana.grab().save(destino) ? 0 : 1);
    });
}
