#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

// The program's own RTF reader, for its help text. It keeps what a reader of help needs
// (paragraphs, bold, italics, underline, sizes, alignment and indents, table rows as lines of
// text) and drops the rest (fonts, colours, styles, pictures, objects, headers, fields'
// instructions, every {\*...} destination). It never fails: bad input gives what could be read.

// Character formatting of a stretch of text.
struct FormatoRtf {
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    int mediosPuntos = 24; // size in half points, RTF's own unit (\fs); 24 is RTF's 12 points

    bool operator==(const FormatoRtf&) const = default;
};

// A stretch of text of one formatting. UTF-8; '\n' breaks the line inside the paragraph and
// '\t' is a tab.
struct TramoRtf {
    std::string texto;
    FormatoRtf formato;
};

enum class AlineacionRtf { izquierda, centro, derecha, justificada };

// Paragraph properties, in twips as RTF gives them.
struct DisposicionRtf {
    AlineacionRtf alineacion = AlineacionRtf::izquierda;
    int sangriaIzquierda = 0;    // \li
    int sangriaPrimeraLinea = 0; // \fi, negative for a hanging indent
    int espacioAntes = 0;        // \sb
    int espacioDespues = 0;      // \sa

    bool operator==(const DisposicionRtf&) const = default;
};

struct ParrafoRtf {
    std::vector<TramoRtf> tramos; // adjacent stretches always differ in formatting
    DisposicionRtf disposicion;
    // A table row becomes one paragraph whose cells are separated by '\t'. bordesCeldas holds the
    // right edge of each cell (\cellx), when the row gave them; like the row's own left edge
    // (\trleft, kept as its sangriaIzquierda), they are twips from the left margin.
    bool filaTabla = false;
    std::vector<int> bordesCeldas;

    // The paragraph's text without its formatting.
    std::string texto() const;
};

struct DocumentoRtf {
    bool esRtf = false; // the input began with "{\rtf"; when false there are no paragraphs
    std::vector<ParrafoRtf> parrafos;
};

// Groups nested deeper than this are skipped whole, so that no input can exhaust memory.
inline constexpr int PROFUNDIDAD_MAXIMA_RTF = 100;

// Reads an RTF text (its bytes as stored: \'xx escapes and bytes above 127 are Windows-1252).
// Reading ends where the outermost group closes; a missing closing brace ends at the input's
// end. Time is linear in the input's size.
DocumentoRtf leerRtf(std::string_view rtf);

} // namespace trazalia
