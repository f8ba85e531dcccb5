/*
 * Tests leerRtf by feeding it short RTF strings and comparing a one-line summary of the result
 * with the expected text. resumen flattens the paragraphs, table-row marks and run formatting of a
 * DocumentoRtf, and comprobar runs one Caso through leerRtf and resumen. Tables of cases cover
 * breaks, character formatting, escapes, Unicode fallback, destinations that are not shown, tables
 * and their cell borders, paragraph layout, malformed input and nesting depth. The AyudaEntregada
 * tests read AYUDA.rtf from the TRAZALIA_SHIPPED directory and check that it is ASCII-only
 * Windows-1252 RTF, shows no RTF syntax once read, names each command and has bold headings and
 * terms.
 */
#include "ayuda/lector_rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace trazalia {
namespace {

namespace fs = std::filesystem;

// The document in one line: paragraphs separated by "¶", table rows marked "#", a formatted
// stretch written <flags>text</> with b, i, u and its size in half points when not 24.
std::string resumen(const DocumentoRtf& documento) {
    std::string texto;
    for (std::size_t p = 0; p < documento.parrafos.size(); ++p) {
        const ParrafoRtf& parrafo = documento.parrafos[p];
        // "¶" goes only between paragraphs, so an empty paragraph shows up as two adjacent marks,
        // as in "a¶¶b".
        texto += (p > 0 ? "¶" : "") + std::string(parrafo.filaTabla ? "#" : "");
        for (const TramoRtf& tramo : parrafo.tramos) {
            const FormatoRtf& f = tramo.formato;
            // Flags are always written in the order b, i, u, size, and the default size 24 is left
            // out; a bold, italic, underlined run at \fs30 prints as "<biu30>".
            std::string marcas = std::string(f.negrita ? "b" : "") + (f.cursiva ? "i" : "") +
                                 (f.subrayado ? "u" : "") +
                                 (f.mediosPuntos != 24 ? std::to_string(f.mediosPuntos) : "");
            // A run with no flags at size 24 is written bare, so unformatted runs read as plain
            // text in the expected strings.
            texto += marcas.empty() ? tramo.texto : "<" + marcas + ">" + tramo.texto + "</>";
        }
    }
    return texto;
}

struct Caso {
    const char* nombre;
    std::string rtf;
    std::string esperado;
};

// EXPECT rather than ASSERT lets every case in a table run even after one fails, and the case's
// name labels each failure.
void comprobar(const Caso& caso) {
    const DocumentoRtf documento = leerRtf(caso.rtf);
    EXPECT_TRUE(documento.esRtf) << caso.nombre;
    EXPECT_EQ(resumen(documento), caso.esperado) << caso.nombre;
}

// Raw CR and LF bytes in the file are dropped, but a backslash before a newline ends a paragraph.
// Repeated \page or \sect marks give a single separator, unlike \par\par. The control-character
// string is built with an explicit length of 12 so that its embedded NUL byte is kept.
TEST(LectorRtf, ParrafosYSaltos) {
    const Caso casos[] = {
        {"párrafos", R"({\rtf1 Hola\par mundo\par})", "Hola¶mundo"},
        {"párrafo vacío", R"({\rtf1 a\par\par b})", "a¶¶b"},
        {"último párrafo sin marca", R"({\rtf1 a\par b})", "a¶b"},
        {"fines de línea del fichero", "{\\rtf1 a\r\nb\n}", "ab"},
        {"barra y fin de línea", "{\\rtf1 a\\\nb}", "a¶b"},
        {"línea y tabulador", R"({\rtf1 a\line b\tab c})", "a\nb\tc"},
        {"tabulador escrito", "{\\rtf1 a\tb}", "a\tb"},
        {"el espacio tras la palabra es suyo", R"({\rtf1 \b  a})", "<b> a</>"},
        {"salto de página", R"({\rtf1 a\page b\sect c\page\page d})", "a¶b¶c¶d"},
        {"caracteres de control", std::string("{\\rtf1 a\x01\0b}", 12), "ab"},
    };
    for (const Caso& caso : casos)
        comprobar(caso);
}

TEST(LectorRtf, FormatoDeCaracteres) {
    const Caso casos[] = {
        {"negrita", R"({\rtf1 a \b negrita\b0  b})", "a <b>negrita</> b"},
        {"b1", R"({\rtf1 \b1 x})", "<b>x</>"},
        {"cursiva", R"({\rtf1 \i c\i0 })", "<i>c</>"},
        {"subrayado y ulnone", R"({\rtf1 \ul s\ulnone  n})", "<u>s</> n"},
        {"ul0", R"({\rtf1 \ul s\ul0 n})", "<u>s</>n"},
        {"variantes de subrayado", R"({\rtf1 \uldb d\ulnone\ulw w})", "<u>dw</>"},
        {"el grupo devuelve el formato", R"({\rtf1 a {\b b {\i c}} d})", "a <b>b </><bi>c</> d"},
        {"tamaño", R"({\rtf1 \fs32 Grande\fs24  normal})", "<32>Grande</> normal"},
        {"fs sin número", R"({\rtf1 \fs40 a\fs b})", "<40>a</>b"},
        {"plain", R"({\rtf1 \b\i\ul\fs30 x\plain y})", "<biu30>x</>y"},
        {"texto oculto", R"({\rtf1 a{\v oculto}b\v c\v0 d})", "abd"},
    };
    for (const Caso& caso : casos)
        comprobar(caso);
}

// Both \'xx escapes and raw bytes above 0x7F are read as Windows-1252 (0x80 gives €, 0x93 and 0x94
// give curly quotes), and the expected strings are UTF-8. \- produces nothing.
TEST(LectorRtf, Escapes) {
    const Caso casos[] = {
        {"Windows-1252", R"({\rtf1 Espa\'f1a \'C1rbol \'80 \'93x\'94})", "España Árbol € “x”"},
        {"byte sin escapar", "{\\rtf1 \xe1\xf1}", "áñ"},
        {"símbolos", R"({\rtf1 \\ \{ \}})", "\\ { }"},
        {"espacio duro, guion duro y guion opcional", R"({\rtf1 a\~b\_c\-d})", "a\u00A0b\u2011cd"},
        {"palabras de carácter",
         R"({\rtf1 \bullet\endash\emdash\lquote\rquote\ldblquote\rdblquote})", "•–—‘’“”"},
    };
    for (const Caso& caso : casos)
        comprobar(caso);
}

TEST(LectorRtf, UnicodeYSuRespaldo) {
    const Caso casos[] = {
        {"respaldo de un carácter", R"({\rtf1 \u241?a})", "ña"},
        {"respaldo escapado", R"({\rtf1 \u8364\'80x})", "€x"},
        {"uc2", R"({\rtf1 \uc2\u8364 EUx})", "€x"},
        {"uc0", R"({\rtf1 \uc0\u241 x})", "ñx"},
        {"número negativo", R"({\rtf1 \u-3913?})", "\uF0B7"},
        {"par de sustitutos", R"({\rtf1 \u-10179?\u-8704?})", "\U0001F600"},
        {"mitad sin pareja", R"({\rtf1 \u-10179?x})", "\uFFFDx"},
        {"segunda mitad sola", R"({\rtf1 \u-8704?x})", "\uFFFDx"},
        {"fuera de rango", R"({\rtf1 \u99999?x})", "\uFFFDx"},
        {"uc vale en su grupo", R"({\rtf1 {\uc2 a}\u241 ?b})", "añb"},
        {"una llave acaba el respaldo", R"({\rtf1 \uc3\u241{x}y})", "ñxy"},
        {"una palabra de control cuenta como respaldo", R"({\rtf1 \u241\par x})", "ñx"},
    };
    for (const Caso& caso : casos)
        comprobar(caso);
}

// Only a field's \fldrslt text is shown. After "\bin4 " the next four bytes, "}{\x", are skipped
// as data, so the brace that follows closes the \pict group. Outside a picture, \bin3 still skips
// "abc". An escaped \'7d inside a skipped table does not close it.
TEST(LectorRtf, DestinosQueNoSeMuestran) {
    const Caso casos[] = {
        {"tablas del documento",
         R"({\rtf1{\fonttbl{\f0 Tahoma;}}{\colortbl;\red0\green0\blue0;})"
         R"({\stylesheet{\s0 Normal;}}{\info{\title T}}a})",
         "a"},
        {"destinos con asterisco", R"({\rtf1{\*\generator Riched20;}{\*\desconocido {x}}a})", "a"},
        {"imagen", R"({\rtf1 a{\pict\pngblip 89504e47}b})", "ab"},
        {"imagen con datos binarios", "{\\rtf1 a{\\pict\\bin4 }{\\x}b}", "ab"},
        {"binario fuera de una imagen", R"({\rtf1 \bin3 abcdef})", "def"},
        {"objeto", R"({\rtf1 a{\object\objemb{\*\objdata 0102}{\result{\pict 00}}}b})", "ab"},
        {"cabecera y pie", R"({\rtf1{\header cab}{\footer pie}a})", "a"},
        {"campo", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt enlace}}})", "enlace"},
        {"escapes dentro de lo omitido", R"({\rtf1{\fonttbl\'7d\}{\f0 x;}}a})", "a"},
    };
    for (const Caso& caso : casos)
        comprobar(caso);
}

