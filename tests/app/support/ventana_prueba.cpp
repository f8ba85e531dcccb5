#include "support/ventana_prueba.h"

#include <QFile>
#include <QTest>

VentanaPrueba::VentanaPrueba(const std::optional<QByteArray>& contenidoAjustes) {
    if (contenidoAjustes) {
        QFile fichero(carpeta_.filePath(QStringLiteral("Version.ver")));
        if (!fichero.open(QIODevice::WriteOnly) || fichero.write(*contenidoAjustes) < 0)
            qFatal("No se pudo preparar Version.ver");
    }
    reiniciar();
}

// Start-up as the program does it: read the settings, create the file when missing.
void VentanaPrueba::reiniciar() {
    ventana_.reset();
    // Recovery copies go to the test's own folder, never to the user's.
    qputenv("XDG_STATE_HOME", carpetaEstado().toLocal8Bit());
    almacen_ = std::make_unique<AlmacenAjustes>(rutaPrograma(carpeta_.path()),
                                                carpeta_.filePath(QStringLiteral("config")));
    const trazalia::Ajustes ajustes = almacen_->leerAlArrancar();
    // The shipped files as they stand in the sources, then the built program's folder, which
    // holds the schema kit.
    ventana_ =
        std::make_unique<Principal>(plataforma_.plataforma(), *almacen_, ajustes,
                                    QStringList{QStringLiteral(TRAZALIA_SHIPPED "/"),
                                                QStringLiteral(TRAZALIA_PROGRAMA_COMPILADO "/")});
    ventana_->show();
    if (!QTest::qWaitForWindowExposed(ventana_.get()))
        qFatal("La ventana no llegó a mostrarse");
}

QByteArray VentanaPrueba::leerAjustes() const {
    QFile fichero(almacen_->ruta());
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}
