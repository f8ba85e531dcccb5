#pragma once

#include "model/conjunto_parcelas.h"
#include "salidas/listado/listado_coordenadas.h"

class QPagedPaintDevice;
class QPainter;

// Draws the coordinate listing of the current parcel with a painter already open on a printer
// or a PDF, from the page it stands on. Print columns are characters of a fixed-pitch font,
// placed one by one from its metrics: the font is 10 points, or smaller when 120 columns would
// not fit across the printable width. Twips are real ones, or shorter when the page is too low
// for the listing's page breaks, so that every page keeps its heading. False when the device
// could not start a page.
bool pintarListado(QPagedPaintDevice& dispositivo, QPainter& pintor,
                   const trazalia::ConjuntoParcelas& conjunto,
                   const trazalia::ContenidoListado& contenido);
