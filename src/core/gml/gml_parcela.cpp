/*
 * Builds the cadastral parcel GML in one of two envelopes, the delivery collection or a WFS
 * response, for the current parcel alone or for every parcel of the set. Each parcel becomes one
 * member, written with fixed indents: its id, srsName, area, a MultiSurface (the outline with its
 * islands, then one surface per recinto) and its identifier. A header and a footer wrap the
 * members. The checks in rechazo run before any text is built. The general file can be streamed in
 * chunks through a DestinoTexto or collected into one string.
 */
#include "gml/gml_parcela.h"

#include "gml/anillo_gml.h"
#include "gml/clave_gml.h"
#include "gml/escape_xml.h"
#include "gml/exportacion_gml.h"
#include "gml/posiciones_gml.h"
#include "gml/productor.h"
#include "gml/sistema_referencia.h"
#include "model/numeros.h"
#include "model/superficie.h"

#include <span>
#include <string_view>

namespace trazalia {

namespace {

constexpr std::string_view FIN_LINEA = "\r\n";

// What every line of one member repeats, worked out once.
struct Miembro {
    // A reference: a Miembro lives only while its parcel is being written.
    const Parcela& parcela;
    std::string id;  // ES.SDGC.CP.<key> or ES.LOCAL.CP.<key>, escaped
    std::string srs; // srsName of every geometry of the member
};

void linea(std::string& texto, int espacios, std::string_view contenido) {
    texto.append(static_cast<std::size_t>(espacios), ' ');
    texto += contenido;
    texto += FIN_LINEA;
}

// What the two envelopes write differently; every other line is the same in both.
struct FormaSobre {
    std::string_view miembro;           // the element around each parcel
    std::string_view coleccion;         // the root element
    std::string_view motivoSinComienzo; // nilReason of beginLifespanVersion
    // Turns an EPSG code into the srsName text; each envelope uses its own form.
    std::string (*srsName)(int epsg);
};

// The schema's "other:" form has no blank; the WFS form keeps the one it always had.
constexpr FormaSobre ENTREGA{"gml:featureMember", "gml:FeatureCollection", "other:unpopulated",
                             srsNameEpsgUrn};
// Example: the WFS envelope wraps each parcel in <member> and closes with </FeatureCollection>.
constexpr FormaSobre WFS{"member", "FeatureCollection", "other: unpopulated", srsNameEpsg};

const FormaSobre& forma(SobreGml sobre) {
    return sobre == SobreGml::Wfs ? WFS : ENTREGA;
}

// The root of the cadastre's delivery template; a GML collection has no time stamp or counts.
constexpr std::string_view RAIZ_ENTREGA =
    R"(<gml:FeatureCollection gml:id="ES.SDGC.CP")"
    R"( xmlns:gml="http://www.opengis.net/gml/3.2")"
    R"( xmlns:gmd="http://www.isotc211.org/2005/gmd")"
    R"( xmlns:ogc="http://www.opengis.net/ogc")"
    R"( xmlns:xlink="http://www.w3.org/1999/xlink")"
    R"( xmlns:cp="http://inspire.ec.europa.eu/schemas/cp/4.0")"
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
    R"( xsi:schemaLocation="http://inspire.ec.europa.eu/schemas/cp/4.0)"
    R"( http://inspire.ec.europa.eu/schemas/cp/4.0/CadastralParcels.xsd">)";

// numberMatched and numberReturned both equal miembros, so the general file passes the parcel
// count and the individual one passes 1.
std::string raizWfs(int miembros, const MarcaTiempo& marca) {
    const std::string numero = std::to_string(miembros);
    return R"(<FeatureCollection xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
           R"( xmlns:gml="http://www.opengis.net/gml/3.2")"
           R"( xmlns:xlink="http://www.w3.org/1999/xlink")"
           R"( xmlns:cp="http://inspire.ec.europa.eu/schemas/cp/4.0")"
           R"( xmlns:gmd="http://www.isotc211.org/2005/gmd")"
           R"( xsi:schemaLocation="http://www.opengis.net/wfs/2.0)"
           R"( http://schemas.opengis.net/wfs/2.0/wfs.xsd)"
           R"( http://inspire.ec.europa.eu/schemas/cp/4.0)"
           R"( http://inspire.ec.europa.eu/schemas/cp/4.0/CadastralParcels.xsd")"
           R"( xmlns="http://www.opengis.net/wfs/2.0" timeStamp=")" +
           textoMarcaTiempo(marca) + R"(" numberMatched=")" + numero + R"(" numberReturned=")" +
           numero + R"(">)";
}

