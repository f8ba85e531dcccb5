#pragma once

#include "model/coordenada.h"
#include "model/parcela.h"

#include <span>
#include <string>
#include <vector>

namespace trazalia {

// The text with its first letter in upper case, for messages that start with a ring's name.
std::string conMayuscula(std::string texto);

// "del contorno", "de la isla 2": the ring's name after "de".
std::string deNombre(const std::string& nombre);

// An area for a message, with 2 decimals and a decimal comma: "12,35".
std::string textoArea(double area);

// A ring as the GML will carry it: its points rounded to the file's decimals, beside the values
// as read and the labels the grid shows.
struct AnilloComprobado {
    std::string nombre; // "el contorno", "la isla 2", "el recinto 1"
    std::vector<Coordenada> redondeados;
    std::vector<Coordenada> leidos;
    std::vector<std::string> etiquetas; // trimmed

    AnilloComprobado(std::string nombre, std::span<const Punto> puntos, int decimales);

    std::size_t size() const { return redondeados.size(); }
    // The label of point i, counting round the ring.
    const std::string& etiqueta(std::size_t i) const { return etiquetas[i % etiquetas.size()]; }
};

} // namespace trazalia
