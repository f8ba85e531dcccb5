#pragma once

#include "model/conjunto_parcelas.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

// EPSG code of one of the six reference-system texts the window offers ("ETRS89 HUSO 30"
// gives 25830), compared exactly; nothing for any other text.
std::optional<int> codigoEpsg(std::string_view sistema);

// The reference-system text of an EPSG code of the table above, the reverse of codigoEpsg;
// nothing for any other code.
std::optional<std::string> sistemaDeEpsg(int codigo);

// The six texts, in the order the window lists them.
std::vector<std::string_view> nombresSistemasReferencia();

// The srsName of a GML geometry: the OGC URI of the EPSG code,
// "http://www.opengis.net/def/crs/EPSG/0/25830".
std::string srsNameEpsg(int codigo);

// The same code in the URN form of the cadastre's delivery template,
// "urn:ogc:def:crs:EPSG::25830".
std::string srsNameEpsgUrn(int codigo);

// A file without geometry would reach the cadastre otherwise, so a parcel whose system is not
// one of the six stops the export. Checks the system shown in the window for the individual
// file, each parcel's own system for the general file (general). Returns the message naming
// the first such parcel, or nothing when every system is known.
std::optional<std::string> comprobarSistemasGml(const ConjuntoParcelas& conjunto, bool general,
                                                const std::string& sistemaMostrado);

} // namespace trazalia
