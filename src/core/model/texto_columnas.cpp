/*
 * Keeps a running column beside the text it builds, so that `tab` and `zona` can pad with blanks
 * to a target column and `finLinea` can reset it to 1.
 */
#include "model/texto_columnas.h"

#include "model/numeros.h"
#include "model/texto_utf8.h"

#include <algorithm>

namespace trazalia {

int anchoTexto(std::string_view utf8) {
    return static_cast<int>(cuentaCaracteres(utf8));
}

void TextoColumnas::rellenarHasta(int columna) {
    // Precondition: columna is not before columna_, or the count wraps. `tab` opens a new line
    // first when needed, and `zona` always moves forward.
    contenido_.append(static_cast<std::size_t>(columna - columna_), ' ');
    columna_ = columna;
}

TextoColumnas& TextoColumnas::tab(int columna) {
    columna = std::max(columna, 1);
    if (columna_ > columna)
        finLinea();
    rellenarHasta(columna);
    return *this;
}

TextoColumnas& TextoColumnas::zona() {
    // Example: columna_ 20 gives (19/14+1)*14+1 = 29, and columna_ 15 also gives 29, so the item
    // that ended at 14 is followed by a blank.
    rellenarHasta(((columna_ - 1) / ANCHO_ZONA + 1) * ANCHO_ZONA + 1);
    return *this;
}

TextoColumnas& TextoColumnas::texto(std::string_view utf8) {
    contenido_ += utf8;
    columna_ += anchoTexto(utf8);
    return *this;
}

TextoColumnas& TextoColumnas::numero(double valor) {
    return texto(textoNumero(valor)).texto(" ");
}

TextoColumnas& TextoColumnas::finLinea() {
    contenido_ += finDeLinea_;
    columna_ = 1;
    return *this;
}

} // namespace trazalia
