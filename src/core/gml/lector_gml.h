#pragma once

#include "import/lector_puntos.h"
#include "model/conjunto_parcelas.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace trazalia {

struct ResultadoParcelasGml : ResultadoLectura {
    // What the "Dibujar todo" box becomes after a new drawing: ticked when more than one parcel
    // was read. Nothing after an added set or a file that was not read.
    std::optional<bool> dibujarTodo;
};

// Reads the cadastral parcels (INSPIRE CP 4.0 or 3.0) or the buildings (bu-ext2d Building, or
// OtherConstruction as an open-air pool) of a GML file, in the WFS envelope or the delivery
// one, each feature a parcel as parcelaDeRasgo makes it, with its own reference system.
//
// - A new drawing (modoAgregar false) fills the set from parcel 1; the caller has emptied it
//   first, as Importar dibujo does. Agregar parcela (true) appends after the last parcel,
//   taking its place when it has fewer than 3 points. The last parcel read becomes current.
// - Refused, the document exactly as it was: XML that is not well formed or not safe to read
//   (see LectorXml), with its line; a file with no parcel or building; any feature
//   parcelaDeRasgo refuses; a set that would pass MAX_PARCELAS.
// - Told after a read (Aviso::Tipo::Informacion): the parcels whose declared areaValue differs
//   by more than 1 m2 from the computed area, and in one message what the document cannot
//   hold and was left out: building parts, second footprints of a building.
// A missing or unreadable file changes nothing.
ResultadoParcelasGml leerGmlParcelas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                     bool modoAgregar);
ResultadoParcelasGml leerGmlParcelasDeContenido(ConjuntoParcelas& conjunto,
                                                std::string_view contenido, bool modoAgregar);

} // namespace trazalia
