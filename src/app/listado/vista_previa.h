#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The listing's pages as they will print, in a window over padre with a tool bar: zoom in and
// out, fit the width or the whole page, first, previous, next and last page, and print. It
// opens fitted to the page's width. Returns true when the user asks to print.
bool mostrarVistaPrevia(QPrinter& impresora, const std::function<void(QPrinter*)>& pintar,
                        QWidget* padre);
