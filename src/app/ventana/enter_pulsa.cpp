/*
 * Installs one event filter, owned by the window, on each push and tool button that exists at the
 * time of the call; buttons created later get none. The filter turns a plain Return or Enter press
 * into a click and consumes it. Every other event goes on to the button as usual.
 */
#include "ventana/enter_pulsa.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {

class EnterPulsa : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress)
            return QObject::eventFilter(objeto, evento);
        const auto& tecla = *static_cast<QKeyEvent*>(evento);
        const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
        // Enter on the keypad carries KeypadModifier, so that flag is removed and both keys count
        // as plain; Shift, Ctrl or Alt with Enter pass through untouched.
        const Qt::KeyboardModifiers otras = tecla.modifiers() & ~Qt::KeypadModifier;
        // The static_cast holds because the filter is only ever installed on QAbstractButton
        // objects.
        auto* boton = static_cast<QAbstractButton*>(objeto);
        // Auto-repeat is ignored so a held key clicks once, and a disabled button is never
        // clicked.
        if (!enter || otras != Qt::NoModifier || tecla.isAutoRepeat() || !boton->isEnabled())
            return QObject::eventFilter(objeto, evento);
        boton->click();
        return true;
    }
};

} // namespace

void pulsarConEnter(QWidget& ventana) {
    auto* filtro = new EnterPulsa(&ventana);
    for (QAbstractButton* boton : ventana.findChildren<QAbstractButton*>()) {
        if (qobject_cast<QPushButton*>(boton) || qobject_cast<QToolButton*>(boton))
            boton->installEventFilter(filtro);
    }
}
