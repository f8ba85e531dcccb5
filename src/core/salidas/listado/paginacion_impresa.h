#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

// One text on a printed line, placed by print columns of a fixed-pitch font: column 1 is the
// left margin and each character takes one column.
struct TextoColocado {
    int columna = 1;
    std::string texto; // UTF-8
    bool subrayado = false;

    bool operator==(const TextoColocado&) const = default;
};

struct LineaImpresa {
    double y = 0; // top of the line, in twips below the top of the printable area
    std::vector<TextoColocado> textos;

    bool operator==(const LineaImpresa&) const = default;
};

// Only the lines with text are kept; empty lines show as the gaps between their y.
struct PaginaImpresa {
    std::vector<LineaImpresa> lineas;
};

// The printer as a listing drives it, line by line: a print position counted in columns, a
// current vertical position in twips that the caller may read and move, and pages. Text that
// would not fit above the bottom of the page goes to the top of a new one, as a printer does.
class PaginacionImpresa {
public:
    // alturaLinea: the font's line height; alturaPagina: the printable height; both in twips.
    PaginacionImpresa(double alturaLinea, double alturaPagina);

    // Moves the print position to the column, on the next line when it is already past it.
    // Columns below 1 mean 1.
    void tab(int columna);
    // Prints at the print position and moves it past the text, one column a character.
    void escribir(std::string_view texto);
    // Ends the current line; with nothing printed on it, leaves an empty line.
    void finLinea();
    void nuevaPagina();
    void bajar(double twips);
    double posicionY() const { return y_; }
    void subrayar(bool activo) { subrayado_ = activo; }

    const std::vector<PaginaImpresa>& paginas() const { return paginas_; }

private:
    LineaImpresa& lineaActual();

    double alturaLinea_;
    double alturaPagina_;
    double y_ = 0;
    int columna_ = 1;
    bool lineaAbierta_ = false;
    bool subrayado_ = false;
    std::vector<PaginaImpresa> paginas_{1};
};

} // namespace trazalia