void anadirCabecera(std::string& texto, int miembros, const MarcaTiempo& marca, SobreGml sobre) {
    linea(texto, 0, R"(<?xml version="1.0" encoding="utf-8"?>)");
    linea(texto, 0, "<!--Parcela Catastral para entregar a la D.G. del Catastro.-->");
    linea(texto, 0,
          std::string("<!--Geometria en formato GML instado por CORVANTIA ") + WEB_PRODUCTOR +
              "-->");
    // The first three lines are the same in both envelopes; only the root element differs.
    linea(texto, 0, sobre == SobreGml::Wfs ? raizWfs(miembros, marca) : std::string(RAIZ_ENTREGA));
}

void anadirPie(std::string& texto, SobreGml sobre) {
    linea(texto, 0, "</" + std::string(forma(sobre).coleccion) + ">");
}

// A declared area wins; otherwise the computed one, rounded as the window's option says.
std::string textoArea(const Parcela& parcela, double superficie, bool redondeoEntero) {
    // Example: superficieFijada 0 and a computed 1234.567 give "1234.57", or "1235" with
    // redondeoEntero. A fixed 1500 goes through textoNumero without rounding.
    std::string area = parcela.superficieFijada > 0
                           ? textoNumero(parcela.superficieFijada)
                           : textoNumero(redondear(superficie, redondeoEntero ? 0 : 2));
    // Any blank in the text is removed so the value stays a plain number.
    std::erase(area, ' ');
    return area;
}

// The rings of a member stand within its surface's PolygonPatch.
constexpr FormaAnilloGml FORMA_ANILLO{22, 24, 26, true};

// The main surface is numbered 1, the recintos 2, 3 and so on.
void anadirSuperficie(std::string& texto, const Miembro& miembro, std::size_t numero,
                      std::span<const Punto> exterior, int decimales) {
    // Indents 13 to 20 nest the surface in the MultiSurface; FORMA_ANILLO carries on with 22, 24
    // and 26.
    linea(texto, 13, "<gml:surfaceMember>");
    linea(texto, 15,
          R"(<gml:Surface gml:id="Surface_)" + miembro.id + "." + std::to_string(numero) +
              R"(" srsName=")" + miembro.srs + R"(">)");
    linea(texto, 18, "<gml:patches>");
    linea(texto, 20, "<gml:PolygonPatch>");
    anadirAnilloGml(texto, "exterior", exterior, decimales, FORMA_ANILLO);
    // Islands belong to the outline only; recinto surfaces are written without interior rings.
    if (numero == 1) {
        for (const Isla& isla : miembro.parcela.islas) {
            if (const auto puntos = puntosIsla(miembro.parcela, isla)) {
                anadirAnilloGml(texto, "interior", *puntos, decimales, FORMA_ANILLO);
            }
        }
    }
    linea(texto, 20, "</gml:PolygonPatch>");
    linea(texto, 18, "</gml:patches>");
    linea(texto, 15, "</gml:Surface>");
    linea(texto, 13, "</gml:surfaceMember>");
}

// A recinto without points has no ring to write and adds nothing to the area either; the
// others keep their numbers.
void anadirRecintos(std::string& texto, const Miembro& miembro, int decimales) {
    if (miembro.parcela.tieneRecintos != VERDADERO) {
        return;
    }
    const auto& recintos = miembro.parcela.recintos;
    for (std::size_t k = 1; k <= recintos.size(); ++k) {
        if (!recintos[k - 1].puntos.empty()) {
            // Numbers follow the recinto's position, not the count written: with the first recinto
            // empty and the second filled, only Surface_<id>.3 appears.
            anadirSuperficie(texto, miembro, k + 1, recintos[k - 1].puntos, decimales);
        }
    }
}

