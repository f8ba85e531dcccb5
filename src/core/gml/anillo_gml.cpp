/*
 * Writes one closed ring as GML text: the side tag, the LinearRing and the posList, each on its
 * own CR LF line with the blanks FormaAnilloGml gives. The positions themselves come from
 * anadirPosicionesGml.
 */
#include "gml/anillo_gml.h"

#include "gml/posiciones_gml.h"
#include "model/numeros.h"

namespace trazalia {

namespace {

constexpr std::string_view FIN_LINEA = "\r\n";

void linea(std::string& texto, int espacios, std::string_view contenido) {
    texto.append(static_cast<std::size_t>(espacios), ' ');
    texto += contenido;
    texto += FIN_LINEA;
}

void anadirPosList(std::string& texto, std::span<const Punto> anillo, int decimales,
                   const FormaAnilloGml& forma) {
    texto.append(static_cast<std::size_t>(forma.sangriaLista), ' ');
    texto += R"(<gml:posList srsDimension="2")";
    if (forma.conCuenta) {
        texto += R"( count=")";
        // The count includes the closing position that anadirPosicionesGml repeats: a ring of 4
        // points is written as 5 positions, count="5".
        texto += textoNumero(static_cast<double>(anillo.size() + 1));
        texto += '"';
    }
    texto += '>';
    anadirPosicionesGml(texto, anillo, decimales);
    texto += "</gml:posList>";
    texto += FIN_LINEA;
}

} // namespace

void anadirAnilloGml(std::string& texto, std::string_view lado, std::span<const Punto> anillo,
                     int decimales, const FormaAnilloGml& forma) {
    // Opening and closing tags share lado and indent, so the ring always nests whole.
    linea(texto, forma.sangriaLado, "<gml:" + std::string(lado) + ">");
    linea(texto, forma.sangriaAnillo, "<gml:LinearRing>");
    anadirPosList(texto, anillo, decimales, forma);
    linea(texto, forma.sangriaAnillo, "</gml:LinearRing>");
    linea(texto, forma.sangriaLado, "</gml:" + std::string(lado) + ">");
}

} // namespace trazalia
