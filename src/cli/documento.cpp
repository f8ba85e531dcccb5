/*
 * Turns one input file into a ready document. It reads the file, as the given type or the type its
 * extension names, picks the working parcel, reads islands when asked, names the parcels, and sets
 * the decimals and rounding the outputs use. Surfaces are computed, and a declared surface and the
 * building data applied to the current parcel, only when each earlier step succeeds. Each failure
 * is recorded in the Informe with its code, and the document read so far is still returned, so the
 * leer order can show it.
 */
#include "documento.h"

#include "lectura_entrada.h"
#include "nombres.h"

#include "edicion/superficie_declarada.h"
#include "edificio/formulario_edificio.h"
#include "import/importacion.h"
#include "model/superficie.h"

namespace {

bool leer(Documento& documento, const Opciones& opciones, const std::filesystem::path& entrada,
          Informe& informe) {
    // --tipo wins over the extension. When neither gives a type, the call fails with the Uso code
    // before anything is read.
    const auto tipo = opciones.tipo ? opciones.tipo : tipoDeExtension(entrada);
    if (!tipo) {
        informe.fallar(CodigoSalida::Uso, "No se sabe qué fichero es " + entrada.string() +
                                              ": indique --tipo TXT, DXF, GML o RGA");
        return false;
    }
    trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    if (!leerEntrada(conjunto, entrada, *tipo, opciones, informe))
        return false;
    // A project and a GML keep each parcel's own system unless one is asked for.
    if (opciones.sistema || (*tipo != "RGA" && *tipo != "GML"))
        trazalia::asignarSistema(conjunto,
                                 opciones.sistema.value_or(trazalia::sistemaImportacion("")));
    return true;
}

bool elegirParcela(Documento& documento, const Opciones& opciones, Informe& informe) {
    trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    const int parcela = opciones.parcela.value_or(conjunto.parcelaActual());
    // Only the upper bound is checked here, since --parcela is already a positive whole number.
    // For example, with 3 parcels, --parcela 5 fails with "No hay parcela 5: el fichero de entrada
    // tiene 3".
    if (parcela > conjunto.numParcelas()) {
        informe.fallar(CodigoSalida::NoExportable, "No hay parcela " + std::to_string(parcela) +
                                                       ": el fichero de entrada tiene " +
                                                       std::to_string(conjunto.numParcelas()));
        return false;
    }
    conjunto.ponerParcelaActual(parcela);
    documento.sistemaMostrado = opciones.sistema.value_or(conjunto.actual().sistemaReferencia);
    return true;
}

void ajustarOpciones(Documento& documento, const Opciones& opciones) {
    trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    // The stored decimals count only when they are 2 or 3; any other value falls back to 2. A
    // project holding 3 keeps 3, and --decimales 2 overrides it and writes 2 back into the set.
    const bool guardados = conjunto.NumDecimales == 2 || conjunto.NumDecimales == 3;
    const int decimales = opciones.decimales.value_or(guardados ? conjunto.NumDecimales : 2);
    if (opciones.decimales)
        conjunto.NumDecimales = static_cast<std::int16_t>(decimales);
    documento.opciones = {decimales, opciones.redondeoEntero, opciones.sobre};
    if (opciones.peticionario)
        conjunto.Peticionario = *opciones.peticionario;
}

void declararSuperficie(trazalia::Parcela& parcela, double tecleada, bool redondeoEntero,
                        Informe& informe) {
    // The typed surface is rounded as the window rounds it and is kept even when it differs from
    // the calculated one. The difference only raises a warning.
    parcela.superficieFijada =
        trazalia::redondearSuperficieDeclarada(static_cast<float>(tecleada), redondeoEntero);
    if (parcela.superficieFijada > 0 &&
        !trazalia::superficieDeclaradaAceptada(parcela.superficieFijada, parcela.superficie))
        informe.avisar(trazalia::MENSAJE_SUPERFICIE_DIFERENTE);
}

template <class T> void siDada(const std::optional<T>& dada, T& destino) {
    if (dada)
        destino = *dada;
}

// The building window opened on the parcel, the given boxes filled in, and left.
bool guardarEdificio(trazalia::Parcela& parcela, const OpcionesEdificio& dadas, Informe& informe) {
    trazalia::FormularioEdificio formulario =
        trazalia::formularioDe(parcela.edificio, parcela.superficie);
    siDada(dadas.condicion, formulario.condicion);
    siDada(dadas.fechaComienzo, formulario.fechaComienzo);
    siDada(dadas.fechaFinal, formulario.fechaFinal);
    siDada(dadas.uso, formulario.uso);
    siDada(dadas.inmuebles, formulario.inmuebles);
    siDada(dadas.viviendas, formulario.viviendas);
    siDada(dadas.plantas, formulario.plantas);
    siDada(dadas.superficie, formulario.superficie);
    siDada(dadas.precision, formulario.precision);
    siDada(dadas.piscina, formulario.esPiscina);
    parcela.edificio.esPiscina = formulario.esPiscina ? 1 : 0;
    const trazalia::SalidaEdificio salida =
        trazalia::guardarFormulario(formulario, parcela.edificio);
    // When the form points at a box to correct, each of its messages becomes a failure with the
    // Uso code; otherwise each is only a warning.
    const bool rechazado = salida.corregir != trazalia::CajaEdificio::Ninguna;
    for (const std::string& mensaje : salida.mensajes) {
        if (rechazado)
            informe.fallar(CodigoSalida::Uso, mensaje);
        else
            informe.avisar(mensaje);
    }
    return !rechazado;
}

} // namespace

Documento prepararDocumento(const Opciones& opciones, const std::filesystem::path& entrada,
                            Informe& informe) {
    Documento documento;
    trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    const bool preparado =
        leer(documento, opciones, entrada, informe) &&
        elegirParcela(documento, opciones, informe) &&
        (!opciones.islas || leerIslas(conjunto, *opciones.islas, opciones, informe)) &&
        nombrarParcelas(conjunto, opciones, informe);
    // Runs even when an earlier step failed, so a document that leer prints still carries the
    // chosen decimals.
    ajustarOpciones(documento, opciones);
    if (!preparado)
        return documento;
    // Computed before the declared surface and the building form, since both read the parcel's
    // calculated surface.
    trazalia::calcularSuperficie(conjunto, documento.opciones.decimales == 2);
    trazalia::Parcela& parcela = conjunto.actual();
    if (opciones.superficieDeclarada)
        declararSuperficie(parcela, *opciones.superficieDeclarada, opciones.redondeoEntero,
                           informe);
    if (opciones.edificio.algunaDada())
        guardarEdificio(parcela, opciones.edificio, informe);
    return documento;
}