void anadirIdentificador(std::string& texto, const Parcela& parcela) {
    const std::string espacio(espacioGml(parcela));
    linea(texto, 9, "<cp:inspireId>");
    linea(texto, 9, R"(<Identifier xmlns="http://inspire.ec.europa.eu/schemas/base/3.3">)");
    linea(texto, 13, "<localId>" + escaparXml(claveGml(parcela)) + "</localId>");
    linea(texto, 13, "<namespace>ES." + espacio + ".CP</namespace>");
    linea(texto, 11, "</Identifier>");
    linea(texto, 9, "</cp:inspireId>");
}

void anadirMiembro(std::string& texto, const Parcela& parcela, double superficie, int epsg,
                   const OpcionesGml& opciones) {
    const FormaSobre& sobre = forma(opciones.sobre);
    // The id is ES.<namespace word>.CP.<escaped key>, for example ES.LOCAL.CP.A1 for local
    // identifier A1. It prefixes every gml:id of the member.
    const Miembro miembro{
        parcela, "ES." + std::string(espacioGml(parcela)) + ".CP." + escaparXml(claveGml(parcela)),
        sobre.srsName(epsg)};
    // Indents 3, 6 and 9 place the member, the parcel and its properties; the closing tags at the
    // end mirror them.
    linea(texto, 3, "<" + std::string(sobre.miembro) + ">");
    linea(texto, 6, R"(<cp:CadastralParcel gml:id=")" + miembro.id + R"(">)");
    linea(texto, 9,
          R"(<cp:areaValue uom="m2">)" + textoArea(parcela, superficie, opciones.redondeoEntero) +
              "</cp:areaValue>");
    // The nilReason text comes from the envelope: the two forms differ by one blank.
    linea(texto, 9,
          R"(<cp:beginLifespanVersion xsi:nil="true" nilReason=")" +
              std::string(sobre.motivoSinComienzo) + R"(">)" + "</cp:beginLifespanVersion>");
    linea(texto, 9,
          R"(<cp:endLifespanVersion xsi:nil="true")"
          R"( nilReason="http://inspire.ec.europa.eu/codelist/VoidReasonValue/Unpopulated">)"
          "</cp:endLifespanVersion>");
    linea(texto, 9, "<cp:geometry>");
    linea(texto, 11,
          R"(<gml:MultiSurface gml:id="MultiSurface_)" + miembro.id + R"(" srsName=")" +
              miembro.srs + R"(">)");
    // The outline always goes as surface 1, with the islands; recintos follow as 2, 3 and so on.
    anadirSuperficie(texto, miembro, 1, parcela.puntos, opciones.decimales);
    anadirRecintos(texto, miembro, opciones.decimales);
    linea(texto, 12, "</gml:MultiSurface>");
    linea(texto, 9, "</cp:geometry>");
    anadirIdentificador(texto, parcela);
    linea(texto, 9, "<cp:label/>");
    linea(texto, 9, "<cp:nationalCadastralReference/>");
    linea(texto, 6, "</cp:CadastralParcel>");
    linea(texto, 3, "</" + std::string(sobre.miembro) + ">");
}

// Enough for the usual coordinate texts, so the file grows in one allocation.
std::size_t tamanoPrevisto(const Parcela& parcela) {
    std::size_t puntos = parcela.puntos.size() + parcela.puntosIslas.size();
    for (const Recinto& recinto : parcela.recintos) {
        puntos += recinto.puntos.size();
    }
    // Example: 50 outline points, no islands and one recinto of 10 points reserve 3000 + 28 × 60 =
    // 4680 bytes.
    return 3000 + 28 * puntos;
}

