#pragma once

#include <QList>
#include <QObject>

class QLineEdit;
class QWidget;

// The number boxes of the intersection and merge windows. Only digits, the two decimal
// separators and the minus sign can be typed, besides the keys that move or delete; Enter
// moves on to the next box and from the last to the window's button; a box that receives the
// focus has its whole text selected.
class FiltroNumeros : public QObject {
public:
    // Watches the boxes; siguienteAlUltimo receives the focus after the last box.
    FiltroNumeros(const QList<QLineEdit*>& cajas, QWidget* siguienteAlUltimo, QObject* padre);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* siguiente(QObject* caja) const;

    QList<QLineEdit*> cajas_;
    QWidget* siguienteAlUltimo_;
};
