/*
 * Builds the reports of the leer and superficie orders as JSON or plain text held whole in one
 * string. producirLectura and producirSuperficies first compute every parcel's area with
 * calcularSuperficies, then choose JSON or text from the call's options and return a Producto
 * named beside the input with ".json" or ".txt". The JSON is made by appending fragments to a
 * single string through small helpers. The callers place the commas between fragments, except
 * anadirNombreJson, which opens with its own. Parcels are walked from 1 to numParcelas(), the
 * numbering that ConjuntoParcelas::parcela takes.
 */
#include "json.h"
#include "productos.h"

#include "model/superficie.h"
#include "model/texto_coordenada.h"

namespace {

// Coordinates with the 3 decimals the document shows.
void anadirPuntosJson(std::string& json, const std::vector<trazalia::Punto>& puntos) {
    // Each point becomes a three-element array [numero, x, y] of strings. The coordinates go
    // through textoCoordenada, so they are text and not JSON numbers. An empty vector gives [].
    json += '[';
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        // Only the first element goes without a leading comma, so the array never starts or ends
        // with a separator.
        json += i == 0 ? "[" : ",[";
        anadirTextoJson(json, puntos[i].numero);
        json += ',';
        anadirTextoJson(json, trazalia::textoCoordenada(puntos[i].x));
        json += ',';
        anadirTextoJson(json, trazalia::textoCoordenada(puntos[i].y));
        json += ']';
    }
    json += ']';
}

// Each island becomes an object whose inicio and fin are JSON numbers and whose referencia is a
// string.
void anadirIslasJson(std::string& json, const std::vector<trazalia::Isla>& islas) {
    json += '[';
    for (std::size_t i = 0; i < islas.size(); ++i) {
        json += i == 0 ? "{\"inicio\":" : ",{\"inicio\":";
        anadirNumeroJson(json, islas[i].inicio);
        json += ",\"fin\":";
        anadirNumeroJson(json, islas[i].fin);
        json += ",\"referencia\":";
        anadirTextoJson(json, islas[i].referencia);
        json += '}';
    }
    json += ']';
}

void anadirSuperficieJson(std::string& json, const trazalia::Parcela& parcela,
                          bool redondeoEntero) {
    // Opens with no comma, so each caller writes the separator before it.
    json += "\"superficie\":";
    anadirNumeroJson(json, parcela.superficie);
    json += ",\"etiquetaSuperficie\":";
    anadirTextoJson(json, trazalia::etiquetaSuperficie(parcela, redondeoEntero));
}

// What names a parcel and places it, which a GML carries and a point file does not.
void anadirNombreJson(std::string& json, const trazalia::Parcela& parcela) {
    // Begins with a comma because it is only ever written right after the area members.
    json += ",\"refCatastral\":";
    anadirTextoJson(json, parcela.refCatastral);
    json += ",\"identificativo\":";
    anadirTextoJson(json, parcela.identificativo);
    json += parcela.esRefCatastral ? ",\"esRefCatastral\":true" : ",\"esRefCatastral\":false";
    json += ",\"sistemaReferencia\":";
    anadirTextoJson(json, parcela.sistemaReferencia);
}

void anadirParcelaJson(std::string& json, const trazalia::Parcela& parcela, int numero,
                       bool redondeoEntero) {
    // numero is the caller's 1-based position of the parcel in the set, not a field of the parcel.
    json += "{\"numero\":" + std::to_string(numero) + ",\"puntos\":";
    anadirPuntosJson(json, parcela.puntos);
    json += ",\"islas\":";
    anadirIslasJson(json, parcela.islas);
    json += ",\"puntosIslas\":";
    anadirPuntosJson(json, parcela.puntosIslas);
    json += ',';
    anadirSuperficieJson(json, parcela, redondeoEntero);
    anadirNombreJson(json, parcela);
    json += ",\"recintos\":[";
    // Outlines are written only when tieneRecintos is VERDADERO. Any other value gives
    // "recintos":[] even if the vector holds entries.
    const std::size_t recintos =
        parcela.tieneRecintos == trazalia::VERDADERO ? parcela.recintos.size() : 0;
    for (std::size_t k = 0; k < recintos; ++k) {
        if (k > 0)
            json += ',';
        anadirPuntosJson(json, parcela.recintos[k].puntos);
    }
    json += "]}";
}

// The input's name first, so that the lines of a call with several inputs say whose they are.
std::string inicioJson(const std::filesystem::path& entrada) {
    // The returned text ends with a comma so that callers append their next member directly.
    std::string json = "{\"fichero\":";
    anadirTextoJson(json, entrada.string());
    return json + ',';
}

