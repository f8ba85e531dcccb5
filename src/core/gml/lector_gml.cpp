#include "gml/lector_gml.h"

#include "gml/aplicar_parcelas.h"
#include "gml/parcela_gml.h"
#include "gml/rasgos_gml.h"
#include "gml/xml_seguro.h"
#include "import/fichero_entrada.h"
#include "model/numeros.h"
#include "model/superficie.h"

namespace trazalia {

namespace {

constexpr const char* AVISO_GML_VACIO =
    "El fichero GML no tiene parcelas catastrales (cp:CadastralParcel) ni edificios "
    "(bu-ext2d:Building, bu-ext2d:OtherConstruction).";

// Rounds the area to 2 decimals, strips any space in textoNumero's text and appends " m2".
std::string superficie(double metros) {
    std::string texto = textoNumero(redondear(metros, 2));
    std::erase(texto, ' ');
    return texto + " m2";
}

// One message for every parcel whose declared area is not the one its coordinates give.
std::optional<Aviso> avisoAreas(const std::vector<ParcelaGml>& leidas) {
    // Parcels are numbered by their place in the file from 1. The name shown is whichever of
    // refCatastral or identificativo nombrar filled, and an empty name gets no parenthesis.
    std::string lista;
    for (std::size_t i = 0; i < leidas.size(); ++i) {
        if (!leidas[i].areaDistinta)
            continue;
        const Parcela& parcela = leidas[i].parcela;
        const std::string& nombre =
            parcela.esRefCatastral ? parcela.refCatastral : parcela.identificativo;
        lista += "\n- parcela " + std::to_string(i + 1) + " del GML" +
                 (nombre.empty() ? "" : " (" + nombre + ")") + ": " +
                 superficie(*leidas[i].areaDistinta) + " en el fichero, " +
                 superficie(leidas[i].calculada) + " calculados";
    }
    if (lista.empty())
        return std::nullopt;
    return Aviso{"La superficie que declara el GML (areaValue) difiere en más de 1 m2 de la que "
                 "dan sus coordenadas; puede estar desfasada o el fichero editado:" +
                     lista,
                 "", Aviso::Tipo::Informacion};
}

// Parcel numbers here are rasgos indices plus 1, so they match the numbering used in avisoAreas.
std::optional<Aviso> avisoNoLeido(const RasgosGml& rasgos) {
    std::vector<std::string> partes;
    if (rasgos.partesEdificio > 0)
        partes.push_back(std::to_string(rasgos.partesEdificio) +
                         " partes de edificio (BuildingPart)");
    for (std::size_t i = 0; i < rasgos.rasgos.size(); ++i)
        if (rasgos.rasgos[i].huellas > 1)
            partes.push_back("una segunda huella del edificio de la parcela " +
                             std::to_string(i + 1));
    if (partes.empty())
        return std::nullopt;
    std::string texto = "El GML tiene lo que el documento no puede guardar, y no se ha leído:";
    for (const std::string& parte : partes)
        texto += "\n- " + parte;
    return Aviso{texto, "", Aviso::Tipo::Informacion};
}

// A refusal carries only its one notice, with leido and dibujarTodo left at their defaults. Only
// XML failures use Tipo::Error.
ResultadoParcelasGml rechazo(std::string texto, Aviso::Tipo tipo = Aviso::Tipo::Normal) {
    ResultadoParcelasGml resultado;
    resultado.avisos.push_back({std::move(texto), "", tipo});
    return resultado;
}

ResultadoParcelasGml leerGml(ConjuntoParcelas& conjunto, LectorXml& xml, bool modoAgregar) {
    const RasgosGml rasgos = leerRasgosGml(xml);
    if (!rasgos.fallo.empty())
        return rechazo(rasgos.fallo, Aviso::Tipo::Error);
    if (rasgos.rasgos.empty())
        return rechazo(AVISO_GML_VACIO);
    std::vector<ParcelaGml> leidas;
    std::vector<Parcela> parcelas;
    // Stops at the first feature refused, returning its message; the features before it are
    // discarded.
    for (std::size_t i = 0; i < rasgos.rasgos.size(); ++i) {
        leidas.push_back(
            parcelaDeRasgo(rasgos.rasgos[i], static_cast<int>(i) + 1, rasgos.srsNameColeccion));
        if (!leidas.back().rechazo.empty())
            return rechazo(leidas.back().rechazo);
        parcelas.push_back(leidas.back().parcela);
    }
    // This is the only step that changes conjunto; when the set would exceed the limit the read is
    // refused with MENSAJE_DEMASIADAS_PARCELAS.
    if (!aplicarParcelas(conjunto, std::move(parcelas), modoAgregar))
        return rechazo(MENSAJE_DEMASIADAS_PARCELAS);
    ResultadoParcelasGml resultado;
    resultado.leido = true;
    // The area notice, when any, always comes before the notice of what was not read.
    for (const std::optional<Aviso>& aviso : {avisoAreas(leidas), avisoNoLeido(rasgos)})
        if (aviso)
            resultado.avisos.push_back(*aviso);
    // Counts the set after applying: one parcel read gives false, three give true. In add mode it
    // stays unset.
    if (!modoAgregar)
        resultado.dibujarTodo = conjunto.numParcelas() > 1;
    return resultado;
}

} // namespace

ResultadoParcelasGml leerGmlParcelas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                     bool modoAgregar) {
    ResultadoParcelasGml resultado;
    // On failure comprobarFicheroEntrada has already put its notice in avisos, and conjunto is
    // left as it was.
    if (!comprobarFicheroEntrada(ruta, resultado.avisos))
        return resultado;
    LectorXml xml(ruta);
    return leerGml(conjunto, xml, modoAgregar);
}

ResultadoParcelasGml leerGmlParcelasDeContenido(ConjuntoParcelas& conjunto,
                                                std::string_view contenido, bool modoAgregar) {
    LectorXml xml(contenido);
    return leerGml(conjunto, xml, modoAgregar);
}

} // namespace trazalia
