#pragma once

#include "plataforma/dialogos.h"
#include "plataforma/procesos_linux.h"

#include <QPointer>

class QFileDialog;

// The dialogs are shown over the widget given, or over whichever window is active when none was
// given (the main window may not exist yet when these are built).
class DialogosQt : public Dialogos {
public:
    explicit DialogosQt(QWidget* padre = nullptr);

    Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono,
                      Botones botones) override;
    QString entrada(const QString& texto, const QString& titulo,
                    const QString& valorInicial) override;
    std::optional<int> elegir(const QString& texto, const QString& titulo,
                              const QStringList& opciones) override;
    std::optional<QString> abrirFichero(const PeticionFichero& peticion) override;
    std::optional<QString> guardarFichero(const PeticionFichero& peticion) override;
    bool elegirImpresora(QPrinter& impresora) override;

private:
    QWidget* padre() const;
    std::optional<QString> elegirFichero(QFileDialog& dialogo, const PeticionFichero& peticion);

    QPointer<QWidget> padre_;
};

class PortapapelesQt : public Portapapeles {
public:
    void ponerTexto(const QString& texto) override;
    QString texto() const override;
};

class RelojQt : public Reloj {
public:
    QDateTime ahora() const override;
};

class EscritorioQt : public Escritorio {
public:
    bool abrirConAplicacion(const QString& ruta) override;
};

// The desktop's own services, one of each, as the program runs them.
struct PlataformaQt {
    DialogosQt dialogos;
    PortapapelesQt portapapeles;
    ProcesosLinux procesos;
    RelojQt reloj;
    EscritorioQt escritorio;

    Plataforma plataforma() { return {dialogos, portapapeles, procesos, reloj, escritorio}; }
};
