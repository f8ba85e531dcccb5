/*
 * Table model for the grid. Callers use grid rows, where row 0 is the header titles and rows 1 and
 * up are data; the view sees the data rows starting at 0, so grid row r is view row r-1. filas_
 * holds the cells, titulos_ the headers, and alineaciones_ one alignment per column, shared by the
 * header and the cells. Between suspenderDibujo and reanudarDibujo, bulk changes are wrapped in
 * one model reset and no signal is sent for each cell, so the two calls must be paired.
 */
#include "rejilla/modelo_rejilla.h"

#include <QBrush>

#include <algorithm>

namespace {

// Text on a dark background of its own (a marked row) is written light, so it stays readable.
constexpr int LUMINOSIDAD_OSCURA = 128;

} // namespace

ModeloRejilla::ModeloRejilla(int filas, QObject* padre)
    : QAbstractTableModel(padre)
    , filas_(static_cast<std::size_t>(std::max(filas, 1) - 1)) {
    alineaciones_.fill(Qt::AlignLeft | Qt::AlignVCenter);
}

int ModeloRejilla::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloRejilla::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : COLUMNAS;
}

QVariant ModeloRejilla::data(const QModelIndex& indice, int papel) const {
    // View row r is grid row r+1.
    if (!indice.isValid() || !esDato(indice.row() + 1, indice.column()))
        return {};
    const Celda& c = celda(indice.row() + 1, indice.column());
    switch (papel) {
    case Qt::DisplayRole:
        return c.texto;
    case Qt::TextAlignmentRole:
        return alineaciones_[static_cast<std::size_t>(indice.column())].toInt();
    case Qt::BackgroundRole:
        // An alpha of 0 means the cell has no colour of its own, so a fully transparent colour
        // also counts as none.
        if (qAlpha(c.fondo) != 0)
            return QBrush(QColor::fromRgba(c.fondo));
        // With no valid default, the view's palette decides.
        return fondoDefecto_.isValid() ? QVariant(QBrush(fondoDefecto_)) : QVariant();
    case Qt::ForegroundRole:
        // On a dark cell (lightness below 128, such as navy) the text is white; on a light cell
        // the view's text colour stays.
        if (qAlpha(c.fondo) != 0 && QColor::fromRgba(c.fondo).lightness() < LUMINOSIDAD_OSCURA)
            return QBrush(Qt::white);
        return {};
    case Qt::ToolTipRole:
        // The same tooltip is shown on every data cell.
        return ayuda_.isEmpty() ? QVariant() : QVariant(ayuda_);
    default:
        return {};
    }
}

QVariant ModeloRejilla::headerData(int seccion, Qt::Orientation orientacion, int papel) const {
    // The vertical header and sections out of range keep the base class's answers, which are the
    // row numbers.
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= COLUMNAS)
        return QAbstractTableModel::headerData(seccion, orientacion, papel);
    if (papel == Qt::DisplayRole)
        return titulos_[static_cast<std::size_t>(seccion)];
    if (papel == Qt::TextAlignmentRole)
        return alineaciones_[static_cast<std::size_t>(seccion)].toInt();
    return {};
}

