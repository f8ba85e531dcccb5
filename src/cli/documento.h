#pragma once

#include "informe.h"
#include "opciones.h"

#include "gml/gml_parcela.h"
#include "model/conjunto_parcelas.h"

#include <filesystem>
#include <string>

// One input as the window would hold it just before the export: read, its parcel chosen, its
// islands, names, options and declared area given.
struct Documento {
    trazalia::ConjuntoParcelas conjunto;
    std::string sistemaMostrado; // what the window's system list shows for the chosen parcel
    trazalia::OpcionesGml opciones;
};

// Follows the window's steps in its order, stopping at the first failure (the report says it;
// the document then holds what was read so far, with the options of step 4):
// 1. the read (--tipo, else the extension): a point file or drawing into an emptied document,
//    every parcel then given --sistema or the system an import starts from; or a project, its
//    parcels keeping their own systems unless --sistema is given;
// 2. the parcel of --parcela (or --individual) becomes current; without them the current one
//    is the reader's (the last parcel of a drawing or project);
// 3. the islands of --islas go into it; the names are given;
// 4. the decimals are --decimales, else the project's own, else 2, as the window starts; the
//    rounding is --redondeo, else "Si"; --peticionario is set;
// 5. the current parcel's area is computed; --superficie-declarada is declared for it, with
//    the window's warning when it lies out of tolerance (the value is kept, as the window
//    keeps it);
// 6. the building options are left in the building window's boxes and stored on leaving it,
//    with its checks and messages; without any, the building data stay as read.
Documento prepararDocumento(const Opciones& opciones, const std::filesystem::path& entrada,
                            Informe& informe);
