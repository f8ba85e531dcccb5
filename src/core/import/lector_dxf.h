#pragma once

#include "import/anillos_dxf.h"
#include "import/lector_puntos.h"
#include "model/conjunto_parcelas.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace trazalia {

inline constexpr std::string_view CAPA_PARCELAS = "Parcela";
inline constexpr std::string_view CAPA_ISLAS = "Isla";

struct ResultadoLecturaDxf : ResultadoLectura {
    // When the layer sought holds no ring: the layers that do, for the user to pick one.
    std::vector<CapaConAnillos> capasConAnillos;
};

struct ResultadoParcelasDxf : ResultadoLecturaDxf {
    // What the "Dibujar todo" box becomes after a new drawing: ticked when more than one parcel
    // was read. Nothing after an added set or a file that was not read: the box stays as it is.
    std::optional<bool> dibujarTodo;
};

// Reads the parcels of a DXF text drawing: every ring recorrerAnillosDxf finds on the layer
// (CAPA_PARCELAS unless the user chose another), in order, with the islands of its hatch.
// Vertices are numbered "1", "2", ... in each parcel, island points by their position in
// puntosIslas.
//
// - A new drawing (modoAgregar false) fills the set from parcel 1; the caller has emptied it
//   with vaciarConjunto first, as Importar dibujo does. Agregar parcela (true) appends after
//   the last parcel, taking its place when it has fewer than 3 points.
// - A ring takes at most MAX_PUNTOS points. Rings beyond parcel 300 are left out, with
//   MENSAJE_DEMASIADAS_PARCELAS once.
// - The last parcel becomes current.
// - Refused, the document exactly as it was: a binary DXF; a ring that cannot be UTM; no ring
//   on the layer (capasConAnillos then names the layers that hold some).
// - Told after a read: a UTF-16 file, arcs turned into sides, entities left out, open lines.
// A missing or unreadable file changes nothing.
ResultadoParcelasDxf leerDxfParcelas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                     bool modoAgregar, std::string_view capa = CAPA_PARCELAS);
// The same on bytes in memory; fichero, when they are a mapped file's, lets the reading hand
// back what it has read.
ResultadoParcelasDxf leerDxfParcelasDeContenido(ConjuntoParcelas& conjunto,
                                                std::string_view contenido, bool modoAgregar,
                                                std::string_view capa = CAPA_PARCELAS,
                                                const FicheroMapeado* fichero = nullptr);

// Reads every ring of the island layer (CAPA_ISLAS unless the user chose another) into new
// islands of the current parcel, after its last island, as leerDxfParcelas reads parcels.
// Points stop at MAX_PUNTOS in puntosIslas; a 301st island is not taken and
// AVISO_ISLAS_EXCESIVAS is shown once.
ResultadoLecturaDxf leerDxfIslas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                 std::string_view capa = CAPA_ISLAS);
ResultadoLecturaDxf leerDxfIslasDeContenido(ConjuntoParcelas& conjunto, std::string_view contenido,
                                            std::string_view capa = CAPA_ISLAS,
                                            const FicheroMapeado* fichero = nullptr);

} // namespace trazalia
