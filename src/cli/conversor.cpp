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

// A GML written is checked against the official schemas while it is made: one that fails them
// is a fault of the program, which the user must see, and it is not put in place. The check
// starts before the input is read, so that the schemas are parsed meanwhile.
std::optional<trazalia::ValidacionEnParalelo>
empezarValidacion(const Contexto& contexto, const Salidas& salidas, Informe& informe) {
    const Orden orden = contexto.opciones.orden;
    if ((orden != Orden::Gml && orden != Orden::Edificio) || salidas.aSalidaEstandar())
        return std::nullopt;
    const auto esquemas = trazalia::buscarEsquemas(contexto.carpetasPlantillas);
    if (!esquemas) {
        informe.avisar("no se encuentran los esquemas oficiales; el GML no se ha validado.");
        return std::nullopt;
    }
    const trazalia::EsquemaGml esquema = orden == Orden::Edificio ? trazalia::EsquemaGml::Edificio
                                         : contexto.opciones.sobre == trazalia::SobreGml::Wfs
                                             ? trazalia::EsquemaGml::ParcelaWfs
                                             : trazalia::EsquemaGml::ParcelaEntrega;
    return std::make_optional<trazalia::ValidacionEnParalelo>(*esquemas, esquema);
}

// The product's bytes, each piece also handed to the check; what the check finds wrong.
std::optional<std::string> volcarValidado(const Producto& producto,
                                          std::optional<trazalia::ValidacionEnParalelo>& validacion,
                                          const trazalia::DestinoTexto& fichero) {
    if (!validacion) {
        producto.volcar(fichero);
        return std::nullopt;
    }
    producto.volcar([&](std::string_view trozo) {
        fichero(trozo);
        validacion->anadir(trozo);
    });
    if (const auto fallo = validacion->terminar())
        return trazalia::mensajeEsquemaIncumplido(*fallo);
    return std::nullopt;
}

void entregar(const Producto& producto, std::optional<trazalia::ValidacionEnParalelo>& validacion,
              Salidas& salidas, Informe& informe) {
    if (salidas.aSalidaEstandar()) {
        producto.volcar(
            [](std::string_view trozo) { std::fwrite(trozo.data(), 1, trozo.size(), stdout); });
        std::fflush(stdout);
        return;
    }
    const std::filesystem::path destino = salidas.destino(producto.nombre);
    const bool escrito = salidas.escribir(
        destino,
        [&](const trazalia::DestinoTexto& fichero) {
            return volcarValidado(producto, validacion, fichero);
        },
        informe);
    if (escrito && !producto.mensajeExito.empty())
        informe.decir(producto.mensajeExito + (producto.mensajeConRuta ? destino.string() : ""));
}

// leer shows what was read even when the input failed: that is what it is for.
void convertirEntrada(const Contexto& contexto, const std::filesystem::path& entrada,
                      Salidas& salidas, Informe& informe) {
    std::optional<trazalia::ValidacionEnParalelo> validacion =
        empezarValidacion(contexto, salidas, informe);
    Documento documento = prepararDocumento(contexto.opciones, entrada, informe);
    if (informe.fallido() && contexto.opciones.orden != Orden::Leer)
        return;
    if (const auto producto = producir(documento, contexto, entrada, informe))
        entregar(*producto, validacion, salidas, informe);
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
