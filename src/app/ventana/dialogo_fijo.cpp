/*
 * Gives the program's dialogs their shared name, title, font and grey window colour. Once they are
 * laid out, it fixes their size and centres them.
 */
#include "ventana/dialogo_fijo.h"

#include "ventana/centrar.h"
#include "ventana/fuente_programa.h"

#include <QLayout>

void prepararDialogo(QDialog& dialogo, const char* nombre, const QString& titulo) {
    dialogo.setObjectName(QString::fromLatin1(nombre));
    dialogo.setWindowTitle(titulo);
    dialogo.setFont(fuentePrograma());
    QPalette gris = dialogo.palette(); // the main window's grey
    gris.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    dialogo.setPalette(gris);
}

void fijarTamanoYCentrar(QDialog& dialogo) {
    // The dialog must already have a layout. SetFixedSize pins the dialog to the layout's size
    // hint, and adjustSize applies it before centring, so the centre is worked out from the final
    // frame.
    dialogo.layout()->setSizeConstraint(QLayout::SetFixedSize);
    dialogo.adjustSize();
    centrarEnPantalla(dialogo);
}
