#pragma once

#include "documento.h"
#include "informe.h"
#include "opciones.h"

#include "gml/marca_tiempo.h"
#include "io/destino_texto.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

// What one call shares among its inputs.
struct Contexto {
    const Opciones& opciones;
    std::span<const std::filesystem::path> carpetasPlantillas;
    trazalia::MarcaTiempo marca; // one time stamp for every file of the call
};

// One output, whole in memory or made piece by piece as it is written; either way nothing
// takes the place of an earlier file until it is complete.
struct Producto {
    std::string contenido;        // the file's bytes, unless porTrozos makes them
    std::string mensajeExito;     // what the window says once it is written; empty: nothing
    bool mensajeConRuta = false;  // the message ends with the file's name, as the DXF's do
    std::filesystem::path nombre; // where it goes unless -o says otherwise
    // Makes the bytes in pieces, for a file too large to hold whole; empty: contenido.
    std::function<void(const trazalia::DestinoTexto&)> porTrozos = {};

    void volcar(const trazalia::DestinoTexto& destino) const {
        if (porTrozos)
            porTrozos(destino);
        else
            destino(contenido);
    }
};

// The output the order asks for, from a prepared document, or nothing when the document
// cannot give it (the report says why). The outputs and their checks are the window's; their
// names, when -o gives none, are:
// - gml: the input's name with ".Gml"; with --individual, the parcel's reference or
//   identifier with ".Gml" beside the input, as the save dialog proposes it;
// - edificio: the input's name followed by "_edificio.Gml";
// - dxf: the window's names, "finca_N.Dxf" for every parcel and "finca_ 3.Dxf" for parcel 3;
// - puntos: the input's name followed by "_3.Txt" for parcel 3;
// - rga: the input's name with ".Rga";
// - leer and superficie: the input's name with ".json" (or ".txt" for superficie without
//   --json); they go to standard output unless -o is given.
std::optional<Producto> producir(Documento& documento, const Contexto& contexto,
                                 const std::filesystem::path& entrada, Informe& informe);

std::optional<Producto> producirGml(Documento& documento, const Contexto& contexto,
                                    const std::filesystem::path& entrada, Informe& informe);
std::optional<Producto> producirEdificio(Documento& documento, const Contexto& contexto,
                                         const std::filesystem::path& entrada, Informe& informe);
std::optional<Producto> producirDxf(Documento& documento, const Contexto& contexto,
                                    const std::filesystem::path& entrada, Informe& informe);
std::optional<Producto> producirPuntos(Documento& documento, const Contexto& contexto,
                                       const std::filesystem::path& entrada, Informe& informe);
std::optional<Producto> producirRga(Documento& documento, const Contexto& contexto,
                                    const std::filesystem::path& entrada, Informe& informe);
std::optional<Producto> producirLectura(Documento& documento, const Contexto& contexto,
                                        const std::filesystem::path& entrada, Informe& informe);
std::optional<Producto> producirSuperficies(Documento& documento, const Contexto& contexto,
                                            const std::filesystem::path& entrada, Informe& informe);
// comprobar: every finding of the geometry check, one line each or as JSON; failing with
// GeometriaRechazable when one is an error.
std::optional<Producto> producirComprobacion(Documento& documento, const Contexto& contexto,
                                             const std::filesystem::path& entrada,
                                             Informe& informe);

// Before a GML is made: the check of what it will carry. Errors fail the input with
// GeometriaRechazable, each told; warnings are told as "Aviso: ..." and the export goes on.
// With --sin-comprobar nothing is checked, and the report says so. True when the file may be
// written.
bool comprobarAntesDeEscribir(const Documento& documento, const Contexto& contexto, bool general,
                              Informe& informe);

// The input's path with its extension replaced by, or followed by, that ending.
std::filesystem::path nombreJunto(const std::filesystem::path& entrada, std::string_view final);
