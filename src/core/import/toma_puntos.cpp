/*
 * Reads one way of taking points from a text through LectorCampos and gathers them into a
 * TomaPuntos. Lines that fail as coordinates are counted as headers only until the first point.
 * After that, such a line ends the reading and records where it starts, and the cap ends it with
 * excesivo set. anotar records each point and keeps the first of each irregularity.
 */
#include "import/toma_puntos.h"

#include "import/coordenada_campo.h"

namespace trazalia {

namespace {

std::string_view campo(const LectorCampos::Campos& campos, int numero) {
    // Field numbers count from 1; 0 means the layout has no such field, and an empty view then
    // fails esCoordenada.
    return numero == 0 ? std::string_view{} : campos[static_cast<std::size_t>(numero - 1)];
}

void anotar(TomaPuntos& toma, const LectorCampos& lector, PuntoTomado punto) {
    // The post-increment makes only the first out-of-range point record its index in puntos.
    if (!puedeSerUtmEspana(punto.x, punto.y) && toma.fueraUtm++ == 0)
        toma.primeroFueraUtm = toma.puntos.size();
    if (!lector.enSuLinea() && !toma.desalineado)
        toma.desalineado = punto.inicio;
    toma.tabuladores = toma.tabuladores || lector.tabulado();
    toma.puntos.push_back(punto);
}

} // namespace

TomaPuntos tomarPuntos(std::string_view texto, const FormatoPuntos& formato, bool comaDecimal,
                       int maximo) {
    TomaPuntos toma;
    LectorCampos lector(texto, formato, comaDecimal);
    while (!lector.terminado()) {
        const LectorCampos::Campos& campos = lector.siguientePunto();
        const std::string_view textoX = campo(campos, formato.campoX);
        const std::string_view textoY = campo(campos, formato.campoY);
        if (!esCoordenada(textoX, comaDecimal) || !esCoordenada(textoY, comaDecimal)) {
            // Once a point has been taken, a line that is not a point stops the reading instead of
            // being counted as a header.
            if (!toma.puntos.empty()) {
                toma.noPunto = lector.inicioPunto();
                break;
            }
            ++toma.cabeceras;
            // A header is skipped as a whole line, not as a single point's worth of fields.
            lector.saltarLinea();
            continue;
        }
        // With maximo 3, the fourth valid point sets excesivo and puntos keeps 3; a file of
        // exactly 3 points does not set it.
        if (static_cast<int>(toma.puntos.size()) >= maximo) {
            toma.excesivo = true;
            break;
        }
        anotar(toma, lector,
               {campo(campos, formato.campoNumero), textoX, textoY,
                valorCoordenada(textoX, comaDecimal), valorCoordenada(textoY, comaDecimal),
                lector.inicioPunto()});
    }
    return toma;
}

} // namespace trazalia
