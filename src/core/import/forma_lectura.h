#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

// The layout name that asks for whichever way reads the file.
inline constexpr std::string_view FORMATO_AUTOMATICO = "auto";

// A way to read a point file: a layout of the list (or FORMATO_AUTOMATICO), and whether the
// file is written with a decimal comma, its items then separated by ';' as Spanish spreadsheets
// write them.
struct FormaLectura {
    std::string formato;
    bool comaDecimal = false;

    bool operator==(const FormaLectura&) const = default;
};

// A way that reads a file cleanly, with what it finds there.
struct FormaEncontrada {
    FormaLectura forma;
    std::size_t puntos = 0;
    int cabeceras = 0;        // header lines it skips
    bool tabuladores = false; // fields separated by tabs
    bool utm = true;          // every point can be UTM for Spain

    bool operator==(const FormaEncontrada&) const = default;
};

// A file the way asked for does not read: what that way found there, and the ways that read it,
// best first: one to accept, or several that are equally good to choose from.
struct PropuestaLectura {
    std::string hallado; // a sentence, or empty when no layout was asked for
    std::vector<FormaEncontrada> formas;

    bool operator==(const PropuestaLectura&) const = default;
};

// «N X Y ..», with " con coma decimal" when so written.
std::string nombreForma(const FormaLectura& forma);

// «N X Y ..» con coma decimal: 57 puntos, campos separados por tabuladores, 2 líneas de
// cabecera saltadas.
std::string describirForma(const FormaEncontrada& encontrada);

} // namespace trazalia
