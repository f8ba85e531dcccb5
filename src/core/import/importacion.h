#pragma once

// What the import commands read, the same for the window and the converter: the file type
// chooses the reader, and every parcel of a new drawing gets the reference system the import
// starts from.

#include "gml/lector_gml.h"
#include "import/lector_dxf.h"
#include "import/lector_puntos.h"
#include "model/conjunto_parcelas.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace trazalia {

inline constexpr std::string_view TIPO_FICHERO_DXF = "DXF";
inline constexpr std::string_view TIPO_FICHERO_GML = "GML";
inline constexpr const char* AVISO_ISLAS_GML =
    "Las islas no se importan de un GML: abra el GML con Importar dibujo o Agregar parcela, que "
    "leen cada parcela con sus islas.";
inline constexpr const char* AVISO_CARGAR_GML =
    "Cargar añade los puntos de un fichero de puntos a la parcela actual; un GML se abre con "
    "Importar dibujo o Agregar parcela.";
inline constexpr const char* SISTEMA_IMPORTACION = "ETRS89 HUSO 30";

// The reference system an import starts from: the saved one when it reads "HUSO" at its
// characters 8 to 11, else SISTEMA_IMPORTACION, the most common on the mainland. The two
// REGCAN95 systems read "5 HU" there, so they fall back too: the user picks them again after
// the import.
std::string sistemaImportacion(std::string_view guardado);

// Every parcel of the set gets that system, as at the end of an import.
void asignarSistema(ConjuntoParcelas& conjunto, const std::string& sistema);

// Importar dibujo, Agregar parcela and Cargar: with the file type "DXF" the drawing's parcels
// on that layer (from parcel 1, or after the last one with modoAgregar); with "GML" the file's
// parcels or buildings likewise, each with the reference system the file gives it, so the
// caller does not give them the import's (Cargar, modoMezcla set, refuses a GML with
// AVISO_CARGAR_GML: its parcels are not points to append); with any other, the
// point text file read that way into the current parcel, appended after its last point when
// the document's modoMezcla is set.
ResultadoParcelasDxf leerParcelasFichero(ConjuntoParcelas& conjunto,
                                         const std::filesystem::path& ruta,
                                         std::string_view tipoFichero, const FormaLectura& forma,
                                         bool modoAgregar, std::string_view capa = CAPA_PARCELAS);

// Importar Islas: the islands of a DXF drawing on that layer, or one island from a point text
// file, into the current parcel. A GML file is refused with AVISO_ISLAS_GML: its rings are
// parcels with names and systems of their own, which an island cannot keep.
ResultadoLecturaDxf leerIslasFichero(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                     std::string_view tipoFichero, const FormaLectura& forma,
                                     std::string_view capa = CAPA_ISLAS);

} // namespace trazalia
