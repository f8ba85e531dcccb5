#include "model/texto_columnas.h"

#include "model/numeros.h"

#include <algorithm>

namespace trazalia {

// Every byte of UTF-8 but the continuation bytes starts a character.
int anchoTexto(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void TextoColumnas::rellenarHasta(int columna) {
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
