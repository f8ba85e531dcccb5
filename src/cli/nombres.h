#pragma once

#include "informe.h"
#include "opciones.h"

#include "model/conjunto_parcelas.h"

// Names the parcels as typing in the reference box does: a cadastral reference names the
// parcel by reference, an identifier by identifier, and the other text is kept. The
// --referencia and --identificativo options name parcels 1, 2, ... in the order given; then
// each line "parcel number, name" of --referencias and --identificativos names its parcel.
// An identifier with a character the box refuses is refused whole, wherever it stands, and a
// parcel named twice is refused. Returns false when refused (the report says why).
bool nombrarParcelas(trazalia::ConjuntoParcelas& conjunto, const Opciones& opciones,
                     Informe& informe);
