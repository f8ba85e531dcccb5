#pragma once

#include "informe.h"
#include "opciones.h"

#include "model/conjunto_parcelas.h"

#include <filesystem>
#include <optional>
#include <string>

// "TXT", "DXF", "GML" or "RGA" for a file's extension in any case; nothing for any other.
std::optional<std::string> tipoDeExtension(const std::filesystem::path& ruta);

// Reads an input into an emptied document as Importar dibujo reads it (a point file into
// parcel 1, or every parcel of a drawing), or as Abrir RGA loads a project. A message that only
// informs is told as "Aviso: ..." and the input goes on; every other message fails it: the file
// is missing or cannot be read, or was refused or not read whole (more than 300 parcels, no
// parcel layer, too many points, a point file --formato does not read, with the options that
// do read it), since a script must not take a partial drawing for the whole one. Returns false
// when it failed.
bool leerEntrada(trazalia::ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                 const std::string& tipo, const Opciones& opciones, Informe& informe);

// Importar Islas into the current parcel, from a DXF drawing or from a point file read as
// --formato and --coma-decimal say. Returns false when it failed.
bool leerIslas(trazalia::ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
               const Opciones& opciones, Informe& informe);