// Each row becomes a single paragraph with filaTabla set. Its cells are joined by tabs, and
// paragraphs inside one cell are joined by spaces. A row with only empty cells is dropped, text
// before \intbl becomes its own paragraph, and the text of a nested cell joins the outer cell.
TEST(LectorRtf, TablasComoFilasDeTexto) {
    const Caso casos[] = {
        {"tabla entre párrafos",
         R"({\rtf1 antes\par\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row)"
         R"(\pard despues\par})",
         "antes¶#A\tB¶despues"},
        {"celda vacía", R"({\rtf1\trowd\intbl A\cell\cell C\cell\row})", "#A\t\tC"},
        {"primera celda vacía", R"({\rtf1\trowd\intbl\cell B\cell\row})", "#\tB"},
        {"párrafos de una celda", R"({\rtf1\trowd\intbl A\par A2\cell B\cell\row})", "#A A2\tB"},
        {"dos filas", R"({\rtf1\intbl a\cell b\cell\row\intbl c\cell d\cell\row})", "#a\tb¶#c\td"},
        {"fila sin cerrar", R"({\rtf1\intbl A\cell B})", "#A\tB"},
        {"texto suelto antes de la tabla", R"({\rtf1 suelto\intbl A\cell\row})", "suelto¶#A"},
        {"fila vacía", R"({\rtf1\trowd\intbl\cell\cell\row x})", "x"},
        {"tabla anidada", R"({\rtf1\intbl A\cell{\*\nesttableprops\trowd}b\nestcell\nestrow\row})",
         "#A\tb"},
    };
    for (const Caso& caso : casos)
        comprobar(caso);
}

