/*
 * Runs the geometry check on a document and turns its findings either into output or into a gate
 * before writing. producirComprobacion renders the findings as text or JSON. It fails the input
 * when any finding is an error but still returns the output. comprobarAntesDeEscribir runs before
 * the GML writers: it tells warnings and refuses on errors, unless the check has been turned off.
 */
#include "json.h"
#include "productos.h"

#include "comprobacion/comprobacion.h"
#include "model/texto_coordenada.h"
#include "model/texto_recortado.h"

namespace {

std::vector<trazalia::Hallazgo> hallazgosDe(const Documento& documento, bool general) {
    // The check receives the document's decimals, whether the export is general, and the system
    // shown for the parcel.
    return trazalia::comprobarDocumento(
        documento.conjunto, {documento.opciones.decimales, general, documento.sistemaMostrado});
}

// "parcela 3: El lado 1-2 del contorno cruza el lado 3-4. (438010, 4462010)"
std::string lineaDe(const trazalia::Hallazgo& h) {
    // Each coordinate is formatted and then stripped of its leading blanks.
    return "parcela " + std::to_string(h.parcela) + ": " + h.mensaje + " (" +
           trazalia::sinBlancosDelante(trazalia::textoCoordenada(h.lugar.x)) + ", " +
           trazalia::sinBlancosDelante(trazalia::textoCoordenada(h.lugar.y)) + ")";
}

// comprobar's own lines say which is which.
std::string lineaConGravedad(const trazalia::Hallazgo& h) {
    return (h.esError() ? "error: " : "aviso: ") + lineaDe(h);
}

void anadirHallazgoJson(std::string& json, const trazalia::Hallazgo& h) {
    json += "{\"gravedad\":";
    anadirTextoJson(json, h.esError() ? "error" : "aviso");
    json += ",\"parcela\":" + std::to_string(h.parcela) + ",\"puntos\":[";
    for (std::size_t i = 0; i < h.puntos.size(); ++i) {
        if (i > 0)
            json += ',';
        anadirTextoJson(json, h.puntos[i]);
    }
    json += "],\"x\":";
    anadirNumeroJson(json, h.lugar.x);
    json += ",\"y\":";
    anadirNumeroJson(json, h.lugar.y);
    json += ",\"mensaje\":";
    anadirTextoJson(json, h.mensaje);
    // The area is written only when the finding has one.
    if (h.area) {
        json += ",\"area\":";
        anadirNumeroJson(json, *h.area);
    }
    json += '}';
}

std::string comprobacionJson(const std::filesystem::path& entrada,
                             const std::vector<trazalia::Hallazgo>& hallazgos) {
    // The result is one line such as {"fichero":"...","hallazgos":[...]} followed by a newline;
    // with no findings the list is [].
    std::string json = "{\"fichero\":";
    anadirTextoJson(json, entrada.string());
    json += ",\"hallazgos\":[";
    for (std::size_t i = 0; i < hallazgos.size(); ++i) {
        if (i > 0)
            json += ',';
        anadirHallazgoJson(json, hallazgos[i]);
    }
    return json + "]}\n";
}

std::string errores(int cuantos) {
    // The singular is used only for exactly one, so 2 gives "2 errores".
    return cuantos == 1 ? "1 error" : std::to_string(cuantos) + " errores";
}

} // namespace

std::optional<Producto> producirComprobacion(Documento& documento, const Contexto& contexto,
                                             const std::filesystem::path& entrada,
                                             Informe& informe) {
    const std::vector<trazalia::Hallazgo> hallazgos =
        hallazgosDe(documento, !contexto.opciones.individual);
    const int cuantos = trazalia::cuantosErrores(hallazgos);
    // The output is still produced after this failure, so the findings reach the user.
    if (cuantos > 0)
        informe.fallar(CodigoSalida::GeometriaRechazable, "La comprobación ha encontrado " +
                                                              errores(cuantos) +
                                                              " que el Catastro rechazaría.");
    std::string texto;
    if (contexto.opciones.json) {
        texto = comprobacionJson(entrada, hallazgos);
    } else {
        // With several inputs, each line starts with its input's path so the lines can be told
        // apart.
        const std::string prefijo =
            contexto.opciones.entradas.size() > 1 ? entrada.string() + ": " : "";
        for (const trazalia::Hallazgo& h : hallazgos)
            texto += prefijo + lineaConGravedad(h) + "\n";
    }
    // The product is named after the input, with .json or .txt beside it.
    return Producto{std::move(texto),
                    {},
                    false,
                    nombreJunto(entrada, contexto.opciones.json ? ".json" : ".txt")};
}

bool comprobarAntesDeEscribir(const Documento& documento, const Contexto& contexto, bool general,
                              Informe& informe) {
    // With --sin-comprobar the check does not run at all, and only this warning is told.
    if (contexto.opciones.sinComprobar) {
        informe.avisar("se escribe sin comprobar la geometría (--sin-comprobar).");
        return true;
    }
    const std::vector<trazalia::Hallazgo> hallazgos = hallazgosDe(documento, general);
    // Warnings are told before any error and do not stop the write.
    for (const trazalia::Hallazgo& h : hallazgos)
        if (!h.esError())
            informe.avisar(lineaDe(h));
    const int cuantos = trazalia::cuantosErrores(hallazgos);
    if (cuantos == 0)
        return true;
    for (const trazalia::Hallazgo& h : hallazgos)
        if (h.esError())
            informe.fallar(CodigoSalida::GeometriaRechazable, lineaDe(h));
    // Each error is told on its own line before this summary. Every one of them uses
    // GeometriaRechazable, so the exit code does not depend on which came first.
    informe.fallar(CodigoSalida::GeometriaRechazable,
                   "No se escribe el GML: la comprobación ha encontrado " + errores(cuantos) +
                       " que el Catastro rechazaría (--sin-comprobar lo escribe igualmente).");
    return false;
}
