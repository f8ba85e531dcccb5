#pragma once

#include "import/forma_lectura.h"
#include "model/aviso.h"
#include "model/conjunto_parcelas.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace trazalia {

// Where the points of a file go in the current parcel.
enum class ModoLectura {
    Normal, // they replace the outer ring
    Mezcla, // appended after the last point (Cargar); on a parcel without points, as Normal
    Isla,   // a new island after the parcel's last island
};

struct ResultadoLectura {
    std::vector<Aviso> avisos; // to be shown in order
    bool leido = false;        // false: the document is exactly as it was
    // A point file that the way asked for does not read while other ways do: nothing was read,
    // and these are the ways to offer the user.
    std::optional<PropuestaLectura> propuesta = std::nullopt;
};

inline constexpr const char* AVISO_FICHERO_NO_EXISTE =
    "El fichero no existe, vuelva a ponerlo en la carpeta de su programa o pídelo al "
    "distribuidor de su producto";
inline constexpr const char* TITULO_FICHERO_NO_EXISTE = "¡Aviso de este programa!";
inline constexpr const char* AVISO_PUNTOS_EXCESIVOS =
    "Número de puntos excesivos en la parcela. Contacte con el autor del programa";
inline constexpr const char* AVISO_ISLAS_EXCESIVAS =
    "Número de islas excesivas en la parcela. Contacte con el autor del programa";

// Reads a point text file into the current parcel, in a way of reading (a layout of the list,
// or FORMATO_AUTOMATICO, with or without the decimal comma; any other layout name reads nothing
// and says nothing).
//
// - The file is UTF-8 when it is well-formed UTF-8 (a byte-order mark is dropped), else
//   Windows-1252. Blanks and tabs separate the tokens of the blank-separated layouts.
// - Lines before the first point whose coordinate fields are not numbers are skipped as
//   headers, with a message saying how many. The way asked for must read the rest cleanly,
//   every line a point, and no other way may read the file better (see elegirLectura): else
//   nothing is read, and the result either proposes the ways that do read it or, when none
//   does, says what was found and where. Points that cannot be UTM for Spain are read with a
//   message naming the first one's line; FORMATO_AUTOMATICO says which layout it took. These
//   messages inform (Aviso::Tipo::Informacion).
// - Coordinates are kept as the numbers written. Labels are the file's own in the layouts that
//   have one (every label of a blank-separated file but the first point's keeps one leading
//   blank), else the point's index: " 7" in blank layouts, "7" in comma layouts. Island points
//   are labelled with their position in puntosIslas.
// - Trailing points that repeat the first point of the ring (the file's first, or when
//   appending the parcel's first) are dropped.
// - The index counts from 1, or from the old point count + 1 when appending, in which case
//   inicioCargados records where the appended stretch starts. In every layout, once it would
//   pass MAX_PUNTOS (what a parcel holds, so that every point file the program writes reads
//   back), or an island point would pass MAX_PUNTOS in puntosIslas, the read is refused with
//   AVISO_PUNTOS_EXCESIVOS. A 301st island is refused likewise.
// - A missing file gives AVISO_FICHERO_NO_EXISTE with an error icon; a file that cannot be
//   read (a folder, no permission) says so in the same way.
//
// Every refusal leaves the document exactly as it was. The reader never touches the window:
// the caller clears its island mode and enables "Dibujar todo" afterwards.
ResultadoLectura leerPuntosTexto(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                 const FormaLectura& forma, ModoLectura modo);

// The same reading from the file's bytes already in memory.
ResultadoLectura leerPuntosTextoDeContenido(ConjuntoParcelas& conjunto, std::string_view contenido,
                                            const FormaLectura& forma, ModoLectura modo);

} // namespace trazalia
