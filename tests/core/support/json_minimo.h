#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trazalia::prueba {

// The part of JSON the fixtures' expected results use: objects, arrays, strings (UTF-8, with
// the standard escapes), numbers, true, false and null. Enough to drive tests, nothing more.
struct Json {
    enum class Tipo { Nulo, Booleano, Numero, Texto, Lista, Objeto };

    Tipo tipo = Tipo::Nulo;
    bool booleano = false;
    double numero = 0;
    std::string texto;
    std::vector<Json> lista;
    std::vector<std::pair<std::string, Json>> objeto; // in file order

    // The member of that name, or nullptr.
    const Json* buscar(std::string_view clave) const;
    // The member of that name; a missing member is a fault of the test and throws.
    const Json& operator[](std::string_view clave) const;
    const Json& operator[](std::size_t indice) const { return lista.at(indice); }
};

// Throws std::runtime_error, with the offset, on text that is not JSON.
Json leerJson(std::string_view texto);

} // namespace trazalia::prueba