// \trowd clears the borders, and a negative \cellx is read as 0. The second case shows that \cellx
// values given after the cells, inside a group ending in \row, still apply to that row.
TEST(LectorRtf, BordesDeLasCeldas) {
    const struct {
        const char* rtf;
        std::vector<int> bordes;
    } casos[] = {
        {R"({\rtf1\trowd\cellx1000\cellx2500\intbl A\cell B\cell\row})", {1000, 2500}},
        {R"({\rtf1\intbl A\cell B\cell{\trowd\cellx900\cellx1800\row}})", {900, 1800}},
        {R"({\rtf1\trowd\cellx1000\trowd\cellx-5\intbl A\cell\row})", {0}},
    };
    for (const auto& caso : casos) {
        const DocumentoRtf documento = leerRtf(caso.rtf);
        ASSERT_EQ(documento.parrafos.size(), 1u) << caso.rtf;
        EXPECT_EQ(documento.parrafos[0].bordesCeldas, caso.bordes) << caso.rtf;
    }
}

// A row is placed by its table's left edge, not by the indents inside its cells.
TEST(LectorRtf, IzquierdaDeLaFila) {
    // The second row's own \trowd carries no \trleft, so its left indent goes back to 0.
    const DocumentoRtf documento =
        leerRtf(R"({\rtf1\trowd\trleft400\cellx2000\pard\intbl\li720\fi-200 A\cell\row)"
                R"(\trowd\cellx2000\pard\intbl B\cell\row})");
    ASSERT_EQ(documento.parrafos.size(), 2u);
    EXPECT_EQ(documento.parrafos[0].disposicion.sangriaIzquierda, 400);
    EXPECT_EQ(documento.parrafos[0].disposicion.sangriaPrimeraLinea, 0);
    EXPECT_EQ(documento.parrafos[1].disposicion.sangriaIzquierda, 0);
}

