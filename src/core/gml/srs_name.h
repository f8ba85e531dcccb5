#pragma once

#include <optional>
#include <string_view>

namespace trazalia {

// The EPSG code a GML srsName names, in any of the forms files carry: "EPSG:25830", the URN
// "urn:ogc:def:crs:EPSG::25830" (with or without a version), the OGC URI
// "http://www.opengis.net/def/crs/EPSG/0/25830" and the old
// "http://www.opengis.net/gml/srs/epsg.xml#25830". Nothing when the text names no EPSG code.
std::optional<int> codigoDeSrsName(std::string_view srsName);

} // namespace trazalia
