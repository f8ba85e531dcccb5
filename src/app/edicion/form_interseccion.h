#pragma once

#include "model/conjunto_parcelas.h"
#include "plataforma/dialogos.h"

#include <QDialog>

class QLineEdit;

// The crossing of two lines, each through two points of the current parcel named by their
// numbers, appended as a new point. Modal; "Crear" closes it once the point is made and says
// why when it cannot be.
class FormInterseccion : public QDialog {
public:
    FormInterseccion(Plataforma plataforma, trazalia::ConjuntoParcelas& conjunto,
                     QWidget* padre = nullptr);

    bool puntoCreado() const { return puntoCreado_; }

private:
    void crear();

    Plataforma plataforma_;
    trazalia::ConjuntoParcelas& conjunto_;
    QList<QLineEdit*> cajas_;
    bool puntoCreado_ = false;
};
