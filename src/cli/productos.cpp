/*
 * Sends each order to its producer, and builds the default output names from an input's path.
 */
#include "productos.h"

std::optional<Producto> producir(Documento& documento, const Contexto& contexto,
                                 const std::filesystem::path& entrada, Informe& informe) {
    switch (contexto.opciones.orden) {
    case Orden::Gml:
        return producirGml(documento, contexto, entrada, informe);
    case Orden::Edificio:
        return producirEdificio(documento, contexto, entrada, informe);
    case Orden::Dxf:
        return producirDxf(documento, contexto, entrada, informe);
    case Orden::Puntos:
        return producirPuntos(documento, contexto, entrada, informe);
    case Orden::Rga:
        return producirRga(documento, contexto, entrada, informe);
    case Orden::Leer:
        return producirLectura(documento, contexto, entrada, informe);
    case Orden::Superficie:
        return producirSuperficies(documento, contexto, entrada, informe);
    case Orden::Comprobar:
        return producirComprobacion(documento, contexto, entrada, informe);
    }
    // This is reached only when orden holds a value that matches none of the cases. The order then
    // gives no output.
    return std::nullopt;
}

std::filesystem::path nombreJunto(const std::filesystem::path& entrada, std::string_view final) {
    std::filesystem::path nombre = entrada;
    // With no argument replace_extension removes only the last extension, and += then appends the
    // ending. So "datos/finca.Gml" with "_edificio.Gml" gives "datos/finca_edificio.Gml", and with
    // ".json" it gives "datos/finca.json".
    nombre.replace_extension();
    nombre += final;
    return nombre;
}