std::string lecturaJson(const std::filesystem::path& entrada,
                        const trazalia::ConjuntoParcelas& conjunto,
                        const std::vector<std::string>& mensajes, bool redondeoEntero) {
    // The report's messages are written in their order, so what was said while reading the input
    // travels with its parcels.
    std::string json = inicioJson(entrada) + "\"mensajes\":[";
    for (std::size_t i = 0; i < mensajes.size(); ++i) {
        if (i > 0)
            json += ',';
        anadirTextoJson(json, mensajes[i]);
    }
    // The keys NumParcelas and ParcelaActual keep their capitals, unlike the other members.
    json += "],\"NumParcelas\":" + std::to_string(conjunto.numParcelas()) +
            ",\"ParcelaActual\":" + std::to_string(conjunto.parcelaActual()) + ",\"parcelas\":[";
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        if (i > 1)
            json += ',';
        anadirParcelaJson(json, conjunto.parcela(i), i, redondeoEntero);
    }
    return json + "]}\n";
}

// For a person checking a file: how many points and islands each parcel has, and its area.
std::string lecturaTexto(const std::filesystem::path& entrada,
                         const trazalia::ConjuntoParcelas& conjunto, bool redondeoEntero) {
    // The heading reads, for instance, "finca.Gml: parcelas: 2, actual: 1", followed by one line
    // per parcel.
    std::string texto = entrada.string() + ": parcelas: " + std::to_string(conjunto.numParcelas()) +
                        ", actual: " + std::to_string(conjunto.parcelaActual()) + "\n";
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        const trazalia::Parcela& parcela = conjunto.parcela(i);
        texto += "Parcela " + std::to_string(i) + " «" + conjunto.etiquetaParcela(i) +
                 "»: puntos " + std::to_string(parcela.puntos.size()) + ", islas " +
                 std::to_string(parcela.islas.size()) + "," +
                 trazalia::etiquetaSuperficie(parcela, redondeoEntero) + "\n";
    }
    return texto;
}

std::string superficiesJson(const std::filesystem::path& entrada,
                            const trazalia::ConjuntoParcelas& conjunto, bool redondeoEntero) {
    std::string json = inicioJson(entrada) + "\"parcelas\":[";
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        // Each entry is {"numero":i, "superficie":…, "etiquetaSuperficie":…}, with the comma
        // placed before every entry but the first.
        json += (i > 1 ? ",{\"numero\":" : "{\"numero\":") + std::to_string(i) + ',';
        anadirSuperficieJson(json, conjunto.parcela(i), redondeoEntero);
        json += '}';
    }
    return json + "]}\n";
}

// "1 S= 1235 m2", after the input's name when the call has several.
std::string superficiesTexto(const std::string& prefijo, const trazalia::ConjuntoParcelas& conjunto,
                             bool redondeoEntero) {
    // A set with no parcels gives an empty text.
    std::string texto;
    for (int i = 1; i <= conjunto.numParcelas(); ++i)
        texto += prefijo + std::to_string(i) +
                 trazalia::etiquetaSuperficie(conjunto.parcela(i), redondeoEntero) + "\n";
    return texto;
}

} // namespace

// Every parcel's area as the window shows it once that parcel is chosen, where the window's
// document holds only the current parcel's.
std::optional<Producto> producirLectura(Documento& documento, const Contexto& contexto,
                                        const std::filesystem::path& entrada, Informe& informe) {
    trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    const bool redondeoEntero = contexto.opciones.redondeoEntero;
    // This writes the areas into the document's own parcel set, so the document is changed before
    // any report is built. The second argument is true only when the document's options ask for 2
    // decimals.
    trazalia::calcularSuperficies(conjunto, documento.opciones.decimales == 2);
    const bool json = contexto.opciones.json;
    // Reports carry no success message and no path in it; when -o is absent the name is one that a
    // destination may use.
    return Producto{json ? lecturaJson(entrada, conjunto, informe.mensajes(), redondeoEntero)
                         : lecturaTexto(entrada, conjunto, redondeoEntero),
                    {},
                    false,
                    nombreJunto(entrada, json ? ".json" : ".txt")};
}

std::optional<Producto> producirSuperficies(Documento& documento, const Contexto& contexto,
                                            const std::filesystem::path& entrada, Informe&) {
    trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    const bool redondeoEntero = contexto.opciones.redondeoEntero;
    trazalia::calcularSuperficies(conjunto, documento.opciones.decimales == 2);
    const bool json = contexto.opciones.json;
    // The input's name is put before each text line only when the call has more than one input, as
    // in "a.Gml: 1 S= …".
    const bool varias = contexto.opciones.entradas.size() > 1;
    return Producto{
        json ? superficiesJson(entrada, conjunto, redondeoEntero)
             : superficiesTexto(varias ? entrada.string() + ": " : "", conjunto, redondeoEntero),
        {},
        false,
        nombreJunto(entrada, json ? ".json" : ".txt")};
}
