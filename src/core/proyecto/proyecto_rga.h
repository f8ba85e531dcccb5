#pragma once

// The project file (.Rga): the whole document in the program's own binary layout, so that a
// job can be saved and taken up again later.
//
// The file is a flat sequence of little-endian values with no signature: I2 (16-bit integer),
// R4 (single-precision float) and texts (an I2 character count, then one I2 Windows-1252 code
// per character). It holds every parcel with its points, islands, recintos, names and building
// data, plus Peticionario and NumDecimales. It does not hold superficie (recomputed after a
// load), the current parcel (the last one after a load), superficiesIslas,
// modoMezcla, editandoEdificio, nor anything of the window. A parcel's recintos are kept only
// when its tieneRecintos is VERDADERO, and its puntosIslas only as far as its island ranges
// reach: what lies beyond is never read, and a load leaves it empty.
//
// Saving and loading check the same limits, so what one accepts the other accepts too: at most
// MAX_PARCELAS parcels, MAX_PUNTOS points in a ring and in all islands of a parcel together,
// MAX_ISLAS islands with whole-number ranges, MAX_RECINTOS recintos of MAX_PUNTOS_RECINTO
// points, texts of at most 32767 characters that Windows-1252 can hold, flags of -1 or 0,
// esPiscina 1 or 0, NumDecimales 0, 2 or 3 and a declared area that is a number.

#include "model/conjunto_parcelas.h"
#include "model/resultado.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

inline constexpr const char* MENSAJE_RGA_GUARDADO = "Fichero RGA guardado";

struct ProyectoCodificado {
    std::string bytes;    // the whole file, when problema is empty
    std::string problema; // why the document cannot be saved, naming the parcel and the field
};

// The file's bytes for the document. A document beyond the limits above, or with a character
// that Windows-1252 cannot hold, gives no bytes and the first problem found: a character is
// named with the place it stands ("la referencia de la isla 2 de la parcela 3 lleva el
// carácter «→»..."), so that nothing disappears silently from a saved project.
ProyectoCodificado codificarProyecto(const ConjuntoParcelas& conjunto);

// Takes each piece of the file's bytes as it is made.
using EntregaRga = std::function<void(std::string_view trozo)>;

// The same bytes handed to entregar a piece at a time as they are made, so that a large
// document never stands whole in memory: the pieces laid end to end are codificarProyecto's
// bytes. Returns the first problem found, as codificarProyecto does, or nothing once the last
// piece has been handed on. A problem can be found after some pieces were handed on: the caller
// then discards them.
std::string codificarProyectoPorTrozos(const ConjuntoParcelas& conjunto,
                                       const EntregaRga& entregar);

// Writes the document to ruta (the whole name, extension included) atomically: when the
// document cannot be saved, or the file cannot be written, an earlier file of that name is
// left as it was and the message says so, with an error icon; MENSAJE_RGA_GUARDADO otherwise.
Resultado guardarProyecto(const std::filesystem::path& ruta, const ConjuntoParcelas& conjunto);

struct ResultadoCarga {
    std::optional<ConjuntoParcelas> conjunto; // the loaded document; nothing when refused
    std::string mensaje;                      // why it was refused; empty on success
};

// Reads a document from the file's bytes into a fresh ConjuntoParcelas; bytes after the last
// field are ignored. Anything that does not fit the layout or the limits (a premature end,
// negative or oversized counts, character codes above 255, bytes of another kind of file)
// gives no document and a message naming the file (nombreFichero), the value and its byte
// position. The caller's document is never touched.
ResultadoCarga decodificarProyecto(std::string_view bytes, std::string_view nombreFichero);

// The same from a file on disk; a file that is missing or cannot be read is refused likewise.
ResultadoCarga cargarProyecto(const std::filesystem::path& ruta);

// The save name without its extension but with its dot: the path chosen in the save dialog up
// to and including the last '.' of its file name, or the whole path and a '.' when the file
// name has none. "/obra/finca.Txt" and "/obra/finca" both give "/obra/finca."; the project is
// written to that followed by "Rga". A dot in a folder name is not an extension.
std::string rutaRga(std::string_view rutaElegida);

} // namespace trazalia
