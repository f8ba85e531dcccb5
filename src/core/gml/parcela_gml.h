#pragma once

#include "gml/rasgos_gml.h"
#include "model/parcela.h"

#include <optional>
#include <string>

namespace trazalia {

// A feature of the file turned into a parcel of the document, or why it cannot be one.
struct ParcelaGml {
    Parcela parcela;
    std::string rechazo; // the message naming the parcel; empty when it was read
    // The area the file declares, when it differs by more than 1 m2 from the one the
    // coordinates give (calculada).
    std::optional<double> areaDistinta;
    double calculada = 0;
};

// The parcel a feature gives, numero being its place in the file (1 for the first):
// - named by the inspireId: namespace ES.SDGC.CP (ES.SDGC.BU for a building) gives the
//   cadastral reference localId, any other namespace the identifier localId;
// - its reference system from its srsName, else the collection's; refused when there is none,
//   when it names no EPSG code, or a code outside the program's six, naming it;
// - the first polygon's exterior ring numbered "1".."n" and its holes as islands numbered by
//   their place in puntosIslas; every further polygon a recinto, numbered "1".."n", with
//   tieneRecintos set. The closing position of every ring is dropped;
// - a building keeps its building data and esEdificio.
// Refused, naming the parcel, when it has no ring with positions, or holds more than the
// document can: a ring of more than MAX_PUNTOS points, islands beyond MAX_ISLAS or MAX_PUNTOS
// points together, more than MAX_RECINTOS recintos or a recinto beyond MAX_PUNTOS_RECINTO
// points, or a hole in a recinto, which a recinto cannot hold.
ParcelaGml parcelaDeRasgo(const RasgoGml& rasgo, int numero, const std::string& srsColeccion);

} // namespace trazalia
