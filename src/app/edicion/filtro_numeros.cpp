#include "edicion/filtro_numeros.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

bool esEnter(const QKeyEvent& tecla) {
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

// Keys that type nothing (arrows, Home, Tab...) change nothing and pass; of those that type,
// only the characters of a number do.
bool teclaAdmitida(const QKeyEvent& tecla) {
    switch (tecla.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    const QString texto = tecla.text();
    return std::all_of(texto.begin(), texto.end(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') ||
               c == QLatin1Char('-');
    });
}

} // namespace

FiltroNumeros::FiltroNumeros(const QList<QLineEdit*>& cajas, QWidget* siguienteAlUltimo,
                             QObject* padre)
    : QObject(padre)
    , cajas_(cajas)
    , siguienteAlUltimo_(siguienteAlUltimo) {
    for (QLineEdit* caja : cajas_)
        caja->installEventFilter(this);
}

QWidget* FiltroNumeros::siguiente(QObject* caja) const {
    const auto indice = cajas_.indexOf(static_cast<QLineEdit*>(caja));
    return indice + 1 < cajas_.size() ? cajas_[indice + 1] : siguienteAlUltimo_;
}

bool FiltroNumeros::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // After the mouse press that may have brought the focus, which would place the cursor.
        QTimer::singleShot(0, static_cast<QLineEdit*>(objeto), &QLineEdit::selectAll);
    } else if (evento->type() == QEvent::KeyPress) {
        const auto& tecla = *static_cast<QKeyEvent*>(evento);
        if (esEnter(tecla)) {
            siguiente(objeto)->setFocus(Qt::TabFocusReason);
            return true;
        }
        return !teclaAdmitida(tecla);
    }
    return QObject::eventFilter(objeto, evento);
}
