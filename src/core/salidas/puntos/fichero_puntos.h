#pragma once

#include "model/parcela.h"
#include "model/resultado.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace trazalia {

// The two layouts of the layout list that the point file is written in; the other eight only
// serve reading.
inline constexpr std::string_view FORMATO_PUNTOS_BLANCOS = "N X Y ..";
inline constexpr std::string_view FORMATO_PUNTOS_COMAS = "N,X,Y";

inline constexpr const char* MENSAJE_PUNTOS_BLANCOS =
    "Fichero de puntos de texto exportado en formato Punto espacio Coordenada X espacio "
    "Coordenada Y";
inline constexpr const char* MENSAJE_PUNTOS_COMAS =
    "Fichero de puntos de texto exportado en formato Punto coma Coordenada X coma Coordenada Y";

// The layout written when the layout list shows `mostrado`: "N,X,Y" for itself, "N X Y .." for
// anything else. The list is to show the returned name afterwards.
std::string_view formatoEscrituraPuntos(std::string_view mostrado);

// A point file of one parcel, ready to be written.
struct FicheroPuntos {
    std::string_view formato; // FORMATO_PUNTOS_BLANCOS or FORMATO_PUNTOS_COMAS
    std::string texto;        // UTF-8, CR LF after every line; empty for a parcel without points
    std::string rechazo;      // when not empty, the file is not to be written: the message
};

// The point file of a parcel, in the layout formatoEscrituraPuntos gives for `mostrado`: the
// outer ring, then the recintos (when tieneRecintos is VERDADERO), then the islands, one point
// per line. Island points are labelled by their own number plus the outer ring's point count,
// so that they continue its numbering.
//
// Coordinates go with 3 decimals (textoCoordenada), labels as the document holds them, so that
// the point reader loads the same points in the same layout. A label that cannot survive the
// layout refuses the whole file, naming the point (outer ring and recintos): in "N X Y .." a
// label that is empty or holds a blank between its characters, a comma or a line break, or
// starts with a double quote; in "N,X,Y" one that holds a double quote.
//
// "N X Y ..": the label ends in column 5 (or starts in column 1 when it has 5 characters or
// more); X and Y each start at the next print zone with at least one blank before it, so an
// item ending in the last column before a zone sends the next one to the zone after.
// "N,X,Y": label, X and Y in double quotes, separated by commas.
FicheroPuntos ficheroPuntos(const Parcela& parcela, std::string_view mostrado);

// Writes the file in Windows-1252 at exactly that path, atomically: on failure no partial file
// is left, an earlier file of that name is kept, and the message says both. Returns the layout's
// success message, or the refusal of a file that is not to be written. A file without text (a
// parcel without points) is not written and shows nothing.
Resultado escribirFicheroPuntos(const std::filesystem::path& ruta, const FicheroPuntos& fichero);

} // namespace trazalia
