#pragma once

#include "gml/gml_parcela.h"
#include "gml/plantillas_edificio.h"
#include "model/conjunto_parcelas.h"
#include "model/resultado.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace trazalia {

inline constexpr const char* MENSAJE_GML_EDIFICIO_CREADO = "GML edificio creado";

// The building file of the current parcel: a gml:FeatureCollection holding one
// bu-ext2d:Building, or one bu-ext2d:OtherConstruction of nature openAirPool when the parcel is
// marked as a pool (esPiscina 1). Built from the templates with the program's own lines in
// their places; no line is indented and every one ends in CR LF, in UTF-8.
//
// - Line 3 of the header template is never copied: in its place goes the comment naming the
//   document's Peticionario, or nothing when it is empty.
// - The srsName is the EPSG URN of the system shown in the window; the coordinates are rounded
//   to opciones.decimales, every ring closed by its first point again. Islands whose range
//   names no points and recintos without points are left out (the ring would be empty).
// - Every text of the parcel is escaped for XML. An element whose value is empty or only
//   blanks (a date, the condition, the use, a count, the precision, the built area) is written
//   void, xsi:nil="true" nilReason="other:unpopulated", keeping any uom: an empty text is no
//   valid date nor number, and every one of these elements may be void in the schema.
// - The built area is superficieConstruida, or the parcel's area rounded to whole metres when
//   it is empty, with every space removed ("1 235" gives 1235).
//
// Refused, with the message of comprobarClavesGml or comprobarSistemasGml, when the parcel has
// no key or one the GML does not admit, or when the system shown is not one of the six (a file
// without geometry must not reach the cadastre); and with the export's own message when the
// parcel has no points. The document is only read.
DocumentoGml gmlEdificio(const ConjuntoParcelas& conjunto, const std::string& sistemaMostrado,
                         const OpcionesGml& opciones, const PlantillasEdificio& plantillas);

// The building export: reads the templates from the first of carpetasPlantillas that holds
// each (leerPlantillasEdificio), builds the file (gmlEdificio) and writes rutaFichero + ".Gml"
// atomically (escribirGml). Gives MENSAJE_GML_EDIFICIO_CREADO when written. A missing template
// gives its message, one for each, and writes nothing, so no incomplete file can reach the
// cadastre and an earlier file of that name stays as it was; a refusal gives its message; a
// failed write gives "Error. " and the cause. Every message comes without an icon.
Resultado generarGmlEdificio(const ConjuntoParcelas& conjunto, const std::string& sistemaMostrado,
                             const OpcionesGml& opciones,
                             std::span<const std::filesystem::path> carpetasPlantillas,
                             const std::filesystem::path& rutaFichero);

} // namespace trazalia
