#pragma once

#include "support/dialogos_guionados.h"

#include "programa/almacen_ajustes.h"
#include "ventana/principal.h"

#include <QTemporaryDir>

#include <memory>

// A main window over scripted dialogs, with its own program folder in a temporary directory.
class VentanaPrueba {
public:
    // contenidoAjustes: the bytes of Version.ver before start; nothing means no file.
    explicit VentanaPrueba(const std::optional<QByteArray>& contenidoAjustes = std::nullopt);

    // Starts the program again in the same folder, as the user would the next day.
    void reiniciar();

    Principal& ventana() { return *ventana_; }
    PlataformaGuionada& plataforma() { return plataforma_; }
    QString rutaAjustes() const { return almacen_->ruta(); }
    // Where the program keeps its recovery copies in this test.
    QString carpetaEstado() const { return carpeta_.filePath(QStringLiteral("estado")); }
    QByteArray leerAjustes() const;

    template <typename T> T* control(const char* nombre) {
        T* encontrado = ventana_->findChild<T*>(QString::fromLatin1(nombre));
        if (!encontrado)
            qFatal("No existe el control %s", nombre);
        return encontrado;
    }

private:
    QTemporaryDir carpeta_;
    PlataformaGuionada plataforma_;
    std::unique_ptr<AlmacenAjustes> almacen_;
    std::unique_ptr<Principal> ventana_;
};
