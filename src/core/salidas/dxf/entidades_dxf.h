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
    void texto(double x, double y, std::string_view alturaTexto, std::int64_t indice);

private:
    void linea(std::string_view linea);
    void coordenada(double valor);    // with 3 decimals, as every point file carries them
    void entero(std::int64_t numero); // textoNumero of a whole number

    std::string& texto_;
    std::int64_t manejador_ = PRIMER_MANEJADOR;
};

} // namespace trazalia
