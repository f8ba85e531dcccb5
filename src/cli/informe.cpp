/*
 * Keeps each message in order and echoes it at once to standard error. Only the first failure sets
 * the exit code; later failures are still told.
 */
#include "informe.h"

#include <iostream>

void Informe::decir(const std::string& mensaje) {
    mensajes_.push_back(mensaje);
    std::cerr << entrada_ << ": " << mensaje << '\n';
}

void Informe::avisar(const std::string& mensaje) {
    decir("Aviso: " + mensaje);
}

void Informe::fallar(CodigoSalida codigo, const std::string& mensaje) {
    decir(mensaje);
    if (!fallido())
        codigo_ = codigo;
}
