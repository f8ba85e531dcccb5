#pragma once

#include <QByteArray>

#include <optional>

class ModeloRejilla;

// The point grid as a spreadsheet workbook (.xlsx): each grid cell (row r, column c) goes as
// text to the sheet cell one row and one column further on, so the grid's titles fill row 1.
// Column A is 8 characters wide, B and C 15. Row 1 is centred; from row 2 to
// ultimaFilaAlineada (1-based) column A is centred and B and C are aligned right, even where
// the cells are empty. Those ranges follow the parcel, not the grid, so cells listed beyond
// them keep the sheet's default alignment. Nothing when the workbook could not be built.
std::optional<QByteArray> libroDeRejilla(const ModeloRejilla& rejilla, int ultimaFilaAlineada);
