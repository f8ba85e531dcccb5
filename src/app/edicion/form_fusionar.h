#pragma once

#include "edicion/fusion.h"
#include "model/conjunto_parcelas.h"
#include "plataforma/dialogos.h"

#include <QDialog>

class QLineEdit;

// Merges parcel 2 into parcel 1 as a further recinto, parcel 1 becoming the first of the set.
// Modal; "Fusionar" closes it once done and says why when it cannot be done.
class FormFusionar : public QDialog {
public:
    FormFusionar(Plataforma plataforma, trazalia::ConjuntoParcelas& conjunto,
                 QWidget* padre = nullptr);

    // What the merge did; nothing changed when the window was closed by its frame.
    const trazalia::ResultadoFusion& resultado() const { return resultado_; }

private:
    void fusionar();

    Plataforma plataforma_;
    trazalia::ConjuntoParcelas& conjunto_;
    QLineEdit* parcela1_;
    QLineEdit* parcela2_;
    trazalia::ResultadoFusion resultado_;
};
