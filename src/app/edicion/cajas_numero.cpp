/*
 * Builds the right-aligned number boxes of the edit windows, each sized to hold six digits in its
 * own font.
 */
#include "edicion/cajas_numero.h"

#include <QLineEdit>

namespace {

constexpr int CIFRAS_VISIBLES = 6;
constexpr int MARGEN_CAJA = 12; // pixels of frame and padding around the text

} // namespace

QLineEdit* crearCajaNumero(QWidget* padre, const QString& nombre) {
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    caja->setAlignment(Qt::AlignRight);
    // Example: at 7 pixels per digit, 7 · 6 + 12 = 54 pixels.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QLatin1Char('0')) * CIFRAS_VISIBLES +
                        MARGEN_CAJA);
    return caja;
}
