/*
 * Entry point. It parses the arguments into a request, then prints help or the version, reports a
 * usage error with exit code Uso, or runs the conversion and returns its exit code.
 */
#include "argumentos.h"
#include "ayuda.h"
#include "carpetas.h"
#include "conversor.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

int ejecutar(int argc, char* argv[]) {
    // argv[0] is the program path, so the arguments start at argv + 1. argv[0] is still used later
    // to locate the program's folders.
    const std::vector<std::string_view> argumentos(argv + 1, argv + argc);
    const Peticion peticion = leerArgumentos(argumentos);
    switch (peticion.tipo) {
    case Peticion::Tipo::Ayuda:
        std::cout << textoAyuda();
        return 0;
    case Peticion::Tipo::Version:
        std::cout << "trazalia-cli " << TRAZALIA_VERSION << '\n';
        return 0;
    case Peticion::Tipo::Error:
        std::cerr << "trazalia-cli: " << peticion.error
                  << "\nPruebe «trazalia-cli --help» para ver las órdenes y sus opciones.\n";
        return static_cast<int>(CodigoSalida::Uso);
    case Peticion::Tipo::Convertir:
        break;
    }
    const auto carpetas = carpetasPrograma(argv[0]);
    return static_cast<int>(convertir(peticion.opciones, carpetas));
}

} // namespace

// Each input's faults are reported with it; what is caught here is a fault before any input.
int main(int argc, char* argv[]) {
    try {
        return ejecutar(argc, argv);
    } catch (const std::exception& fallo) {
        std::cerr << "trazalia-cli: Error interno del programa: " << fallo.what() << '\n';
        return static_cast<int>(CodigoSalida::ErrorInterno);
    }
}