TEST(LectorRtf, DisposicionDelParrafo) {
    // Fields are compared in the order alignment, left indent, first-line indent, space before,
    // space after, matching \qc\li720\fi-360\sb120\sa60. Without a \pard, "\qr derecha" keeps the
    // defaults set by the previous \pard apart from the alignment.
    const DocumentoRtf documento =
        leerRtf(R"({\rtf1\pard\qc\li720\fi-360\sb120\sa60 centro\par\pard normal\par)"
                R"(\qr derecha\par\qj a\qc\par{\pard\ql\li100 g}\par})");
    using A = AlineacionRtf;
    const DisposicionRtf esperadas[] = {
        {A::centro, 720, -360, 120, 60}, {A::izquierda, 0, 0, 0, 0}, {A::derecha, 0, 0, 0, 0},
        {A::centro, 0, 0, 0, 0}, // the mark, not the start, gives a paragraph its properties
        {A::centro, 0, 0, 0, 0}, // the group's properties ended with it
    };
    ASSERT_EQ(documento.parrafos.size(), std::size(esperadas));
    for (std::size_t i = 0; i < std::size(esperadas); ++i)
        EXPECT_EQ(documento.parrafos[i].disposicion, esperadas[i]) << i;
}

TEST(LectorRtf, EntradaMalFormada) {
    const Caso casos[] = {
        {"llaves de más", R"({\rtf1 a}}}b)", "a"},
        {"llave sin cerrar", R"({\rtf1 {\b a)", "<b>a</>"},
        {"escape cortado", R"({\rtf1 a\')", "a"},
        {"escape de un dígito", R"({\rtf1 a\'4)", "a4"},
        {"escape no hexadecimal", R"({\rtf1 a\'zz})", "azz"},
        {"barra al final", R"({\rtf1 a\)", "a"},
        {"palabra al final", R"({\rtf1 a\b)", "a"},
        {"números enormes", R"({\rtf1 \fs99999999999999999999 a\li-99999999999999 b})",
         "<400>ab</>"},
        {"guion sin número", R"({\rtf1 \li- a})", "- a"},
        {"binario más largo que el texto", R"({\rtf1 a\bin999 bc)", "a"},
        {"binario negativo", R"({\rtf1 a\bin-3 bc})", "abc"},
        {"uc enorme", R"({\rtf1 \uc99999999\u241 abcdefghijklmnop})", "ñklmnop"},
    };
    for (const Caso& caso : casos)
        comprobar(caso);
}

std::string anidado(int niveles, const std::string& dentro) {
    // Wraps dentro in niveles nested groups and adds "y" after them in the document's own group,
    // so the reader's recovery after the nesting can be checked.
    return "{\\rtf1 " + std::string(niveles, '{') + dentro + std::string(niveles, '}') + "y}";
}

// One group past the limit loses its contents but not the "y" after it. Bold opened beyond the
// limit does not leak, and 200000 unclosed braces still return the text read before them.
TEST(LectorRtf, ProfundidadLimitada) {
    const int permitidos = PROFUNDIDAD_MAXIMA_RTF - 1; // the document's own group is one
    EXPECT_EQ(resumen(leerRtf(anidado(permitidos, "x"))), "xy");
    EXPECT_EQ(resumen(leerRtf(anidado(permitidos + 1, "x"))), "y");
    EXPECT_EQ(resumen(leerRtf(anidado(200000, "\\b x"))), "y");
    EXPECT_EQ(resumen(leerRtf("{\\rtf1 a" + std::string(200000, '{') + "x")), "a");
}

// Leading whitespace and a UTF-8 BOM are accepted before "{\rtf". Input that is not RTF yields no
// paragraphs, and RTF input yields at least one.
TEST(LectorRtf, SoloLeeRtf) {
    const struct {
        std::string texto;
        bool esRtf;
    } casos[] = {
        {"", false},       {"Hola", false},           {"{\\rt", false},
        {"{Hola}", false}, {" \r\n{\\rtf1 a}", true}, {"\xEF\xBB\xBF{\\rtf1 a}", true},
    };
    for (const auto& caso : casos) {
        const DocumentoRtf documento = leerRtf(caso.texto);
        EXPECT_EQ(documento.esRtf, caso.esRtf) << caso.texto;
        EXPECT_EQ(documento.parrafos.empty(), !caso.esRtf) << caso.texto;
    }
}

// The help shipped beside the program.

