#pragma once

#include "model/parcela.h"

#include <span>
#include <string>
#include <string_view>

namespace trazalia {

// How a writer lays out a ring: the blanks before each of its three nested tags, and whether
// the posList says how many positions it holds.
struct FormaAnilloGml {
    int sangriaLado = 0;   // <gml:exterior> or <gml:interior>
    int sangriaAnillo = 0; // <gml:LinearRing>
    int sangriaLista = 0;  // <gml:posList>
    bool conCuenta = false;
};

// Appends a closed ring as a surface's side ("exterior" or "interior"): the LinearRing and its
// posList on one line, each line ending in CR LF.
void anadirAnilloGml(std::string& texto, std::string_view lado, std::span<const Punto> anillo,
                     int decimales, const FormaAnilloGml& forma);

} // namespace trazalia
