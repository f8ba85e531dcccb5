/*
 * Builds the building or pool GML of the current parcel as one string and writes it. gmlEdificio
 * first runs the key, system and point checks. The header template is then copied with the
 * requester comment on its third line. Either the fixed pool lines follow, or the body templates,
 * interleaving template lines with lines generated from the parcel, the exterior positions, island
 * rings and recinto patches. generarGmlEdificio reads the templates before this and does the
 * atomic write after; a refusal or a missing template stops it before anything is written.
 */
#include "gml/gml_edificio.h"

#include "gml/anillo_gml.h"
#include "gml/clave_gml.h"
#include "gml/escape_xml.h"
#include "gml/escritura_gml.h"
#include "gml/exportacion_gml.h"
#include "gml/posiciones_gml.h"
#include "gml/productor.h"
#include "gml/sistema_referencia.h"
#include "model/numeros.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace trazalia {

namespace {

constexpr std::string_view FIN_LINEA = "\r\n";
// Attributes that make an element void; propiedad appends them before "/>" when a value is empty
// or only blanks.
constexpr std::string_view VACIO = R"( xsi:nil="true" nilReason="other:unpopulated")";
constexpr std::string_view POSLIST = R"(<gml:posList srsDimension="2">)";

// Lines of the body templates beyond these are never written.
constexpr std::size_t LINEAS_CUERPO_ARRIBA = 25;
constexpr std::size_t LINEAS_CUERPO_ABAJO = 24;
// Position, counted from 1, of the header template line that the requester comment replaces.
constexpr std::size_t LINEA_PETICIONARIO = 3;

// What the generated lines of one file repeat, worked out once.
struct Edificio {
    // A reference: an Edificio must not outlive the parcel it was built from.
    const Parcela& parcela;
    // EPSG URN of the system shown in the window, shared by every geometry of the file.
    std::string srs;
    int decimales;
};

void linea(std::string& texto, std::string_view contenido) {
    texto += contenido;
    texto += FIN_LINEA;
}

bool enBlanco(std::string_view valor) {
    // An empty value also counts as blank, since all_of holds on an empty range.
    return std::all_of(valor.begin(), valor.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// One element with a value of the parcel, void when there is none.
std::string propiedad(std::string_view etiqueta, std::string_view atributos, std::string_view valor,
                      std::string_view sufijo = {}) {
    // Example: an empty built area gives <bu-ext2d:value uom="m2" xsi:nil="true"
    // nilReason="other:unpopulated"/>. A filled date value gets sufijo, "T00:00:00", after its
    // escaped text.
    std::string texto = "<" + std::string(etiqueta) + std::string(atributos);
    if (enBlanco(valor)) {
        return texto + std::string(VACIO) + "/>";
    }
    texto += '>';
    anadirEscapado(texto, valor);
    return texto + std::string(sufijo) + "</" + std::string(etiqueta) + ">";
}

// The requester's name is escaped like every text of the user, but inside a comment that is
// not enough: "--" may not stand there, nor a '-' just before the closing "-->", so such a
// hyphen is set apart by a blank.
std::string textoComentario(std::string_view valor) {
    std::string texto;
    // Escaping adds no hyphens, so the check runs over the final text: "a--b" becomes "a- -b".
    for (char c : escaparXml(valor)) {
        if (c == '-' && !texto.empty() && texto.back() == '-') {
            texto += ' ';
        }
        texto += c;
    }
    // A trailing hyphen would meet the "--" of the closing "-->", so "x-" becomes "x- ".
    if (!texto.empty() && texto.back() == '-') {
        texto += ' ';
    }
    return texto;
}

void anadirCabecera(std::string& texto, const std::vector<std::string>& cabecera,
                    const std::string& peticionario) {
    for (std::size_t k = 1; k <= cabecera.size(); ++k) {
        if (k != LINEA_PETICIONARIO) {
            linea(texto, cabecera[k - 1]);
        } else if (!peticionario.empty()) {
            linea(texto,
                  std::string("<!--Geometria en formato GML codigo versionado por CORVANTIA ") +
                      WEB_PRODUCTOR + "  Peticionario: " + textoComentario(peticionario) + "-->");
        }
    }
}

std::string condicion(const Parcela& parcela) {
    return propiedad("bu-core2d:conditionOfConstruction", {}, parcela.edificio.condicion);
}

std::string espacioNombres(const Parcela& parcela) {
    return "<base:namespace>ES." + std::string(espacioGml(parcela)) + ".BU</base:namespace>";
}

std::string localId(const Parcela& parcela) {
    return "<base:localId>" + escaparXml(claveGml(parcela)) + "</base:localId>";
}

// The geometry ids are fixed texts: a file holds one construction, so they cannot repeat.
std::string geometria(const Edificio& edificio, std::string_view etiqueta,
                      std::string_view idCatastral, std::string_view idLocal) {
    // How the parcel is named picks between the two fixed ids, cadastral or local.
    return "<gml:" + std::string(etiqueta) + " gml:id=\"" +
           std::string(edificio.parcela.esRefCatastral ? idCatastral : idLocal) + "\" srsName=\"" +
           edificio.srs + "\">";
}

// Built area: the one typed, else the computed one as the building window proposes it.
std::string superficieConstruida(const Parcela& parcela) {
    // Example: an empty superficieConstruida and an area of 812.6 give "813"; a typed "1 235"
    // gives "1235".
    std::string area = parcela.edificio.superficieConstruida.empty()
                           ? textoNumero(redondear(parcela.superficie, 0))
                           : parcela.edificio.superficieConstruida;
    std::erase(area, ' ');
    return area;
}

using LineaGenerada = std::optional<std::string> (*)(const Edificio&, std::size_t);

// Generated lines of the upper body template, by line number. Any other number returns nothing,
// and the template's own line is kept.
std::optional<std::string> generadaArriba(const Edificio& edificio, std::size_t k) {
    const DatosEdificio& datos = edificio.parcela.edificio;
    switch (k) {
    case 4:
        return condicion(edificio.parcela);
    case 7:
        return propiedad("bu-core2d:beginning", {}, datos.fechaComienzo, "T00:00:00");
    case 8:
        return propiedad("bu-core2d:end", {}, datos.fechaFinal, "T00:00:00");
    case 14:
        return localId(edificio.parcela);
    case 15:
        return espacioNombres(edificio.parcela);
    case 21:
        return geometria(edificio, "Surface", "Surface_ES.SDGC.CP.1A", "surface_ES.LOCAL.1");
    default:
        return std::nullopt;
    }
}

std::optional<std::string> generadaAbajo(const Edificio& edificio, std::size_t k) {
    const DatosEdificio& datos = edificio.parcela.edificio;
    switch (k) {
    case 8:
        return propiedad("bu-core2d:horizontalGeometryEstimatedAccuracy", R"( uom="m")",
                         datos.precision);
    case 13:
        return propiedad("bu-ext2d:currentUse", {}, datos.uso);
    case 14:
        return propiedad("bu-ext2d:numberOfBuildingUnits", {}, datos.numInmuebles);
    case 15:
        return propiedad("bu-ext2d:numberOfDwellings", {}, datos.numViviendas);
    case 16:
        return propiedad("bu-ext2d:numberOfFloorsAboveGround", {}, datos.numPlantas);
    case 17:
        return "<bu-ext2d:officialArea>";
    case 18:
        return "<bu-ext2d:OfficialArea>";
    case 20:
        return propiedad("bu-ext2d:value", R"( uom="m2")", superficieConstruida(edificio.parcela));
    case 21:
        return "</bu-ext2d:OfficialArea>";
    case 22:
        return "</bu-ext2d:officialArea>";
    default:
        return std::nullopt;
    }
}

// Lines desde..hasta of a template, those it has, each or the generated line in its place.
void copiarPlantilla(std::string& texto, const std::vector<std::string>& lineas, std::size_t desde,
                     std::size_t hasta, const Edificio& edificio, LineaGenerada generada) {
    // A generated line is written only where the template reaches that number: with a shorter
    // template, those past its end are not written either.
    for (std::size_t k = desde; k <= std::min(hasta, lineas.size()); ++k) {
        const std::optional<std::string> propia = generada(edificio, k);
        linea(texto, propia ? *propia : lineas[k - 1]);
    }
}

void anadirIslas(std::string& texto, const Edificio& edificio) {
    for (const Isla& isla : edificio.parcela.islas) {
        // Only islands for which puntosIsla gives points are written, as interior rings with the
        // default indent of 0.
        if (const auto puntos = puntosIsla(edificio.parcela, isla)) {
            anadirAnilloGml(texto, "interior", *puntos, edificio.decimales, {});
        }
    }
}

// Each recinto is one more patch of the same surface.
void anadirRecintos(std::string& texto, const Edificio& edificio) {
    // Recintos are written only when the parcel's flag is VERDADERO; otherwise any stored recintos
    // are ignored.
    if (edificio.parcela.tieneRecintos != VERDADERO) {
        return;
    }
    for (const Recinto& recinto : edificio.parcela.recintos) {
        if (!recinto.puntos.empty()) {
            linea(texto, "<gml:PolygonPatch>");
            anadirAnilloGml(texto, "exterior", recinto.puntos, edificio.decimales, {});
            linea(texto, "</gml:PolygonPatch>");
        }
    }
}

void anadirEdificio(std::string& texto, const Edificio& edificio,
                    const PlantillasEdificio& plantillas) {
    const auto& abajo = plantillas.cuerpoAbajo;
    copiarPlantilla(texto, plantillas.cuerpoArriba, 1, LINEAS_CUERPO_ARRIBA, edificio,
                    generadaArriba);
    linea(texto, POSLIST);
    // The positions go on one line of their own, after the line holding the opening posList tag.
    std::string posiciones;
    anadirPosicionesGml(posiciones, edificio.parcela.puntos, edificio.decimales);
    linea(texto, posiciones);
    copiarPlantilla(texto, abajo, 1, 3, edificio, generadaAbajo);
    anadirIslas(texto, edificio);
    copiarPlantilla(texto, abajo, 4, 4, edificio, generadaAbajo);
    anadirRecintos(texto, edificio);
    copiarPlantilla(texto, abajo, 5, LINEAS_CUERPO_ABAJO, edificio, generadaAbajo);
}

// A pool has one ring: its islands and recintos are not written.
void anadirPiscina(std::string& texto, const Edificio& edificio) {
    const Parcela& parcela = edificio.parcela;
    // Fixed lines with no template. Only the condition, the key, the namespace word, the geometry
    // id and srsName, and the ring come from the parcel.
    linea(texto, "<gml:featureMember>");
    linea(texto, R"(<bu-ext2d:OtherConstruction gml:id="ES.LOCAL.1">)");
    linea(texto,
          R"(<bu-core2d:beginLifespanVersion xsi:nil="true" nilReason="other:unpopulated"/>)");
    linea(texto, condicion(parcela));
    linea(texto, "<bu-core2d:inspireId>");
    linea(texto, "<base:Identifier>");
    linea(texto, localId(parcela));
    linea(texto, espacioNombres(parcela));
    linea(texto, "</base:Identifier>");
    linea(texto, "</bu-core2d:inspireId>");
    linea(texto, "<bu-ext2d:constructionNature>openAirPool</bu-ext2d:constructionNature>");
    linea(texto, "<bu-ext2d:geometry>");
    linea(texto, geometria(edificio, "Polygon", "Polygon_ES.SDGC.CP.1A", "Polygon_ES.LOCAL.1"));
    anadirAnilloGml(texto, "exterior", parcela.puntos, edificio.decimales, {});
    linea(texto, "</gml:Polygon>");
    linea(texto, "</bu-ext2d:geometry>");
    linea(texto, "</bu-ext2d:OtherConstruction>");
    linea(texto, "</gml:featureMember>");
}

std::optional<std::string> rechazo(const ConjuntoParcelas& conjunto,
                                   const std::string& sistemaMostrado) {
    // Order of checks: key, then system, then points; the first message found is returned. The
    // system check is what lets gmlEdificio dereference codigoEpsg.
    if (auto mensaje = comprobarClavesGml(conjunto, false)) {
        return mensaje;
    }
    if (auto mensaje = comprobarSistemasGml(conjunto, false, sistemaMostrado)) {
        return mensaje;
    }
    if (conjunto.actual().puntos.empty()) {
        return MENSAJE_SIN_PUNTOS;
    }
    return std::nullopt;
}

// Enough for the usual coordinate texts, so the file grows in one allocation.
std::size_t tamanoPrevisto(const Parcela& parcela) {
    // Example: 100 outline points, 20 island points and no recintos reserve 5000 + 28 × 120 = 8360
    // bytes.
    std::size_t puntos = parcela.puntos.size() + parcela.puntosIslas.size();
    for (const Recinto& recinto : parcela.recintos) {
        puntos += recinto.puntos.size();
    }
    return 5000 + 28 * puntos;
}

} // namespace

DocumentoGml gmlEdificio(const ConjuntoParcelas& conjunto, const std::string& sistemaMostrado,
                         const OpcionesGml& opciones, const PlantillasEdificio& plantillas) {
    // A refused document has an empty text and carries the message.
    if (auto mensaje = rechazo(conjunto, sistemaMostrado)) {
        return {{}, *mensaje};
    }
    const Parcela& parcela = conjunto.actual();
    const Edificio edificio{parcela,
                            "urn:ogc:def:crs:EPSG::" + std::to_string(*codigoEpsg(sistemaMostrado)),
                            opciones.decimales};
    DocumentoGml documento;
    documento.texto.reserve(tamanoPrevisto(parcela));
    anadirCabecera(documento.texto, plantillas.cabecera, conjunto.Peticionario);
    // Only the value 1 makes a pool; any other value writes a building.
    if (parcela.edificio.esPiscina == 1) {
        anadirPiscina(documento.texto, edificio);
    } else {
        anadirEdificio(documento.texto, edificio, plantillas);
    }
    // The root is closed here for both the pool and the building.
    linea(documento.texto, "</gml:FeatureCollection>");
    return documento;
}

Resultado generarGmlEdificio(const ConjuntoParcelas& conjunto, const std::string& sistemaMostrado,
                             const OpcionesGml& opciones,
                             std::span<const std::filesystem::path> carpetasPlantillas,
                             const std::filesystem::path& rutaFichero) {
    std::vector<std::string> ausentes;
    // Templates are read before any check, so a missing template is reported even for a parcel
    // that would also be refused.
    const PlantillasEdificio plantillas = leerPlantillasEdificio(
        carpetasPlantillas, conjunto.actual().edificio.esPiscina == 1, ausentes);
    if (!ausentes.empty()) {
        // Every missing template is reported, one message each, and nothing is built or written.
        Resultado resultado;
        for (std::string& mensaje : ausentes) {
            resultado.avisos.push_back(avisoDe(std::move(mensaje)));
        }
        return resultado;
    }
    const DocumentoGml documento = gmlEdificio(conjunto, sistemaMostrado, opciones, plantillas);
    if (!documento.rechazo.empty()) {
        return {false, {avisoDe(documento.rechazo)}};
    }
    return escribirGml(rutaFichero, documento.texto, MENSAJE_GML_EDIFICIO_CREADO);
}

} // namespace trazalia