std::string leerBytes(const fs::path& ruta) {
    // Binary mode keeps the bytes unchanged, so the ASCII check sees exactly what is shipped. A
    // file that cannot be opened gives an empty string, which the ASSERT_FALSE below catches.
    std::ifstream entrada(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

std::string textoCompleto(const DocumentoRtf& documento) {
    std::string texto;
    // Every paragraph ends in "\n", so the index after any backslash found in the result is always
    // inside the string.
    for (const ParrafoRtf& parrafo : documento.parrafos)
        texto += parrafo.texto() + "\n";
    return texto;
}

TEST(AyudaEntregada, EsRtfWindows1252ConEscapes) {
    const std::string bytes = leerBytes(fs::path(TRAZALIA_SHIPPED) / "AYUDA.rtf");
    ASSERT_FALSE(bytes.empty());
    // Accented letters must be written as \'xx escapes, so every byte must be below 0x80.
    EXPECT_TRUE(bytes.starts_with("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    })) << "los acentos van como \\'xx";
    const DocumentoRtf documento = leerRtf(bytes);
    ASSERT_TRUE(documento.esRtf);
    EXPECT_GT(documento.parrafos.size(), 100u);
    const std::string texto = textoCompleto(documento);
    EXPECT_EQ(texto.find_first_of("{}"), std::string::npos) << "RTF a la vista";
    // A backslash followed by a space is accepted as prose. Any other backslash would be a control
    // word left visible.
    for (std::size_t barra = texto.find('\\'); barra != std::string::npos;
         barra = texto.find('\\', barra + 1))
        EXPECT_EQ(texto[barra + 1], ' ') << "RTF a la vista: " << texto.substr(barra, 20);
    EXPECT_EQ(texto.find("Tahoma"), std::string::npos) << "la tabla de fuentes a la vista";
    EXPECT_EQ(texto.find("\uFFFD"), std::string::npos);
}

// Every command of the main window, by its caption or its tool tip, is explained.
TEST(AyudaEntregada, ExplicaCadaOrden) {
    const std::string texto =
        textoCompleto(leerRtf(leerBytes(fs::path(TRAZALIA_SHIPPED) / "AYUDA.rtf")));
    const char* ordenes[] = {
        "Importar dibujo",
        "Agregar parcela",
        "Importar Islas",
        "Abrir RGA",
        "Grabar RGA",
        "GML general",
        "GML edificio",
        "Generar GML individual",
        "Ver datos edificio",
        "Fusionar parcelas",
        "Eliminar parcela",
        "Dibujar todo",
        "Ref. catastral",
        "Identificativo",
        "Sistema de referencia",
        "Tipo fichero",
        "Separadores",
        "Salir del programa",
        "Nº decimales",
        "Redondeo",
        "Parcelas:",
        "Copiar referencia al portapapeles",
        "Identificar islas de la parcela",
        "Eliminar las islas de la parcela activa",
        "Subir una posición hacia arriba",
        "Bajar una posición hacia abajo",
        "Insertar punto en punto medio entre éste y el punto anterior",
        "Editar punto. Poner coordenadas a mano",
        "Eliminar punto individual",
        "Eliminar selección de puntos consecutivos",
        "Seleccionar bloque de puntos",
        "Corta punto o bloque seleccionado",
        "Copiar punto",
        "Pegar fila o bloque seleccionado",
        "Invertir orden entre selección consecutiva",
        "Renumerar puntos consecutivos a partir de un punto inicial",
        "Crear punto por intersección",
        "Cargar fichero de puntos y mezcla a partir del último punto del listado",
        "Imprime listado de coordenadas",
        "Exporta listado de puntos de parcela a excel",
        "Guarda Dxf",
        "Guardar archivo de texto",
        "Permite modificar la superficie en una cantidad pequeña",
        "Ayuda",
        "X Y ..",
        "Y X ..",
        "N X Y ..",
        "N Y X ..",
        "X,Y",
        "X,Y,Z",
        "X,Y,Z,C",
        "N,X,Y",
        "N,X,Y,Z",
        "N,X,Y,Z,C",
        "Es piscina",
        "Fusionar",
        "Crear",
    };
    for (const char* orden : ordenes)
        EXPECT_NE(texto.find(orden), std::string::npos) << orden;
}

TEST(AyudaEntregada, TieneTitulosYTerminosEnNegrita) {
    const DocumentoRtf documento = leerRtf(leerBytes(fs::path(TRAZALIA_SHIPPED) / "AYUDA.rtf"));
    int titulos = 0;
    int negritas = 0;
    for (const ParrafoRtf& parrafo : documento.parrafos) {
        for (const TramoRtf& tramo : parrafo.tramos) {
            // A bold run at 28 half points (14 points) or more counts as a heading, and a smaller
            // bold run counts as a term.
            titulos += tramo.formato.negrita && tramo.formato.mediosPuntos >= 28;
            negritas += tramo.formato.negrita && tramo.formato.mediosPuntos < 28;
        }
    }
    EXPECT_GE(titulos, 15);
    EXPECT_GE(negritas, 60);
}

} // namespace
} // namespace trazalia
