#pragma once

#include "edicion/estado_seleccion.h"
#include "model/conjunto_parcelas.h"

#include <QColor>
#include <QString>

#include <span>

class ModeloRejilla;
class QTableView;

// Background of an unmarked data row. A marked row takes the palette's highlight colour.
inline constexpr QRgb COLOR_NORMAL = qRgb(255, 255, 192);

// The point grid: lists the current parcel with its recintos, or its islands, into a table
// view, and marks, converts and scrolls rows for the selection. Rows are numbered as the grid
// shows them, row 0 the titles; a position is a point's place in the main ring, and while a
// parcel with recintos is listed its rows sit one lower than its positions.
class RejillaPuntos {
public:
    static constexpr int FILAS_INICIALES = 25;

    // Takes over the view: sets its model (owned by the view), how it looks and scrolls, and
    // its titles and column widths.
    explicit RejillaPuntos(QTableView* vista);

    ModeloRejilla& modelo() { return *modelo_; }
    const ModeloRejilla& modelo() const { return *modelo_; }

    // Clears texts and marks, then writes titles, alignments and column widths.
    void prepararRejilla();

    // Lists the current parcel and, if it has them, its recintos; returns the caption for the
    // listing. Adds rows when needed, never removes them. Leaves the island view.
    QString llenarRejilla(const trazalia::ConjuntoParcelas& conjunto, int decimales,
                          trazalia::EstadoSeleccion& estado);
    // The recintos after the main ring's points; the grid ends one empty row after them.
    void listarRecintos(const trazalia::Parcela& parcela, int decimales,
                        const trazalia::EstadoSeleccion& estado);
    // Lists the current parcel's islands and their areas; returns the caption. Enters the
    // island view.
    QString listarIslas(const trazalia::ConjuntoParcelas& conjunto, int decimales,
                        trazalia::EstadoSeleccion& estado);
    // Writes one point a row from the given row on; returns the row after the last.
    int escribirPuntos(int fila, std::span<const trazalia::Punto> puntos, int decimales);

    // Rows, title row included.
    int filas() const;
    void ponerFilas(int filas);

    // After a command on a position beyond the first page, shows the page that holds it.
    void reglaPagina(int posicion);
    void desplazar(trazalia::PeticionDesplazamiento peticion);
    int filaSuperior() const; // first data row in view
    void ponerFilaSuperior(int fila);
    void ponerFilaActual(int fila);

    int desplazamientoRecinto() const { return desplazamiento_; }
    int filaDePosicion(int posicion) const { return posicion + desplazamiento_; }
    int posicionDeFila(int fila) const { return fila - desplazamiento_; }

    // Paints every column of the position's row as marked or as normal.
    void marcarFila(int posicion, bool marcada);
    // The grid's part of dropping the selection: unmarks the highlighted row and forgets the
    // selected position.
    void quitarSeleccion(trazalia::EstadoSeleccion& estado);
    QColor colorMarca() const;

private:
    void escribirRotulo(int fila, const QString& rotulo, const QString& valor);
    void irAlFinal();

    QTableView* vista_;
    ModeloRejilla* modelo_;
    int desplazamiento_ = 0; // 1 while a parcel with recintos is listed
};
