#pragma once

#include "model/parcela.h"

#include <QDateTime>
#include <QString>

class Escritorio;
class ModeloRejilla;

// The point grid copied into a spreadsheet workbook that the desktop's spreadsheet application
// opens. The workbook is the user's only copy until they save it elsewhere, so it is kept in a
// folder of the user's own that nothing empties, under a name that says what it holds.

enum class EstadoHoja {
    SinPuntos, // the parcel has no points: nothing was done
    NoEscrita, // the workbook could not be written; nothing was opened
    NoAbierta, // written, but no application opened it
    Abierta,
};

struct ResultadoHoja {
    EstadoHoja estado = EstadoHoja::SinPuntos;
    QString ruta; // the workbook, once written
};

struct DestinoHoja {
    QString carpeta;  // created (private to the user) when missing
    QString etiqueta; // the parcel's name as listed, for the file name
    QDateTime momento;
};

// The last sheet row that takes the column alignments: the title row, the parcel's points and,
// when it has recintos, all their points; the recintos' own title rows are not counted.
int ultimaFilaAlineada(const trazalia::Parcela& parcela);

// Where the workbooks go: a folder of this user's under the system's temporary folder.
QString carpetaHojas();

// "Puntos parcela <etiqueta> <fecha hora>.xlsx"; characters a file name cannot safely carry
// become '_' and a long label is cut.
QString nombreHoja(const QString& etiqueta, const QDateTime& momento);

// Writes the grid, as it is shown, into a new workbook in the destination folder (a name taken
// by an earlier workbook gets a number) and asks the desktop to open it. Shows nothing.
ResultadoHoja exportarHoja(const ModeloRejilla& rejilla, const trazalia::Parcela& parcela,
                           const DestinoHoja& destino, Escritorio& escritorio);

// The status line that tells the user where a workbook that did not open was left, or that
// none could be written; empty when there is nothing to tell.
QString lineaEstadoHoja(const ResultadoHoja& resultado, const QString& carpeta);
