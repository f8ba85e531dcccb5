#pragma once

#include "model/aviso.h"
#include "model/conjunto_parcelas.h"

#include <filesystem>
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
};

inline constexpr const char* AVISO_FICHERO_NO_EXISTE =
    "El fichero no existe, vuelva a ponerlo en la carpeta de su programa o pídelo al "
    "distribuidor de su producto";
inline constexpr const char* TITULO_FICHERO_NO_EXISTE = "¡Aviso de este programa!";
inline constexpr const char* AVISO_PUNTOS_EXCESIVOS =
    "Número de puntos excesivos en la parcela. Contacte con el autor del programa";
inline constexpr const char* AVISO_ISLAS_EXCESIVAS =
    "Número de islas excesivas en la parcela. Contacte con el autor del programa";

// Reads a point text file (Windows-1252) into the current parcel, in the layout of that name
// (one of the ten of the layout list; any other name reads nothing and says nothing).
//
// - Labels and coordinates are stored in UTF-8. Labels are the file's own in the layouts that
//   have one (every token after the first of a blank-separated file keeps one leading blank),
//   else the point's index: " 7" in blank layouts, "7" in comma layouts. Island points are
//   labelled with their position in puntosIslas and keep their coordinates as read.
// - The index counts from 1, or from the old point count + 1 when appending, in which case
//   inicioCargados records where the appended stretch starts. Once it reaches 5001 ("X Y ..")
//   or 2001 (the other layouts), or an island point would pass MAX_PUNTOS in puntosIslas, the
//   read is refused with AVISO_PUNTOS_EXCESIVOS. A 301st island is refused likewise.
// - After a read, every point of the outer ring gets its coordinates rounded to 3 decimals
//   (halves to even) and written with textoNumero; island reads do this too.
// - A missing file gives AVISO_FICHERO_NO_EXISTE with an error icon; a file that cannot be
//   read (a folder, no permission) says so in the same way.
//
// Every refusal leaves the document exactly as it was. The reader never touches the window:
// the caller clears its island mode and enables "Dibujar todo" afterwards.
ResultadoLectura leerPuntosTexto(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                 std::string_view formato, ModoLectura modo);

// The same reading from the file's bytes already in memory.
ResultadoLectura leerPuntosTextoDeContenido(ConjuntoParcelas& conjunto, std::string_view contenido,
                                            std::string_view formato, ModoLectura modo);

} // namespace trazalia
