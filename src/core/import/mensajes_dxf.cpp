/*
 * Builds the Spanish messages shown after a DXF read: a refusal for coordinates that cannot be
 * UTM, a refusal for a layer without rings that names the layers that do have them, and the
 * informational list for a read that went through. Small helpers handle singular and plural
 * counts, the "a, b y c" joins and the point text, so each message is assembled from the
 * ResumenAnillos summary and the arcs of each ring.
 */
#include "import/mensajes_dxf.h"

#include "model/texto_coordenada.h"

namespace trazalia {

namespace {

constexpr std::size_t CADENAS_NOMBRADAS = 5;

std::string textoPunto(Coordenada punto) {
    return "(" + textoCoordenada(punto.x).substr(1) + ", " + textoCoordenada(punto.y).substr(1) +
           ")";
}

std::string cantidad(int cuantos, std::string_view singular, std::string_view plural) {
    // The noun follows the count: 1 gives "1 arco", while 0 or 2 give "0 arcos" and "2 arcos".
    return std::to_string(cuantos) + " " + std::string(cuantos == 1 ? singular : plural);
}

// "a", "a y b", "a, b y c".
std::string enumerar(const std::vector<std::string>& partes) {
    // An empty list gives an empty string, and two parts are joined only by " y ".
    std::string texto;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (i > 0)
            texto += i + 1 == partes.size() ? " y " : ", ";
        texto += partes[i];
    }
    return texto;
}

std::string nombreCapa(const ResumenAnillos& resumen, std::string_view capaBuscada) {
    // Prefers the layer name the summary found, and falls back to the one asked for when it is
    // empty.
    return resumen.capa.empty() ? std::string(capaBuscada) : resumen.capa;
}

Aviso informacion(std::string texto) {
    return {std::move(texto), "", Aviso::Tipo::Informacion};
}

std::string textoArcos(const std::vector<ArcosDeAnillo>& arcos) {
    std::vector<std::string> partes;
    for (const ArcosDeAnillo& a : arcos)
        partes.push_back(a.nombre + ", " + cantidad(a.arcos, "arco", "arcos") + " en " +
                         cantidad(a.lados, "lado", "lados"));
    return "Los arcos se han convertido en lados rectos (a menos de 1 cm del arco): " +
           enumerar(partes) + ".";
}

std::string textoAbierta(const CadenaAbierta& cadena, const std::string& capa) {
    const bool varias = cadena.piezas > 1;
    const std::string tramo = " de la capa " + capa + (varias ? " que van de " : " que va de ") +
                              textoPunto(cadena.desde) + " a " + textoPunto(cadena.hasta);
    // tomada is tested before the piece count, so a chain that was read always says "La
    // polilínea", even when it has several pieces.
    if (cadena.tomada)
        return "La polilínea" + tramo + " no está cerrada: se ha leído uniendo sus extremos.";
    if (varias)
        return "Las líneas" + tramo + " no cierran un recinto: no se han leído.";
    return "La línea" + tramo + " no cierra un recinto: no se ha leído.";
}

} // namespace

Aviso avisoFueraDeRango(const ResumenAnillos& resumen, std::string_view capaBuscada) {
    // A refusal of the Normal kind; it dereferences fueraDeRango, so the summary must hold an
    // out-of-range point.
    return {"Las coordenadas de la capa " + nombreCapa(resumen, capaBuscada) +
                " no son UTM: por ejemplo, el punto " + textoPunto(*resumen.fueraDeRango) +
                ". Georreferencie el dibujo en su programa de CAD antes de importarlo.",
            "", Aviso::Tipo::Normal};
}

Aviso avisoCapaSinAnillos(const ResumenAnillos& resumen, std::string_view capaBuscada) {
    std::vector<std::string> capas;
    for (const CapaConAnillos& capa : resumen.capas)
        capas.push_back("«" + capa.nombre + "» (" + std::to_string(capa.anillos) + ")");
    // Uses the layer asked for directly, since no ring was found in it.
    return {"El dibujo no tiene polilíneas cerradas en la capa " + std::string(capaBuscada) +
                ". Las tienen estas capas: " + enumerar(capas) + ".",
            "", Aviso::Tipo::Normal};
}

std::vector<Aviso> avisosDeLectura(const ResumenAnillos& resumen, std::string_view capaBuscada,
                                   const std::vector<ArcosDeAnillo>& arcos) {
    std::vector<Aviso> avisos;
    const std::string capa = nombreCapa(resumen, capaBuscada);
    // Messages come in a fixed order: arcs, then discarded entities, then up to five open chains,
    // then a count of the rest.
    if (!arcos.empty())
        avisos.push_back(informacion(textoArcos(arcos)));
    if (!resumen.descartados.empty()) {
        std::vector<std::string> partes;
        int total = 0;
        for (const Descarte& d : resumen.descartados) {
            partes.push_back(cantidad(d.cuantos, d.singular, d.plural));
            total += d.cuantos;
        }
        // The verb follows the total across all kinds: one line alone gives "Se ha descartado",
        // while one line and two arcs total 3 and give "Se han descartado".
        avisos.push_back(informacion((total == 1 ? "Se ha descartado " : "Se han descartado ") +
                                     enumerar(partes) + " de la capa " + capa + "."));
    }
    for (std::size_t i = 0; i < resumen.abiertas.size() && i < CADENAS_NOMBRADAS; ++i)
        avisos.push_back(informacion(textoAbierta(resumen.abiertas[i], capa)));
    // With 8 open chains, 5 are named one by one and one more message says there are 3 more.
    if (resumen.abiertas.size() > CADENAS_NOMBRADAS)
        avisos.push_back(informacion("Hay " +
                                     std::to_string(resumen.abiertas.size() - CADENAS_NOMBRADAS) +
                                     " líneas abiertas más en la capa " + capa + "."));
    return avisos;
}

} // namespace trazalia
