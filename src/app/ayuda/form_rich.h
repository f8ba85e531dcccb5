#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

// The help window, captioned "Informe": the help file "AYUDA.rtf", read by the program's own
// RTF reader, in a read-only box ("RichTextBox") over one button "Salir" ("BotonSalir").
// Modeless. A help file that is missing, unreadable or not RTF leaves the box empty and says
// nothing. Closing the window, by "Salir" or by its close box, deletes it: create it with new.
class FormRich : public QWidget {
    Q_OBJECT

public:
    // What the help button does: shows the window already open, or a new one when there is
    // none. ventana keeps it between calls and becomes null once the user has closed it.
    static FormRich* mostrar(QPointer<FormRich>& ventana, const QStringList& carpetasPrograma,
                             QWidget* padre);

    // carpetasPrograma: where the files the program ships with are looked up, in order; the
    // help is read from the first that holds it.
    explicit FormRich(const QStringList& carpetasPrograma, QWidget* padre = nullptr);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void crearControles();
    void colocarDisenio();
    void cargar(const QStringList& carpetasPrograma);
    void aplicarDisposicion();
    int px(int twips) const;
};
