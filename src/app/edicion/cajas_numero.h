#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// A right-aligned box for a point or parcel number, wide enough for six digits.
QLineEdit* crearCajaNumero(QWidget* padre, const QString& nombre);
