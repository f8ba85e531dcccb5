#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <array>
#include <vector>

// The cells of a point grid, addressed as the program addresses its grid: rows counted from 0,
// row 0 the titles (shown as the view's header), rows 1.. the data (model rows 0..). The
// program writes every cell from the document and reads them back only to print or export
// what is shown.
class ModeloRejilla : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int COLUMNAS = 3;

    explicit ModeloRejilla(int filas, QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // Row count, title row included. More rows are added empty at the end; fewer drop the
    // last ones. At least the title row is kept.
    int filas() const { return static_cast<int>(filas_.size()) + 1; }
    void ponerFilas(int filas);
    int columnas() const { return COLUMNAS; }

    // Every text, titles included, and every cell colour back to the empty default; the row
    // count stays.
    void limpiar();

    // Writes to a cell outside the grid are ignored and return false, so a listing that runs
    // past the rows goes on.
    QString texto(int fila, int columna) const;
    bool ponerTexto(int fila, int columna, const QString& texto);

    // Background of a data cell; an invalid colour gives it back the default. The title row
    // has no colours of its own.
    QColor fondo(int fila, int columna) const;
    bool ponerFondo(int fila, int columna, const QColor& color);
    void ponerFondoDefecto(const QColor& color);

    // The tool tip every data cell shows; empty for none.
    void ponerAyuda(const QString& ayuda) { ayuda_ = ayuda; }
    const QString& ayuda() const { return ayuda_; }

    Qt::Alignment alineacion(int columna) const;
    void ponerAlineacion(int columna, Qt::Alignment alineacion);

    // While suspended, writes notify the view of nothing; resuming resets it once. A whole
    // listing is written this way so that thousands of rows cost one relayout.
    void suspenderDibujo();
    void reanudarDibujo();

private:
    struct Celda {
        QString texto;
        QRgb fondo = 0; // fully transparent: the default background
    };
    using Fila = std::array<Celda, COLUMNAS>;

    bool esDato(int fila, int columna) const;
    Celda& celda(int fila, int columna);
    const Celda& celda(int fila, int columna) const;
    void avisarCambio(int fila, int columna, const QList<int>& papeles);
    void avisarTodo();

    std::array<QString, COLUMNAS> titulos_;
    std::vector<Fila> filas_;
    std::array<Qt::Alignment, COLUMNAS> alineaciones_{};
    QColor fondoDefecto_;
    QString ayuda_;
    bool suspendido_ = false;
};
