#pragma once

#include "edicion/pantalla_puntos.h"

#include <QString>

#include <array>
#include <string>

// The main window's own state, apart from the document: what its options show, which file the
// work came from, and which commands it offers. The widgets only show it; the handlers change
// it and then show it again.

enum class Vista { Contorno, Islas };

// What a refresh shows again, in this order: the grid emptied, the points or the islands listed
// in it, the area worked out, the drawing drawn.
struct Refresco {
    enum : unsigned {
        Rejilla = 1,
        Puntos = 2,
        Islas = 4,
        Superficie = 8,
        Dibujo = 16,
        Todo = Rejilla | Puntos | Superficie | Dibujo,
    };
};

// The groups of commands the window offers. Imports, project loads, the "Dibujar todo" box and
// the mode open and close them; Principal::actualizarHabilitados shows them on the controls.
struct ComandosDisponibles {
    bool trabajo = false;        // save the project, add islands or parcels, write the DXF
    bool verIslas = false;       // list the parcel's islands
    bool gmlGeneral = false;     // the general (or building) GML
    bool gmlIndividual = false;  // the one-parcel GML
    bool dibujarTodo = false;    // the "Dibujar todo" box itself
    bool edicionParcela = false; // name, listing, sheet, points file, area, intersection, load
    bool listaParcelas = false;  // parcel list, reference system, delete, merge, delete islands
    bool deshacer = false;       // a step to undo
    bool rehacer = false;        // a step to redo
    // The point buttons beside the grid, as the selection machine leaves them.
    std::array<bool, trazalia::NUM_BOTONES_PUNTO> botonesPunto{};
};

// The file the work is named after, as the outputs and the titles use it.
struct FicherosVentana {
    QString nombre;  // the file name without its folder, for the titles
    QString ruta;    // where the last output went, or the folder of the last input
    QString origen;  // the full path of the last drawing or project read
    QString rutaRga; // the last project path, without its extension but with its point
};

struct EstadoVentana {
    Vista vista = Vista::Contorno;
    bool dibujarTodo = false;
    bool edificio = false;
    bool porReferencia = true; // the parcel is named by its cadastral reference
    int decimales = 2;
    bool redondeoEntero = true;
    std::string sistemaMostrado; // empty until the program or the user picks one
    FicherosVentana ficheros;
    ComandosDisponibles comandos;
};
