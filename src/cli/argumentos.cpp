/*
 * Turns the command-line words into a `Peticion`: help, version, an error with its message, or a
 * conversion carrying `Opciones`. `Lector` walks the words once. The first word that is not an
 * option is the order, options must come after it, and later plain words are inputs; after "--"
 * every word is an input. Each option is looked up in the definitions, checked against the order
 * and against repetition, and given its value. Once all words are read, `comprobarConjunto` checks
 * how the options fit together.
 */
#include "argumentos.h"

#include "definiciones_opciones.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

constexpr std::array<std::pair<std::string_view, Orden>, 8> ORDENES{{
    {"gml", Orden::Gml},
    {"edificio", Orden::Edificio},
    {"superficie", Orden::Superficie},
    {"dxf", Orden::Dxf},
    {"puntos", Orden::Puntos},
    {"rga", Orden::Rga},
    {"leer", Orden::Leer},
    {"comprobar", Orden::Comprobar},
}};

std::optional<Orden> ordenDe(std::string_view nombre) {
    const auto encontrada =
        std::ranges::find(ORDENES, nombre, &std::pair<std::string_view, Orden>::first);
    if (encontrada == ORDENES.end())
        return std::nullopt;
    return encontrada->second;
}

// Options are read only after the order, and the order comes from this table, so the search here
// finds it.
std::string_view nombreOrden(Orden orden) {
    return std::ranges::find(ORDENES, orden, &std::pair<std::string_view, Orden>::second)->first;
}

Peticion error(std::string texto) {
    return {Peticion::Tipo::Error, {}, std::move(texto)};
}

// What no single option can check: how the options and inputs go together.
std::optional<std::string> comprobarConjunto(const Opciones& o) {
    // The checks run in this order, and only the first failing one is reported.
    if (o.entradas.empty())
        return "Falta el fichero de entrada";
    if (o.orden == Orden::Edificio && o.islas)
        return "Por ahora no se admiten islas en Gml de edificio";
    if (o.islas && o.entradas.size() > 1)
        return "--islas se da con un solo fichero de entrada: sus islas son de una parcela";
    if (o.todas && o.altura)
        return "--altura es del dibujo de una parcela, no del de todas (--todas)";
    return std::nullopt;
}

class Lector {
public:
    explicit Lector(std::span<const std::string_view> argumentos)
        : argumentos_(argumentos) {}

    Peticion leer();

private:
    std::optional<std::string> leerOpcion(std::string_view argumento);

    std::span<const std::string_view> argumentos_;
    std::size_t siguiente_ = 0;
    Opciones opciones_;
    std::set<std::string_view> dadas_;
};

Peticion Lector::leer() {
    bool ordenLeida = false;
    bool soloEntradas = false;
    while (siguiente_ < argumentos_.size()) {
        const std::string_view argumento = argumentos_[siguiente_++];
        // Help and version are recognised anywhere, even after "--", unless an earlier word has
        // already failed.
        if (argumento == "--help" || argumento == "-h")
            return {Peticion::Tipo::Ayuda, {}, {}};
        if (argumento == "--version")
            return {Peticion::Tipo::Version, {}, {}};
        if (!soloEntradas && argumento == "--") {
            soloEntradas = true;
        } else if (!soloEntradas && argumento.size() > 1 && argumento.front() == '-') {
            if (!ordenLeida)
                return error("Falta la orden antes de las opciones");
            if (auto problema = leerOpcion(argumento))
                return error(std::move(*problema));
        } else if (!ordenLeida) {
            const auto orden = ordenDe(argumento);
            if (!orden)
                return error("Orden desconocida: " + std::string(argumento));
            opciones_.orden = *orden;
            ordenLeida = true;
        } else {
            opciones_.entradas.emplace_back(argumento);
        }
    }
    if (!ordenLeida)
        return error("Falta la orden");
    if (auto problema = comprobarConjunto(opciones_))
        return error(std::move(*problema));
    return {Peticion::Tipo::Convertir, std::move(opciones_), {}};
}

std::optional<std::string> Lector::leerOpcion(std::string_view argumento) {
    const std::size_t igual = argumento.find('=');
    const std::string_view nombre = argumento.substr(0, igual);
    const DefinicionOpcion* definicion = buscarDefinicionOpcion(nombre);
    if (definicion == nullptr)
        return "Opción desconocida: " + std::string(nombre);
    if (!admiteOrden(*definicion, opciones_.orden))
        return "La opción " + std::string(nombre) + " no se usa con la orden " +
               std::string(nombreOrden(opciones_.orden));
    // Repeats are tracked by the definition's own name, not the spelling typed.
    if (!definicion->repetible && !dadas_.insert(definicion->nombre).second)
        return "La opción " + std::string(nombre) + " se ha dado dos veces";
    std::string_view valor;
    // "--x=3" takes "3" after the sign. Without a sign, a valued option consumes the next word,
    // even one starting with '-'. A flag option gets an empty value.
    if (igual != std::string_view::npos) {
        if (!definicion->conValor)
            return "La opción " + std::string(nombre) + " no lleva valor";
        valor = argumento.substr(igual + 1);
    } else if (definicion->conValor) {
        if (siguiente_ >= argumentos_.size())
            return "Falta el valor de " + std::string(nombre);
        valor = argumentos_[siguiente_++];
    }
    // The definition stores the value and returns an error text or nothing.
    return definicion->aplicar(opciones_, valor);
}

} // namespace

// Each call builds a fresh `Lector`, so no state carries over between calls.
Peticion leerArgumentos(std::span<const std::string_view> argumentos) {
    return Lector(argumentos).leer();
}