Qt::ItemFlags ModeloRejilla::flags(const QModelIndex& indice) const {
    // The view cannot edit cells; text changes only through ponerTexto.
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ModeloRejilla::ponerFilas(int filas) {
    // For example, 3 gives 2 data rows; from 5 current rows, view rows 2 to 4 are removed.
    const int datos = std::max(filas, 1) - 1;
    const int actuales = rowCount();
    if (datos == actuales)
        return;
    // The reset already in progress covers the change of size, so no insert or remove signals are
    // sent.
    if (suspendido_) {
        filas_.resize(static_cast<std::size_t>(datos));
    } else if (datos > actuales) {
        beginInsertRows({}, actuales, datos - 1);
        filas_.resize(static_cast<std::size_t>(datos));
        endInsertRows();
    } else {
        beginRemoveRows({}, datos, actuales - 1);
        filas_.resize(static_cast<std::size_t>(datos));
        endRemoveRows();
    }
}

void ModeloRejilla::limpiar() {
    // The row count, the alignments and the default background are kept.
    titulos_.fill({});
    std::fill(filas_.begin(), filas_.end(), Fila{});
    avisarTodo();
}

QString ModeloRejilla::texto(int fila, int columna) const {
    // Row 0 is the header titles.
    if (fila == 0 && columna >= 0 && columna < COLUMNAS)
        return titulos_[static_cast<std::size_t>(columna)];
    return esDato(fila, columna) ? celda(fila, columna).texto : QString();
}

bool ModeloRejilla::ponerTexto(int fila, int columna, const QString& texto) {
    if (fila == 0 && columna >= 0 && columna < COLUMNAS) {
        titulos_[static_cast<std::size_t>(columna)] = texto;
        if (!suspendido_)
            emit headerDataChanged(Qt::Horizontal, columna, columna);
        return true;
    }
    if (!esDato(fila, columna))
        return false;
    celda(fila, columna).texto = texto;
    // Nothing is signalled while drawing is suspended.
    avisarCambio(fila, columna, {Qt::DisplayRole});
    return true;
}

QColor ModeloRejilla::fondo(int fila, int columna) const {
    if (!esDato(fila, columna))
        return {};
    const QRgb propio = celda(fila, columna).fondo;
    // Invalid when the cell is out of range and there is no default.
    return qAlpha(propio) != 0 ? QColor::fromRgba(propio) : fondoDefecto_;
}

bool ModeloRejilla::ponerFondo(int fila, int columna, const QColor& color) {
    if (!esDato(fila, columna))
        return false;
    // An invalid colour is stored as 0, which means the cell uses the default again.
    celda(fila, columna).fondo = color.isValid() ? color.rgba() : 0;
    // The foreground is signalled too, because the text colour depends on the background.
    avisarCambio(fila, columna, {Qt::BackgroundRole, Qt::ForegroundRole});
    return true;
}

void ModeloRejilla::ponerFondoDefecto(const QColor& color) {
    fondoDefecto_ = color;
    avisarTodo();
}

Qt::Alignment ModeloRejilla::alineacion(int columna) const {
    if (columna < 0 || columna >= COLUMNAS)
        return {};
    return alineaciones_[static_cast<std::size_t>(columna)];
}

void ModeloRejilla::ponerAlineacion(int columna, Qt::Alignment alineacion) {
    if (columna < 0 || columna >= COLUMNAS)
        return;
    alineaciones_[static_cast<std::size_t>(columna)] = alineacion;
    if (suspendido_)
        return;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
    // With no rows, index(-1, ...) would be invalid, so nothing is sent.
    if (!filas_.empty())
        emit dataChanged(index(0, columna), index(rowCount() - 1, columna),
                         {Qt::TextAlignmentRole});
}

void ModeloRejilla::suspenderDibujo() {
    // Calls do not nest: a second suspend does nothing and one reanudarDibujo ends the suspension.
    if (suspendido_)
        return;
    beginResetModel();
    suspendido_ = true;
}

void ModeloRejilla::reanudarDibujo() {
    if (!suspendido_)
        return;
    // The flag is cleared first, so any calls made by slots reacting to the reset send their own
    // signals again.
    suspendido_ = false;
    endResetModel();
}

bool ModeloRejilla::esDato(int fila, int columna) const {
    // rowCount() counts only data rows, so grid rows 1 to rowCount() are valid.
    return fila >= 1 && fila <= rowCount() && columna >= 0 && columna < COLUMNAS;
}

ModeloRejilla::Celda& ModeloRejilla::celda(int fila, int columna) {
    // No bounds check is made here; every caller checks esDato first.
    return filas_[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(columna)];
}

const ModeloRejilla::Celda& ModeloRejilla::celda(int fila, int columna) const {
    return filas_[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(columna)];
}

void ModeloRejilla::avisarCambio(int fila, int columna, const QList<int>& papeles) {
    if (suspendido_)
        return;
    const QModelIndex indice = index(fila - 1, columna);
    emit dataChanged(indice, indice, papeles);
}

void ModeloRejilla::avisarTodo() {
    if (suspendido_)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, COLUMNAS - 1);
    if (!filas_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, COLUMNAS - 1));
}
