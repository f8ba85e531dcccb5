#pragma once

#include "import/lector_puntos.h"
#include "model/conjunto_parcelas.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace trazalia {

inline constexpr const char* AVISO_CAPA_PARCELA_NO_ENCONTRADA =
    "Pruebe cambiando el nombre de la capa de las polilineas de las parcelas por: Parcela. "
    "Indicar que los DXF deben contener coordenadas georreferenciadas para que aparezcan las "
    "polilineas.";

struct ResultadoParcelasDxf : ResultadoLectura {
    // What the "Dibujar todo" box becomes after a new drawing: ticked when more than one parcel
    // was read. Nothing after an added set or a file that was not read: the box stays as it is.
    std::optional<bool> dibujarTodo;
};

// Reads the parcels of a DXF drawing: every ring opened by a "PARCELA", "Parcela" or
// "parcela" item inside the ENTITIES section (see recorrerDxf for how rings and vertices are
// found; vertices are numbered "1", "2", ... in each ring).
//
// - A new drawing (modoAgregar false) fills the set from parcel 1; the caller has emptied it
//   with vaciarConjunto first, as Importar dibujo does. Agregar parcela (true) appends after
//   the last parcel.
// - A ring opens a new parcel unless the last parcel has fewer than 3 points: its slot is then
//   reused, so a LINE or a POINT on the parcel layer is overwritten by the next ring and only
//   the file's last ring may stay with 1 or 2 points. A ring takes at most MAX_PUNTOS points.
// - A ring that would open parcel 301 opens nothing, nor does any later one; the message
//   MENSAJE_DEMASIADAS_PARCELAS is shown once, at the first vertex such a ring would have
//   received (the empty ring an R12 SEQEND opens after parcel 300 says nothing).
// - At the end an empty last parcel is removed. When no parcel was found (the set would be
//   left without any, or an added set got no point), AVISO_CAPA_PARCELA_NO_ENCONTRADA is shown
//   and a set left without parcels gets its one empty parcel back.
// - The last parcel becomes current. Every parcel of the set, old ones included, gets its
//   coordinates rounded to 3 decimals (halves to even) and written with textoNumero; a last
//   point then equal to the first is dropped.
//
// A missing or unreadable file changes nothing. The caller clears its add and island modes
// and enables "Dibujar todo" when leido is true.
ResultadoParcelasDxf leerDxfParcelas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                     bool modoAgregar);
ResultadoParcelasDxf leerDxfParcelasDeContenido(ConjuntoParcelas& conjunto,
                                                std::string_view contenido, bool modoAgregar);

// Reads every ring opened by an "ISLA", "Isla" or "isla" item into new islands of the
// current parcel, after its last island: island points are numbered by their position in
// puntosIslas ("6", "7", ...). Rings of any size are kept, closing point included; an island
// ring that got no point is reused by the next one and dropped at the end. Points stop at
// MAX_PUNTOS in puntosIslas; a 301st island is not opened and AVISO_ISLAS_EXCESIVAS is shown
// at its first vertex. Afterwards every island point of the parcel gets its coordinates
// rounded like the parcels'. A missing or unreadable file changes nothing.
ResultadoLectura leerDxfIslas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta);
ResultadoLectura leerDxfIslasDeContenido(ConjuntoParcelas& conjunto, std::string_view contenido);

} // namespace trazalia
