/*
 * Lays out printed text as pages of positioned lines. tab moves a column cursor, escribir records
 * text at that column, and finLinea moves y down by one line height. lineaActual opens a line
 * record lazily on the first write, breaking to a new page when the line would not fit. y_,
 * columna_ and lineaAbierta_ form the shared cursor, and nuevaPagina resets all three.
 */
#include "salidas/hoja_impresion.h"

#include "salidas/texto_columnas.h"

#include <algorithm>

namespace trazalia {

HojaImpresion::HojaImpresion(double alturaLinea, double alturaPagina)
    : alturaLinea_(alturaLinea)
    , alturaPagina_(alturaPagina) {}

void HojaImpresion::tab(int columna) {
    // Columns below 1 are clamped, so tab(0) goes to column 1.
    columna = std::max(columna, 1);
    // Moving left of the cursor ends the line, so tabbing back starts a new row rather than
    // writing over the current one.
    if (columna_ > columna)
        finLinea();
    columna_ = columna;
}

void HojaImpresion::escribir(std::string_view texto) {
    lineaActual().textos.push_back({columna_, std::string(texto), subrayado_});
    // The cursor moves on by the text's width in columns, so a later tab to a column inside that
    // text starts a new line.
    columna_ += anchoTexto(texto);
}

void HojaImpresion::finLinea() {
    y_ += alturaLinea_;
    columna_ = 1;
    lineaAbierta_ = false;
}

void HojaImpresion::nuevaPagina() {
    paginas_.emplace_back();
    y_ = 0;
    columna_ = 1;
    lineaAbierta_ = false;
}

void HojaImpresion::bajar(double twips) {
    y_ += twips;
}

LineaImpresa& HojaImpresion::lineaActual() {
    if (!lineaAbierta_) {
        // The y_ > 0 test stops a still-empty page from breaking again, even when one line is
        // taller than the page.
        if (y_ > 0 && y_ + alturaLinea_ > alturaPagina_) {
            const int columna = columna_;
            nuevaPagina();
            // The column survives the break, so text that was tabbed before the first write lands
            // in the same column on the new page.
            columna_ = columna;
        }
        paginas_.back().lineas.push_back({y_, {}});
        lineaAbierta_ = true;
    }
    return paginas_.back().lineas.back();
}

} // namespace trazalia
