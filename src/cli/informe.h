#pragma once

#include "codigos_salida.h"

#include <string>
#include <vector>

// What the user is told about one input: every message as the window would show it, written
// at once on standard error after the input's name, and the kind of the first failure.
class Informe {
public:
    explicit Informe(std::string entrada)
        : entrada_(std::move(entrada)) {}

    // What the input gave, or what happens to it, said as it is ("GML de parcelas creado").
    void decir(const std::string& mensaje);
    // A warning: the input goes on and the exit stays 0. Said as "Aviso: ...".
    void avisar(const std::string& mensaje);
    // Says why the input failed; the first failure gives the input's exit code.
    void fallar(CodigoSalida codigo, const std::string& mensaje);

    bool fallido() const { return codigo_ != CodigoSalida::Bien; }
    CodigoSalida codigo() const { return codigo_; }
    const std::vector<std::string>& mensajes() const { return mensajes_; }

private:
    std::string entrada_;
    std::vector<std::string> mensajes_;
    CodigoSalida codigo_ = CodigoSalida::Bien;
};
