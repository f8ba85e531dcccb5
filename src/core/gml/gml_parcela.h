#pragma once

#include "gml/marca_tiempo.h"
#include "io/destino_texto.h"
#include "model/conjunto_parcelas.h"

#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

// The collection around the parcels. The cadastre's upload services validate a parcel file
// against the CP 4.0 schema alone, which knows only the delivery form (gml:FeatureCollection
// with gml:featureMember); the WFS form is what its download service gives, kept for tools
// that expect it.
enum class SobreGml { Entrega, Wfs };

// The window's options that shape a parcel file.
struct OpcionesGml {
    int decimales = 2;          // coordinates rounded to 2 or 3 decimals: the "2"/"3" option
    bool redondeoEntero = true; // area to whole metres ("Si") or to 2 decimals ("No")
    SobreGml sobre = SobreGml::Entrega;
};

// A whole GML file in memory, or why it cannot be made. The text is UTF-8 without a byte-order
// mark and every line ends in CR LF.
struct DocumentoGml {
    std::string texto;   // empty when rechazo is set
    std::string rechazo; // the message for the user when no file can be made, else empty
};

inline constexpr const char* MENSAJE_GML_PARCELA_CREADO = "GML de parcela creado";
inline constexpr const char* MENSAJE_GML_PARCELAS_CREADO = "GML de parcelas creado";

// The individual file: one member, the current parcel, with its area as last computed and
// the reference system shown in the window. Refused, with the message of comprobarClavesGml or
// comprobarSistemasGml, when its key or system would make an invalid file or one without
// geometry, and with the export's own message when the parcel has no points. The document is
// only read.
DocumentoGml gmlParcelaIndividual(const ConjuntoParcelas& conjunto,
                                  const std::string& sistemaMostrado, const OpcionesGml& opciones,
                                  const MarcaTiempo& marca);

// The general file: one member for every parcel, parcel 1 first, each with its own reference
// system and, whatever its building flag, as a cadastral parcel. Every parcel's area is
// computed anew (superficieParcela, with the decimals of the options). Refused like the
// individual file, for the first parcel at fault. The document is only read.
DocumentoGml gmlParcelasGeneral(const ConjuntoParcelas& conjunto, const OpcionesGml& opciones,
                                const MarcaTiempo& marca);

// Why the general file cannot be made, as gmlParcelasGeneral refuses it; nothing when it can.
std::optional<std::string> rechazoGmlParcelasGeneral(const ConjuntoParcelas& conjunto);

// The same file as gmlParcelasGeneral, handed to destino a piece of about a megabyte at a time
// as it is made, so that the largest document's file never stands whole in memory. The
// document must not be refused (rechazoGmlParcelasGeneral).
void escribirGmlParcelasGeneral(const ConjuntoParcelas& conjunto, const OpcionesGml& opciones,
                                const MarcaTiempo& marca, const DestinoTexto& destino);

} // namespace trazalia
