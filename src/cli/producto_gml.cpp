/*
 * Produces the GML products of an input: the parcels GML, general or individual, and the building
 * GML. Each one must pass the export checks and then the geometry check before any writer runs. A
 * non-empty rejection text from a writer fails the input with NoExportable instead of giving a
 * product.
 */
#include "productos.h"

#include "gml/clave_gml.h"
#include "gml/exportacion_gml.h"
#include "gml/gml_edificio.h"
#include "gml/gml_parcela.h"
#include "gml/plantillas_edificio.h"

namespace {

// The checks the export makes before its save dialog; the writers then make their own.
bool exportable(const trazalia::ConjuntoParcelas& conjunto, bool general, Informe& informe) {
    if (auto problema = trazalia::comprobarParcelasExportables(conjunto, general)) {
        informe.fallar(CodigoSalida::NoExportable, *problema);
        return false;
    }
    return true;
}

std::optional<Producto> producto(trazalia::DocumentoGml gml, const char* mensajeExito,
                                 std::filesystem::path nombre, Informe& informe) {
    // An empty rejection means the text is used as the product.
    if (!gml.rechazo.empty()) {
        informe.fallar(CodigoSalida::NoExportable, gml.rechazo);
        return std::nullopt;
    }
    return Producto{std::move(gml.texto), mensajeExito, false, std::move(nombre)};
}

} // namespace

std::optional<Producto> producirGml(Documento& documento, const Contexto& contexto,
                                    const std::filesystem::path& entrada, Informe& informe) {
    trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    const bool general = !contexto.opciones.individual;
    if (!exportable(conjunto, general, informe) ||
        !comprobarAntesDeEscribir(documento, contexto, general, informe))
        return std::nullopt;
    if (general) {
        // The general export has its own rejection check on top of the shared exportable check.
        if (auto rechazo = trazalia::rechazoGmlParcelasGeneral(conjunto)) {
            informe.fallar(CodigoSalida::NoExportable, *rechazo);
            return std::nullopt;
        }
        Producto gml{
            {}, trazalia::MENSAJE_GML_PARCELAS_CREADO, false, nombreJunto(entrada, ".Gml")};
        // The general GML is written in pieces when the product is saved. The lambda captures the
        // parcel set by reference, so the document must outlive the product; the options and the
        // time mark are copied into it.
        gml.porTrozos = [&conjunto, opciones = documento.opciones,
                         marca = contexto.marca](const trazalia::DestinoTexto& destino) {
            trazalia::escribirGmlParcelasGeneral(conjunto, opciones, marca, destino);
        };
        return gml;
    }
    return producto(trazalia::gmlParcelaIndividual(conjunto, documento.sistemaMostrado,
                                                   documento.opciones, contexto.marca),
                    trazalia::MENSAJE_GML_PARCELA_CREADO,
                    entrada.parent_path() / (trazalia::claveGml(conjunto.actual()) + ".Gml"),
                    informe);
}

// As the building export, except that a missing template writes nothing at all.
std::optional<Producto> producirEdificio(Documento& documento, const Contexto& contexto,
                                         const std::filesystem::path& entrada, Informe& informe) {
    const trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    if (!exportable(conjunto, false, informe) ||
        !comprobarAntesDeEscribir(documento, contexto, false, informe))
        return std::nullopt;
    std::vector<std::string> ausentes;
    // Which templates are read depends on whether esPiscina of the current parcel's building
    // equals 1.
    const trazalia::PlantillasEdificio plantillas = trazalia::leerPlantillasEdificio(
        contexto.carpetasPlantillas, conjunto.actual().edificio.esPiscina == 1, ausentes);
    // Every missing template is told before giving up, so a single run names all of them.
    for (const std::string& mensaje : ausentes)
        informe.fallar(CodigoSalida::PlantillaAusente, mensaje);
    if (!ausentes.empty())
        return std::nullopt;
    return producto(
        trazalia::gmlEdificio(conjunto, documento.sistemaMostrado, documento.opciones, plantillas),
        trazalia::MENSAJE_GML_EDIFICIO_CREADO, nombreJunto(entrada, "_edificio.Gml"), informe);
}
