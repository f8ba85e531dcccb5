#pragma once

#include "model/conjunto_parcelas.h"
#include "salidas/listado/listado_coordenadas.h"

#include <QLocale>
#include <QString>

#include <memory>

class Dialogos;
class QPrinter;
class QWidget;

// What the main window shows that the listing prints.
struct DatosListado {
    QString sistemaReferencia;  // the text shown in ComboReferencia
    QString referenciaParcela;  // the text shown in TextRefCatastral
    int decimales = 2;          // 3 when Option3d is selected
    bool redondeoEntero = true; // OptionSiredondeo is selected
    QLocale idioma;             // whose grouping and decimal symbols the numbers take
};

// The printed coordinate listing of the current parcel. Keeps, for the whole run, the printer
// with what the user last chose in its dialog and the extra heading line.
class ImpresionListado {
public:
    explicit ImpresionListado(Dialogos& dialogos);
    ~ImpresionListado();

    // BotonImprimir. Asks for the extra heading line unless the parcel has recintos, then shows
    // the printer dialog and prints the listing once per copy chosen there, each copy its own
    // document; printing to a file puts every copy in that one file, each from a new page, and
    // writes it whole or not at all. Cancel prints nothing and says nothing; a failure is told
    // in a message box.
    void imprimir(const trazalia::ConjuntoParcelas& conjunto, const DatosListado& datos);

    // The same listing in a preview window over padre, after the same question. Its button
    // "Imprimir..." goes on as imprimir does from the printer dialog on.
    void vistaPrevia(const trazalia::ConjuntoParcelas& conjunto, const DatosListado& datos,
                     QWidget* padre);

    // Made on first use: the system's default printer and paper, 10 mm margins, high
    // resolution. What the printer dialog sets stays for the next printout.
    QPrinter& impresora();
    const QString& textoCabecera() const { return textoCabecera_; }

private:
    void pedirTextoCabecera(const trazalia::Parcela& parcela);
    void elegirEImprimir(const trazalia::ConjuntoParcelas& conjunto, const DatosListado& datos);
    trazalia::ContenidoListado contenido(const DatosListado& datos) const;

    Dialogos& dialogos_;
    std::unique_ptr<QPrinter> impresora_;
    QString textoCabecera_;
};
