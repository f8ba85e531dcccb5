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

    void decir(const std::string& mensaje);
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
