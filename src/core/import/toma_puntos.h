#pragma once

#include "import/formato_puntos.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace trazalia {

struct PuntoTomado {
    std::string_view etiqueta; // the label field as written; empty in layouts without one
    std::string_view textoX;   // the coordinate fields as written
    std::string_view textoY;
    double x = 0;
    double y = 0;
    std::size_t inicio = 0; // where the point starts in the text
};

// What one way of reading (a layout, with or without the decimal comma) takes from the text of
// a point file. Headers are skipped only before the first point, as ogr2ogr and spreadsheets
// write them: a later line that is no point spoils the whole reading.
struct TomaPuntos {
    std::vector<PuntoTomado> puntos;
    int cabeceras = 0;                      // leading lines skipped as no points
    std::optional<std::size_t> noPunto;     // where the first later line that is no point starts
    std::optional<std::size_t> desalineado; // where the first point not alone on its line starts
    std::optional<std::size_t> primeroFueraUtm; // in puntos: the first that cannot be UTM
    std::size_t fueraUtm = 0;                   // points that cannot be UTM for Spain
    bool tabuladores = false;                   // tabs separate the fields of some point
    bool excesivo = false;                      // the text holds more points than the most asked

    // Every item of the text, after the headers, made a point.
    bool lee() const { return (!puntos.empty() || excesivo) && !noPunto; }
    bool utm() const { return fueraUtm == 0; }
    bool alineada() const { return !desalineado; }
};

// Reads the points of a text (UTF-8) in a layout, up to `maximo` of them: one more makes the
// reading excesivo and ends it.
TomaPuntos tomarPuntos(std::string_view texto, const FormatoPuntos& formato, bool comaDecimal,
                       int maximo);

} // namespace trazalia
