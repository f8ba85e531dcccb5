/*
 * Holds the fixed table of RTF control words the help reader acts on, and finds an entry by name.
 * Each entry pairs a word with an AccionRtf and, for characters and alignments, a datum. A null
 * result means the word is to be ignored. Because the table is a constexpr array at namespace
 * scope, the pointers handed out stay valid for the whole program.
 */
#include "ayuda/palabras_rtf.h"

#include <algorithm>
#include <array>

namespace trazalia {

namespace {

// Lets alignment words carry their AlineacionRtf in the same char32_t field that character words
// use, as the enumerator's position: izquierda 0, centro 1, derecha 2, justificada 3.
constexpr char32_t alineacion(AlineacionRtf a) {
    return static_cast<char32_t>(a);
}

// Every control word the reader acts on; the rest are read and ignored. The destinations here
// hold no text a reader of help should see; every {\*...} destination is skipped as well.
constexpr std::array PALABRAS = {
    PalabraRtf{"fonttbl", AccionRtf::omitirDestino},
    PalabraRtf{"colortbl", AccionRtf::omitirDestino},
    PalabraRtf{"stylesheet", AccionRtf::omitirDestino},
    PalabraRtf{"info", AccionRtf::omitirDestino},
    PalabraRtf{"pict", AccionRtf::omitirDestino},
    PalabraRtf{"object", AccionRtf::omitirDestino},
    PalabraRtf{"header", AccionRtf::omitirDestino},
    PalabraRtf{"headerl", AccionRtf::omitirDestino},
    PalabraRtf{"headerr", AccionRtf::omitirDestino},
    PalabraRtf{"headerf", AccionRtf::omitirDestino},
    PalabraRtf{"footer", AccionRtf::omitirDestino},
    PalabraRtf{"footerl", AccionRtf::omitirDestino},
    PalabraRtf{"footerr", AccionRtf::omitirDestino},
    PalabraRtf{"footerf", AccionRtf::omitirDestino},
    PalabraRtf{"footnote", AccionRtf::omitirDestino},
    PalabraRtf{"fldinst", AccionRtf::omitirDestino},
    PalabraRtf{"xe", AccionRtf::omitirDestino},
    PalabraRtf{"tc", AccionRtf::omitirDestino},
    PalabraRtf{"txe", AccionRtf::omitirDestino},
    PalabraRtf{"rxe", AccionRtf::omitirDestino},
    PalabraRtf{"filetbl", AccionRtf::omitirDestino},
    PalabraRtf{"listtable", AccionRtf::omitirDestino},
    PalabraRtf{"listoverridetable", AccionRtf::omitirDestino},
    PalabraRtf{"revtbl", AccionRtf::omitirDestino},
    PalabraRtf{"rsidtbl", AccionRtf::omitirDestino},
    PalabraRtf{"nonesttables", AccionRtf::omitirDestino},
    PalabraRtf{"template", AccionRtf::omitirDestino},
    PalabraRtf{"datafield", AccionRtf::omitirDestino},
    PalabraRtf{"annotation", AccionRtf::omitirDestino},
    PalabraRtf{"atnid", AccionRtf::omitirDestino},
    PalabraRtf{"atnauthor", AccionRtf::omitirDestino},
    PalabraRtf{"par", AccionRtf::parrafo},
    PalabraRtf{"sect", AccionRtf::saltoPagina},
    PalabraRtf{"page", AccionRtf::saltoPagina},
    PalabraRtf{"line", AccionRtf::caracter, U'\n'},
    PalabraRtf{"tab", AccionRtf::caracter, U'\t'},
    PalabraRtf{"bullet", AccionRtf::caracter, U'\u2022'},
    PalabraRtf{"endash", AccionRtf::caracter, U'\u2013'},
    PalabraRtf{"emdash", AccionRtf::caracter, U'\u2014'},
    PalabraRtf{"lquote", AccionRtf::caracter, U'\u2018'},
    PalabraRtf{"rquote", AccionRtf::caracter, U'\u2019'},
    PalabraRtf{"ldblquote", AccionRtf::caracter, U'\u201C'},
    PalabraRtf{"rdblquote", AccionRtf::caracter, U'\u201D'},
    PalabraRtf{"emspace", AccionRtf::caracter, U'\u2003'},
    PalabraRtf{"enspace", AccionRtf::caracter, U'\u2002'},
    PalabraRtf{"qmspace", AccionRtf::caracter, U'\u2005'},
    PalabraRtf{"cell", AccionRtf::celda},
    PalabraRtf{"nestcell", AccionRtf::celda},
    PalabraRtf{"nestrow", AccionRtf::celda}, // a nested table stays inside its outer row
    PalabraRtf{"row", AccionRtf::fila},
    PalabraRtf{"trowd", AccionRtf::definicionFila},
    PalabraRtf{"trleft", AccionRtf::izquierdaFila},
    PalabraRtf{"cellx", AccionRtf::bordeCelda},
    PalabraRtf{"intbl", AccionRtf::enTabla},
    PalabraRtf{"b", AccionRtf::negrita},
    PalabraRtf{"i", AccionRtf::cursiva},
    PalabraRtf{"ul", AccionRtf::subrayado},
    PalabraRtf{"uld", AccionRtf::subrayado},
    PalabraRtf{"uldash", AccionRtf::subrayado},
    PalabraRtf{"uldb", AccionRtf::subrayado},
    PalabraRtf{"ulth", AccionRtf::subrayado},
    PalabraRtf{"ulw", AccionRtf::subrayado},
    PalabraRtf{"ulwave", AccionRtf::subrayado},
    PalabraRtf{"ulnone", AccionRtf::sinSubrayado},
    PalabraRtf{"fs", AccionRtf::tamano},
    PalabraRtf{"v", AccionRtf::oculto},
    PalabraRtf{"plain", AccionRtf::formatoNormal},
    PalabraRtf{"pard", AccionRtf::parrafoNormal},
    PalabraRtf{"ql", AccionRtf::alinear, alineacion(AlineacionRtf::izquierda)},
    PalabraRtf{"qc", AccionRtf::alinear, alineacion(AlineacionRtf::centro)},
    PalabraRtf{"qr", AccionRtf::alinear, alineacion(AlineacionRtf::derecha)},
    PalabraRtf{"qj", AccionRtf::alinear, alineacion(AlineacionRtf::justificada)},
    PalabraRtf{"li", AccionRtf::sangriaIzquierda},
    PalabraRtf{"fi", AccionRtf::sangriaPrimeraLinea},
    PalabraRtf{"sb", AccionRtf::espacioAntes},
    PalabraRtf{"sa", AccionRtf::espacioDespues},
    PalabraRtf{"uc", AccionRtf::saltoUnicode},
    PalabraRtf{"u", AccionRtf::unicode},
};

} // namespace

// Compares whole names, case included: "header" matches only its own entry, never "headerl", and
// "B" is not "b". Names are stored without backslash or numeric parameter, so the key must come
// the same way.
const PalabraRtf* buscarPalabraRtf(std::string_view nombre) {
    // A linear scan of fewer than a hundred entries, so each control word costs at most that many
    // comparisons and the reader's time stays linear in its input.
    const auto encontrada =
        std::find_if(PALABRAS.begin(), PALABRAS.end(),
                     [&](const auto& palabra) { return palabra.nombre == nombre; });
    // An unlisted name gives nullptr; a listed one gives a pointer into the static table, which
    // the caller never owns.
    return encontrada == PALABRAS.end() ? nullptr : &*encontrada;
}

} // namespace trazalia
