#pragma once

#include "support/ventana_prueba.h"

#include <QTemporaryDir>

#include <functional>

class QComboBox;

// What window tests do again and again on the main window, as the user does it.

QString fixture(const QString& nombre);

// Chooses an entry of a list as a click on it would.
void elegirEnLista(QComboBox* lista, const QString& texto);

// The text of a cell of the point grid; row 0 is the titles.
QString celda(VentanaPrueba& prueba, int fila, int columna);

// Picks the file type and, for a point file, its layout when given, then imports the file
// through the open dialog with the button named.
void importar(VentanaPrueba& prueba, const QString& tipo, const QString& formato,
              const QString& ruta, const char* boton = "Abrir");

// A click on a row of the point grid, as the user makes it.
void clicEnFila(VentanaPrueba& prueba, int fila);

// A click on a button of the main window; a disabled button takes none.
void pulsar(VentanaPrueba& prueba, const char* boton);

// The grid rows painted as marked.
QList<int> filasMarcadas(VentanaPrueba& prueba);

// Runs the action on the modal window that the next step opens, once it is open, and closes
// the window if the action left it open.
void alAbrirseModal(std::function<void(QWidget&)> accion);

// Writes a file of the test's own into the folder; returns its path.
QString escribirFichero(const QTemporaryDir& carpeta, const QString& nombre,
                        const QByteArray& contenido);

// Saves what the window shows to the PNG file that the environment variable names, when set,
// so a person can look at it.
void capturarSiSePide(QWidget& ventana, const char* variable);
