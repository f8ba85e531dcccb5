#include "conversor.h"

#include "documento.h"
#include "informe.h"
#include "productos.h"
#include "salidas.h"
#include "valores.h"

#include "gml/validacion_esquema.h"

#include <cstdio>
#include <exception>
#include <iostream>

namespace {

// A GML written is read back against the official schemas: one that fails them is a fault of
// the program, which the user must see.
void validarEscrito(const Contexto& contexto, const std::filesystem::path& destino,
                    Informe& informe) {
    const Orden orden = contexto.opciones.orden;
    if (orden != Orden::Gml && orden != Orden::Edificio)
        return;
    const auto esquemas = trazalia::buscarEsquemas(contexto.carpetasPlantillas);
    if (!esquemas) {
        informe.avisar("no se encuentran los esquemas oficiales; el GML no se ha validado.");
        return;
    }
    const trazalia::EsquemaGml esquema = orden == Orden::Edificio ? trazalia::EsquemaGml::Edificio
                                         : contexto.opciones.sobre == trazalia::SobreGml::Wfs
                                             ? trazalia::EsquemaGml::ParcelaWfs
                                             : trazalia::EsquemaGml::ParcelaEntrega;
    if (const auto fallo = trazalia::validarConEsquema(destino, *esquemas, esquema))
        informe.fallar(CodigoSalida::ErrorInterno, trazalia::mensajeEsquemaIncumplido(*fallo));
}

void entregar(const Producto& producto, const Contexto& contexto, Salidas& salidas,
              Informe& informe) {
    if (salidas.aSalidaEstandar()) {
        std::fwrite(producto.contenido.data(), 1, producto.contenido.size(), stdout);
        std::fflush(stdout);
        return;
    }
    const std::filesystem::path destino = salidas.destino(producto.nombre);
    if (!salidas.escribir(destino, producto.contenido, informe))
        return;
    if (!producto.mensajeExito.empty())
        informe.decir(producto.mensajeExito + (producto.mensajeConRuta ? destino.string() : ""));
    validarEscrito(contexto, destino, informe);
}

// leer shows what was read even when the input failed: that is what it is for.
void convertirEntrada(const Contexto& contexto, const std::filesystem::path& entrada,
                      Salidas& salidas, Informe& informe) {
    Documento documento = prepararDocumento(contexto.opciones, entrada, informe);
    if (informe.fallido() && contexto.opciones.orden != Orden::Leer)
        return;
    if (const auto producto = producir(documento, contexto, entrada, informe))
        entregar(*producto, contexto, salidas, informe);
}

} // namespace

CodigoSalida convertir(const Opciones& opciones,
                       std::span<const std::filesystem::path> carpetasPlantillas) {
    Salidas salidas(opciones);
    if (const auto problema = salidas.preparar()) {
        std::cerr << "trazalia-cli: " << *problema << '\n';
        return CodigoSalida::SalidaNoEscrita;
    }
    const Contexto contexto{opciones, carpetasPlantillas, opciones.fecha.value_or(marcaAhora())};
    CodigoSalida primera = CodigoSalida::Bien;
    for (const std::string& entrada : opciones.entradas) {
        Informe informe(entrada);
        try {
            convertirEntrada(contexto, entrada, salidas, informe);
        } catch (const std::exception& fallo) {
            informe.fallar(CodigoSalida::ErrorInterno,
                           std::string("Error interno del programa: ") + fallo.what());
        }
        if (informe.fallido() && primera == CodigoSalida::Bien)
            primera = informe.codigo();
    }
    return primera;
}
