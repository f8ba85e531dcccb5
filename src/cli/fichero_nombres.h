#pragma once

#include "informe.h"

#include <optional>
#include <string>
#include <vector>

struct LineaNombre {
    int linea = 0; // in the file, from 1
    int parcela = 0;
    std::string nombre; // UTF-8
};

// The lines "parcel number, name" of a names file, as a spreadsheet saves them: ',' or ';'
// between the two fields, blanks and double quotes around them dropped, empty lines skipped,
// a first line that does not start with a number taken as a heading. The file is UTF-8 (a
// byte-order mark is skipped) or, when it is not well-formed UTF-8, Windows-1252 like every
// other text file of the program. A missing file, or a line without exactly those two fields,
// gives nothing and the report says why.
std::optional<std::vector<LineaNombre>> leerFicheroNombres(const std::string& ruta,
                                                           Informe& informe);
