/*
 * Tracks a print column and a y in twips, and opens a line only when text is first written at that
 * y, so blank lines remain mere gaps in y. The page break is decided at that moment: a line whose
 * bottom would pass the printable height starts a new page, at the same column.
 */
#include "salidas/listado/paginacion_impresa.h"

#include "model/texto_columnas.h"

#include <algorithm>

namespace trazalia {

PaginacionImpresa::PaginacionImpresa(double alturaLinea, double alturaPagina)
    : alturaLinea_(alturaLinea)
    , alturaPagina_(alturaPagina) {}

void PaginacionImpresa::tab(int columna) {
    columna = std::max(columna, 1);
    if (columna_ > columna)
        finLinea();
    columna_ = columna;
}

void PaginacionImpresa::escribir(std::string_view texto) {
    lineaActual().textos.push_back({columna_, std::string(texto), subrayado_});
    columna_ += anchoTexto(texto);
}

void PaginacionImpresa::finLinea() {
    y_ += alturaLinea_;
    columna_ = 1;
    lineaAbierta_ = false;
}

void PaginacionImpresa::nuevaPagina() {
    paginas_.emplace_back();
    y_ = 0;
    columna_ = 1;
    lineaAbierta_ = false;
}

void PaginacionImpresa::bajar(double twips) {
    y_ += twips;
}

LineaImpresa& PaginacionImpresa::lineaActual() {
    if (!lineaAbierta_) {
        // At y 0 the line always stays, so a page shorter than one line cannot break forever.
        if (y_ > 0 && y_ + alturaLinea_ > alturaPagina_) {
            const int columna = columna_;
            nuevaPagina();
            columna_ = columna;
        }
        paginas_.back().lineas.push_back({y_, {}});
        lineaAbierta_ = true;
    }
    return paginas_.back().lineas.back();
}

} // namespace trazalia