std::optional<std::string> rechazo(const ConjuntoParcelas& conjunto, bool general,
                                   const std::string& sistemaMostrado) {
    if (auto mensaje = comprobarClavesGml(conjunto, general)) {
        return mensaje;
    }
    if (auto mensaje = comprobarSistemasGml(conjunto, general, sistemaMostrado)) {
        return mensaje;
    }
    // Every parcel in the range is checked, so one parcel without points refuses the whole general
    // file.
    const int desde = general ? 1 : conjunto.parcelaActual();
    const int hasta = general ? conjunto.numParcelas() : conjunto.parcelaActual();
    for (int i = desde; i <= hasta; ++i) {
        if (conjunto.parcela(i).puntos.empty()) {
            return MENSAJE_SIN_PUNTOS;
        }
    }
    return std::nullopt;
}

} // namespace

DocumentoGml gmlParcelaIndividual(const ConjuntoParcelas& conjunto,
                                  const std::string& sistemaMostrado, const OpcionesGml& opciones,
                                  const MarcaTiempo& marca) {
    // A refused document has an empty text and carries the message.
    if (auto mensaje = rechazo(conjunto, false, sistemaMostrado)) {
        return {{}, *mensaje};
    }
    const Parcela& parcela = conjunto.actual();
    DocumentoGml documento;
    documento.texto.reserve(tamanoPrevisto(parcela));
    anadirCabecera(documento.texto, 1, marca, opciones.sobre);
    // The individual file uses the parcel's stored area and the window's system. The general file
    // instead computes each area and uses each parcel's own system.
    anadirMiembro(documento.texto, parcela, parcela.superficie, *codigoEpsg(sistemaMostrado),
                  opciones);
    anadirPie(documento.texto, opciones.sobre);
    return documento;
}

std::optional<std::string> rechazoGmlParcelasGeneral(const ConjuntoParcelas& conjunto) {
    // The parcel count is checked before the keys, so an oversized set gets this message alone.
    if (conjunto.numParcelas() > MAX_PARCELAS) {
        return MENSAJE_DEMASIADAS_PARCELAS;
    }
    // No system shown is given for the general file; each of its members takes its parcel's own
    // system when written.
    return rechazo(conjunto, true, {});
}

// Writes the members in order and hands the text to destino each time it reaches TROZO, then once
// more with the rest and the footer. Chunks always end after a whole member. It is meant to follow
// a passing rechazoGmlParcelasGeneral, as in gmlParcelasGeneral, since codigoEpsg is dereferenced
// for each parcel.
void escribirGmlParcelasGeneral(const ConjuntoParcelas& conjunto, const OpcionesGml& opciones,
                                const MarcaTiempo& marca, const DestinoTexto& destino) {
    constexpr std::size_t TROZO = 1 << 20;
    std::string texto;
    // Twice the chunk size, since one member can push the text past TROZO before it is handed on.
    texto.reserve(2 * TROZO);
    anadirCabecera(texto, conjunto.numParcelas(), marca, opciones.sobre);
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        const Parcela& parcela = conjunto.parcela(i);
        const double superficie = superficieParcela(parcela, opciones.decimales == 2).superficie;
        anadirMiembro(texto, parcela, superficie, *codigoEpsg(parcela.sistemaReferencia), opciones);
        // Example: with members of about 3000 bytes, destino is called after roughly 350 of them,
        // then the buffer is cleared and reused.
        if (texto.size() >= TROZO) {
            destino(texto);
            texto.clear();
        }
    }
    anadirPie(texto, opciones.sobre);
    // Called even when the last chunk holds only the footer, so destino always receives the
    // closing tag.
    destino(texto);
}

DocumentoGml gmlParcelasGeneral(const ConjuntoParcelas& conjunto, const OpcionesGml& opciones,
                                const MarcaTiempo& marca) {
    if (auto mensaje = rechazoGmlParcelasGeneral(conjunto)) {
        return {{}, *mensaje};
    }
    // The reserve sums every parcel's estimate so the collected string grows once; the lambda then
    // appends each chunk in order.
    std::size_t tamano = 0;
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        tamano += tamanoPrevisto(conjunto.parcela(i));
    }
    DocumentoGml documento;
    documento.texto.reserve(tamano);
    escribirGmlParcelasGeneral(conjunto, opciones, marca,
                               [&](std::string_view trozo) { documento.texto += trozo; });
    return documento;
}

} // namespace trazalia
