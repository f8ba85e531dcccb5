/*
 * Appends DXF entities to a string the caller owns, as fixed line blocks interleaved with values.
 * Each public method writes its opening block, takes the next handle through entero, then fills in
 * coordinates and other values, each through linea so every value ends in CR LF. The constant
 * blocks already hold their own CR LF and are appended as they are. manejador_ is the only state
 * besides the target string; it grows by one per entity written, so handles follow the order of
 * the calls.
 */
#include "salidas/dxf/entidades_dxf.h"

#include "model/texto_coordenada.h"

#include <charconv>

namespace trazalia {

namespace {

// Ends every value line; the constant blocks spell it out inline so they can be appended whole.
constexpr std::string_view FIN_LINEA = "\r\n";

// The fixed lines of each entity, one source line per file line, between its variable values.
// Group codes stand right-aligned to column 3 followed by a blank; the subclass marker's code
// has two forms, " 100 " and "100", as each entity was laid out from the start.
constexpr std::string_view PUNTO_HASTA_MANEJADOR = "  0 \r\n"
                                                   "POINT\r\n"
                                                   "  5 \r\n";
constexpr std::string_view PUNTO_HASTA_X = " 100 \r\n"
                                           "AcDbEntity\r\n"
                                           "  8 \r\n"
                                           "PUNTOS\r\n"
                                           " 100 \r\n"
                                           "AcDbPoint\r\n"
                                           " 10 \r\n";
// Shared by POINT, vertex and TEXT: each writes x, then this group code, then y.
constexpr std::string_view HASTA_Y = " 20 \r\n";
// Points are placed at elevation 0, so the drawing is flat.
constexpr std::string_view ALTURA_CERO = " 30 \r\n"
                                         "0.0\r\n";

constexpr std::string_view POLILINEA_HASTA_MANEJADOR = "  0 \r\n"
                                                       "LWPOLYLINE\r\n"
                                                       "  5 \r\n";
constexpr std::string_view POLILINEA_HASTA_CAPA = "100\r\n"
                                                  "AcDbEntity\r\n"
                                                  "  8 \r\n";
// The vertex count is textoNumero of it after seven blanks: eight blanks and the digits.
constexpr std::string_view POLILINEA_HASTA_CANTIDAD = "100\r\n"
                                                      "AcDbPolyline\r\n"
                                                      " 90 \r\n"
                                                      "       ";
// Group 70 with flag 1 closes the polyline, joining the last vertex to the first; group 43, the
// constant width, is 0.
constexpr std::string_view POLILINEA_HASTA_VERTICES = " 70 \r\n"
                                                      "     1 \r\n" // closed
                                                      " 43 \r\n"
                                                      "0.0\r\n";
// A vertex carries only groups 10 and 20; the vertex count written before them must match the
// pairs that follow.
constexpr std::string_view VERTICE_HASTA_X = " 10 \r\n";

constexpr std::string_view TEXTO_HASTA_MANEJADOR = "  0 \r\n"
                                                   "TEXT\r\n"
                                                   "  5 \r\n";
constexpr std::string_view TEXTO_HASTA_X = " 100 \r\n"
                                           "AcDbEntity\r\n"
                                           "  8 \r\n"
                                           "NPUNTOS\r\n"
                                           " 100 \r\n"
                                           "AcDbText\r\n"
                                           " 10 \r\n";
// TEXT is also at elevation 0; group 40 then opens the height, whose value the caller passes
// already formatted.
constexpr std::string_view TEXTO_HASTA_ALTURA = " 30 \r\n"
                                                "0.0\r\n"
                                                " 40 \r\n";
// Group 1 is the shown string: the index formatted by entero, so it starts with the blank of a
// positive number.
constexpr std::string_view TEXTO_HASTA_INDICE = "  1 \r\n";
constexpr std::string_view TEXTO_FINAL = " 100 \r\n"
                                         "AcDbText\r\n";

} // namespace

void EntidadesDxf::linea(std::string_view linea) {
    // Every value line goes through here, so none can miss its line ending.
    texto_.append(linea).append(FIN_LINEA);
}

void EntidadesDxf::coordenada(double valor) {
    linea(textoCoordenada(valor));
}

void EntidadesDxf::entero(std::int64_t numero) {
    // 24 bytes: one slot for the sign plus up to 20 digits of a 64-bit magnitude, with room to
    // spare for to_chars.
    char cifras[24];
    cifras[0] = numero < 0 ? '-' : ' ';
    const std::uint64_t magnitud =
        numero < 0 ? 0 - static_cast<std::uint64_t>(numero) : static_cast<std::uint64_t>(numero);
    const char* fin = std::to_chars(cifras + 1, cifras + sizeof cifras, magnitud).ptr;
    // Only the sign slot and the digits written are kept: 50 gives " 50", -7 gives "-7".
    linea(std::string_view(cifras, static_cast<std::size_t>(fin - cifras)));
}

void EntidadesDxf::punto(const Punto& punto) {
    texto_.append(PUNTO_HASTA_MANEJADOR);
    // The handle follows the entity's 0 and 5 lines, and the post-increment makes the first entity
    // 50, the next 51, in call order.
    entero(manejador_++);
    texto_.append(PUNTO_HASTA_X);
    coordenada(punto.x);
    texto_.append(HASTA_Y);
    coordenada(punto.y);
    texto_.append(ALTURA_CERO);
}

void EntidadesDxf::polilinea(std::span<const Punto> puntos, std::string_view capa) {
    // Checked before a handle is taken, so the next entity gets the handle this one would have
    // had.
    if (puntos.empty()) {
        return;
    }
    texto_.append(POLILINEA_HASTA_MANEJADOR);
    entero(manejador_++);
    texto_.append(POLILINEA_HASTA_CAPA);
    linea(capa);
    texto_.append(POLILINEA_HASTA_CANTIDAD);
    entero(static_cast<std::int64_t>(puntos.size()));
    texto_.append(POLILINEA_HASTA_VERTICES);
    for (const Punto& vertice : puntos) {
        texto_.append(VERTICE_HASTA_X);
        coordenada(vertice.x);
        texto_.append(HASTA_Y);
        coordenada(vertice.y);
    }
}

void EntidadesDxf::texto(double x, double y, std::string_view alturaTexto, std::int64_t indice) {
    texto_.append(TEXTO_HASTA_MANEJADOR);
    entero(manejador_++);
    texto_.append(TEXTO_HASTA_X);
    coordenada(x);
    texto_.append(HASTA_Y);
    coordenada(y);
    texto_.append(TEXTO_HASTA_ALTURA);
    // The height line goes as given, so its form is the caller's choice.
    linea(alturaTexto);
    texto_.append(TEXTO_HASTA_INDICE);
    entero(indice);
    texto_.append(TEXTO_FINAL);
}

} // namespace trazalia
