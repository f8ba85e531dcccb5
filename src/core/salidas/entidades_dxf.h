#pragma once

#include "model/parcela.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace trazalia {

inline constexpr const char* CAPA_PUNTOS = "PUNTOS";
inline constexpr const char* CAPA_PARCELA = "PARCELA";
inline constexpr const char* CAPA_ISLA = "ISLA";
inline constexpr const char* CAPA_NUMEROS = "NPUNTOS";

// Writes entities of an ASCII DXF drawing, one value a line, each line ended by CR LF, in the
// exact line forms other tools of the cadastre's users expect (group codes right-aligned to
// column 3 and followed by a blank, handles and numbers with the blank of a positive number).
// Entities take consecutive handles, written as decimal digits: they can never collide with the
// template's own handles, which all carry a letter.
class EntidadesDxf {
public:
    static constexpr std::int64_t PRIMER_MANEJADOR = 50;

    // Appends to destino, which the caller owns and may have started with the templates.
    explicit EntidadesDxf(std::string& destino)
        : texto_(destino) {}

    void punto(const Punto& punto);

    // A closed LWPOLYLINE through the points, the closing vertex not repeated. A ring without
    // points writes nothing and takes no handle: readers reject a polyline without vertices.
    void polilinea(std::span<const Punto> puntos, std::string_view capa);

    // A TEXT on the numbers' layer at (x, y) showing the index; alturaTexto is the height line.
    void texto(std::string_view x, std::string_view y, std::string_view alturaTexto,
               std::int64_t indice);

private:
    void linea(std::string_view linea);
    void coordenada(std::string_view almacenada);
    void entero(std::int64_t numero); // textoNumero of a whole number

    std::string& texto_;
    std::int64_t manejador_ = PRIMER_MANEJADOR;
};

// Whether a stored coordinate can go into the drawing as it is: an optional sign, digits with
// at most one point and an optional exponent, after optional blanks. Anything else (a text the
// user typed into a point file, say) would make the drawing unreadable and is written in the
// recomputed form textoNumero(valorNumerico(text)) instead.
bool coordenadaLegibleDxf(std::string_view texto);

} // namespace trazalia
