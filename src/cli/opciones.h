#pragma once

#include "gml/gml_parcela.h"
#include "gml/marca_tiempo.h"

#include <optional>
#include <string>
#include <vector>

// What the command line asks for, checked and converted, before any file is touched.

enum class Orden { Gml, Edificio, Superficie, Dxf, Puntos, Rga, Leer, Comprobar };

// One --referencia or --identificativo, for the next parcel in order.
struct NombreParcela {
    bool referencia = true;
    std::string texto;
};

// The building window's boxes the command line filled, as the window shows them; an option
// not given leaves the stored value.
struct OpcionesEdificio {
    std::optional<std::string> condicion;
    std::optional<std::string> fechaComienzo;
    std::optional<std::string> fechaFinal;
    std::optional<std::string> uso;
    std::optional<std::string> inmuebles;
    std::optional<std::string> viviendas;
    std::optional<std::string> plantas;
    std::optional<std::string> superficie;
    std::optional<std::string> precision;
    std::optional<bool> piscina;

    bool algunaDada() const;
};

struct Opciones {
    Orden orden = Orden::Gml;
    std::vector<std::string> entradas;
    std::optional<std::string> salida; // -o: a file for one input, else a folder

    std::optional<std::string> tipo;  // "TXT", "DXF", "GML" or "RGA"; else from each extension
    std::string formato = "N X Y .."; // the layout list's entry, as the window starts with; or
                                      // "auto", the layout that reads the file
    bool comaDecimal = false;         // point files written with a decimal comma and ';'
    std::optional<std::string> formatoSalida;
    std::optional<std::string> islas;
    std::string capa = "Parcela";   // the drawing's layer of parcels
    std::string capaIslas = "Isla"; // and of islands
    std::optional<int> parcela;     // --parcela N, or the N of --individual
    bool individual = false;
    bool general = false; // asked for by name; it is also what gml writes without --individual
    std::optional<std::string> sistema;
    std::optional<int> decimales;
    bool redondeoEntero = true;
    std::vector<NombreParcela> nombres;
    std::optional<std::string> ficheroReferencias;
    std::optional<std::string> ficheroIdentificativos;
    std::optional<double> superficieDeclarada;
    std::optional<trazalia::MarcaTiempo> fecha;
    trazalia::SobreGml sobre = trazalia::SobreGml::Entrega;
    bool json = false;
    bool sinComprobar = false; // gml and edificio write even when the geometry check finds errors
    bool todas = false;
    std::optional<double> altura;
    std::optional<std::string> peticionario;
    OpcionesEdificio edificio;

    // The files the call reads besides its inputs: no output may replace them.
    std::vector<std::string> ficherosLeidos() const;
};
