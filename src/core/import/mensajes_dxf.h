#pragma once

#include "import/anillos_dxf.h"
#include "model/aviso.h"

#include <string>
#include <vector>

namespace trazalia {

inline constexpr const char* AVISO_DXF_BINARIO =
    "El dibujo es un DXF binario, que este programa no lee. Ábralo en su programa de CAD y "
    "guárdelo como DXF de texto (ASCII).";
inline constexpr const char* AVISO_DXF_UTF16 =
    "El dibujo estaba guardado en UTF-16; se ha leído convirtiendo su texto.";
inline constexpr const char* AVISO_DXF_SIN_ANILLOS =
    "El dibujo no tiene ninguna polilínea cerrada en ninguna capa. Dibuje cada parcela como una "
    "polilínea cerrada en la capa Parcela.";

// Where the rings of a read went, for the message on arcs: "parcela 3", "isla 2".
struct ArcosDeAnillo {
    std::string nombre;
    int arcos = 0;
    int lados = 0;
};

// The refusal for a ring that cannot be UTM, naming one of its vertices.
Aviso avisoFueraDeRango(const ResumenAnillos& resumen, std::string_view capaBuscada);

// The refusal for a layer without rings while others hold some, naming them with their count.
Aviso avisoCapaSinAnillos(const ResumenAnillos& resumen, std::string_view capaBuscada);

// What a read that went through is to tell: arcs turned into sides, entities left out, lines
// that do not close.
std::vector<Aviso> avisosDeLectura(const ResumenAnillos& resumen, std::string_view capaBuscada,
                                   const std::vector<ArcosDeAnillo>& arcos);

} // namespace trazalia
