#pragma once

#include "comprobacion/comprobacion.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTableWidget;

// The findings of the geometry check: one row each, with its severity, parcel, points and
// message, errors first. Double-clicking a row (or Enter on it) asks the main window to show that
// spot. The window stays open beside the main one while the user mends the parcels.
class VentanaHallazgos : public QDialog {
    Q_OBJECT

public:
    explicit VentanaHallazgos(QWidget* padre = nullptr);

    void mostrar(const std::vector<trazalia::Hallazgo>& hallazgos);

signals:
    void hallazgoElegido(const trazalia::Hallazgo& hallazgo);

private:
    QLabel* resumen_;
    QTableWidget* tabla_;
    std::vector<trazalia::Hallazgo> hallazgos_;
};
