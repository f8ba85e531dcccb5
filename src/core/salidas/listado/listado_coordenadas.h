#pragma once

#include "model/conjunto_parcelas.h"
#include "model/formato_miles.h"
#include "salidas/listado/paginacion_impresa.h"

#include <string>
#include <vector>

namespace trazalia {

// What the window shows that the listing prints, besides the document.
struct ContenidoListado {
    std::string sistemaReferencia; // as shown in the reference-system list
    std::string referenciaParcela; // as shown in the parcel's reference box
    std::string textoCabecera;     // the user's extra heading line, in capitals; may be empty
    int decimales = 2;             // of the coordinates: 2 or 3
    bool redondeoEntero = true;    // the parcel's area to whole metres, else to 2 decimals
    SeparadoresNumero separadores;
};

// The printer's font and paper, in twips.
struct MedidasPagina {
    double alturaLinea = 240;
    double alturaPagina = 16000;
};

// Rows of a ring start on a new page once the current line lies below this, in twips.
inline constexpr double LIMITE_FILAS_ANILLO = 15500;

// The printable height a page needs so that every row the page breaks let through still fits:
// below it, rows would spill onto pages without their heading.
double alturaMinimaPagina(double alturaLinea);

// The coordinate listing of the current parcel, page by page: the outer ring under its heading,
// each recinto from a new page, the area and the islands. Rings of more than 60 points print in
// two columns side by side. Nothing of the document changes; the island areas are read from
// superficiesIslas as the last area computation left them.
std::vector<PaginaImpresa> componerListado(const ConjuntoParcelas& conjunto,
                                           const ContenidoListado& contenido,
                                           const MedidasPagina& medidas);

// The column after which a heading line is printed so that it shows centred; a is 1 plus the
// blanks of the text when they are counted, else 1.
int columnaCentrada(const std::string& texto, bool contarBlancos);

} // namespace trazalia
