#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace trazalia {

// The number of characters of a UTF-8 text: the columns it takes.
int anchoTexto(std::string_view utf8);

// Text placed by print columns, the way the blank-separated point file, the DXF group-code
// lines and the printed listing place it. Columns count characters, not UTF-8 bytes, from 1 at
// the start of each line, so that a line written in Windows-1252 keeps its columns.
class TextoColumnas {
public:
    static constexpr int ANCHO_ZONA = 14; // print zones begin at columns 1, 15, 29, ...

    explicit TextoColumnas(std::string finDeLinea = "\r\n")
        : finDeLinea_(std::move(finDeLinea)) {}

    // Moves to column n of the line (n below 1 counts as 1); when the line already reaches
    // beyond n, to column n of a new line.
    TextoColumnas& tab(int columna);

    // Moves to the next print zone with at least one blank before it, so that two items never
    // touch: an item that ends in the last column before a zone sends the next one to the zone
    // after. On an empty line this is the second zone.
    TextoColumnas& zona();

    TextoColumnas& texto(std::string_view utf8);

    // A number as a print statement writes one: the text of textoNumero and one trailing blank.
    TextoColumnas& numero(double valor);

    TextoColumnas& finLinea();

    int columna() const { return columna_; } // where the next character goes
    const std::string& contenido() const { return contenido_; }

private:
    void rellenarHasta(int columna);

    std::string finDeLinea_;
    std::string contenido_;
    int columna_ = 1;
};

} // namespace trazalia
