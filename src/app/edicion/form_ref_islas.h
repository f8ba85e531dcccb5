#pragma once

#include "model/conjunto_parcelas.h"
#include "plataforma/dialogos.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class RejillaPuntos;

// The islands of the current parcel one at a time: their points, their area, and the box where
// each island's cadastral reference is typed and kept as it is typed. Modal; "Salir" warns of
// references that are not 14 characters long and closes all the same.
class FormRefIslas : public QDialog {
public:
    // decimales: of the main window's coordinates, 2 or 3.
    FormRefIslas(Plataforma plataforma, trazalia::ConjuntoParcelas& conjunto, int decimales,
                 QWidget* padre = nullptr);
    ~FormRefIslas() override;

private:
    void crearControles();
    void listarIsla(int k);
    void salir();

    Plataforma plataforma_;
    trazalia::ConjuntoParcelas& conjunto_;
    int decimales_;
    int isla_ = 1; // the island on show
    QComboBox* lista_ = nullptr;
    QLineEdit* referencia_ = nullptr;
    QLabel* titulo_ = nullptr;
    QLabel* superficie_ = nullptr;
    std::unique_ptr<RejillaPuntos> rejilla_;
};
