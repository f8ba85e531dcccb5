#include "productos.h"

#include "gml/exportacion_gml.h"
#include "model/texto_ansi.h"
#include "proyecto/proyecto_rga.h"
#include "salidas/dxf/contenido_dxf.h"
#include "salidas/dxf/dxf_escritura.h"
#include "salidas/dxf/plantillas_dxf.h"
#include "salidas/puntos/fichero_puntos.h"

namespace {

// The drawing of every parcel unless one parcel is asked for (--parcela, or a height for its
// numbers); without either, what the window draws: every parcel when there are several
// ("Dibujar todo" ticked).
bool dibujoDeTodas(const trazalia::ConjuntoParcelas& conjunto, const Opciones& opciones) {
    return opciones.todas || (!opciones.parcela && !opciones.altura && conjunto.numParcelas() >= 2);
}

// The height the window offers, taken as the window takes an accepted answer.
double alturaDxf(const trazalia::ConjuntoParcelas& conjunto, const Opciones& opciones) {
    if (opciones.altura)
        return *opciones.altura;
    return trazalia::alturaRespondidaDxf(trazalia::alturaPropuestaDxf(conjunto)).value_or(0);
}

} // namespace

// A drawing without its templates is no DXF, so a missing template writes nothing, where the
// window writes the drawing without it.
std::optional<Producto> producirDxf(Documento& documento, const Contexto& contexto,
                                    const std::filesystem::path& entrada, Informe& informe) {
    const trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    const bool todas = dibujoDeTodas(conjunto, contexto.opciones);
    if (!todas && !trazalia::parcelaDibujableDxf(conjunto)) {
        informe.fallar(CodigoSalida::NoExportable,
                       "La parcela " + std::to_string(conjunto.parcelaActual()) +
                           " tiene menos de 3 puntos: no hay dibujo de parcela que escribir");
        return std::nullopt;
    }
    std::vector<trazalia::Aviso> ausentes;
    const trazalia::PlantillasDxf plantillas =
        trazalia::leerPlantillasDxf(contexto.carpetasPlantillas, ausentes);
    for (const trazalia::Aviso& aviso : ausentes)
        informe.fallar(CodigoSalida::PlantillaAusente, aviso.texto);
    if (!ausentes.empty())
        return std::nullopt;
    const std::string origen = entrada.string();
    if (todas)
        return Producto{trazalia::textoDxfTodas(conjunto, plantillas), trazalia::MENSAJE_DXF_TODAS,
                        true, trazalia::nombreDxfTodas(origen, {})};
    return Producto{
        trazalia::textoDxfParcela(conjunto, alturaDxf(conjunto, contexto.opciones), plantillas),
        trazalia::MENSAJE_DXF_PARCELA, true,
        trazalia::nombreDxfParcela(origen, {}, conjunto.parcelaActual())};
}

std::optional<Producto> producirPuntos(Documento& documento, const Contexto& contexto,
                                       const std::filesystem::path& entrada, Informe& informe) {
    const Opciones& opciones = contexto.opciones;
    const trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    const trazalia::FicheroPuntos fichero = trazalia::ficheroPuntos(
        conjunto.actual(), opciones.formatoSalida.value_or(opciones.formato));
    if (!fichero.rechazo.empty() || fichero.texto.empty()) {
        informe.fallar(CodigoSalida::NoExportable,
                       fichero.rechazo.empty() ? trazalia::MENSAJE_SIN_PUNTOS : fichero.rechazo);
        return std::nullopt;
    }
    const bool comas = fichero.formato == trazalia::FORMATO_PUNTOS_COMAS;
    return Producto{trazalia::utf8AAnsi(fichero.texto),
                    comas ? trazalia::MENSAJE_PUNTOS_COMAS : trazalia::MENSAJE_PUNTOS_BLANCOS,
                    false,
                    nombreJunto(entrada, "_" + std::to_string(conjunto.parcelaActual()) + ".Txt")};
}

// The window saves nothing while the document is a single parcel without points.
std::optional<Producto> producirRga(Documento& documento, const Contexto&,
                                    const std::filesystem::path& entrada, Informe& informe) {
    const trazalia::ConjuntoParcelas& conjunto = documento.conjunto;
    if (conjunto.numParcelas() == 1 && conjunto.parcela(1).puntos.empty()) {
        informe.fallar(CodigoSalida::NoExportable, trazalia::MENSAJE_SIN_PUNTOS);
        return std::nullopt;
    }
    trazalia::ProyectoCodificado proyecto = trazalia::codificarProyecto(conjunto);
    if (!proyecto.problema.empty()) {
        informe.fallar(CodigoSalida::NoExportable, proyecto.problema);
        return std::nullopt;
    }
    return Producto{std::move(proyecto.bytes), trazalia::MENSAJE_RGA_GUARDADO, false,
                    trazalia::rutaRga(entrada.string()) + "Rga"};
}
