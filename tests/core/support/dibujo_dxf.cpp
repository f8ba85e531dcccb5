/*
 * Builds DXF entity text for the reader's tests from strings, each group code and each value on
 * its own line through lineas. Every helper returns a piece that dibujo then wraps into an
 * ENTITIES section. Coordinates stay as text, so a test controls exactly the digits the reader
 * sees. puntosDe turns the same vertices into the Punto values the reader should store.
 */
#include "support/dibujo_dxf.h"

#include "model/numeros.h"

namespace trazalia::prueba {

Vertices cuadrado(int x, int y) {
    const auto texto = [](int v) { return std::to_string(v); };
    // The corners go (x, y), (x+10, y), (x+10, y+10), (x, y+10), so cuadrado(438000, 4470000) ends
    // at ("438000", "4470010").
    return {{texto(x), texto(y)},
            {texto(x + 10), texto(y)},
            {texto(x + 10), texto(y + 10)},
            {texto(x), texto(y + 10)}};
}

std::vector<Punto> puntosDe(const Vertices& vertices, int primerNumero) {
    std::vector<Punto> puntos;
    for (const Vertice& v : vertices)
        puntos.push_back({std::to_string(primerNumero++), valorNumerico(v.x), valorNumerico(v.y)});
    return puntos;
}

std::string lineas(std::initializer_list<std::string_view> valores) {
    std::string texto;
    // Every value gets its own newline, the last one included: {"  0", "LINE"} gives "
    // 0\nLINE\n".
    for (std::string_view valor : valores)
        texto.append(valor).append("\n");
    return texto;
}

std::string lwpolilinea(std::string_view capa, const Vertices& vertices) {
    std::string texto =
        lineas({"  0", "LWPOLYLINE", "  5", "2A", "100", "AcDbEntity", "  8", capa, "100",
                "AcDbPolyline", " 90", std::to_string(vertices.size()), " 70", "1", " 43", "0.15"});
    for (const Vertice& v : vertices)
        texto += lineas({" 10", v.x, " 20", v.y});
    return texto;
}

std::string polilineaR12(std::string_view capa, const Vertices& vertices) {
    std::string texto = lineas({"  0", "POLYLINE", "  8", capa, " 66", "1", " 10", "0.0", " 20",
                                "0.0", " 30", "0.0", " 70", "1"});
    for (const Vertice& v : vertices)
        texto += lineas({"  0", "VERTEX", "  8", capa, " 10", v.x, " 20", v.y, " 30", "612.5"});
    return texto + lineas({"  0", "SEQEND", "  8", capa});
}

std::string lineaR2000(std::string_view capa, const Vertice& a, const Vertice& b) {
    return lineas({"  0", "LINE",     "  5", "3F", "100", "AcDbEntity", "  8", capa,
                   "100", "AcDbLine", " 10", a.x,  " 20", a.y,          " 30", "612.5",
                   " 11", b.x,        " 21", b.y,  " 31", "612.5"});
}

std::string lineaR12(std::string_view capa, const Vertice& a, const Vertice& b) {
    return lineas({"  0", "LINE", "  8", capa, " 10", a.x, " 20", a.y, " 30", "612.5", " 11", b.x,
                   " 21", b.y, " 31", "612.5"});
}

std::string dibujo(std::string_view entidades) {
    // Only the ENTITIES section is written; no header section comes before it.
    return lineas({"  0", "SECTION", "  2", "ENTITIES"}) + std::string(entidades) +
           lineas({"  0", "ENDSEC", "  0", "EOF"});
}

} // namespace trazalia::prueba
