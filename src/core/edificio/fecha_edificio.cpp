/*
 * Converts a stored "yyyy-mm-dd" date to the shown "dd/mm/yyyy" and checks and converts a typed
 * one back. medio and derecha count UTF-8 characters, not bytes, so the loose early checks work on
 * any typed text. The byte-based substr calls in existeDia and comprobarFecha run only after
 * esFormaCompleta has required exactly ten ASCII bytes. A refusal is reported as a FalloFecha, and
 * mensajeFecha turns it into text.
 */
#include "edificio/fecha_edificio.h"

#include "model/numeros.h"
#include "model/texto_utf8.h"

#include <chrono>

namespace trazalia {

namespace {

// Characters inicio (1-based) onwards, at most cantidad of them: positions count characters.
std::string_view medio(std::string_view texto, std::size_t inicio, std::size_t cantidad) {
    // Both ends are turned from character counts into byte offsets. Taking the substring between
    // them never splits a multi-byte character.
    const std::size_t desde = byteDeCaracter(texto, inicio - 1);
    const std::size_t hasta = byteDeCaracter(texto, inicio - 1 + cantidad);
    return texto.substr(desde, hasta - desde);
}

std::string_view derecha(std::string_view texto, std::size_t cantidad) {
    const std::size_t total = cuentaCaracteres(texto);
    // A text shorter than four characters is taken whole as the year.
    return total <= cantidad ? texto : medio(texto, total - cantidad + 1, cantidad);
}

bool fueraDe(std::string_view grupo, double minimo, double maximo) {
    const double valor = valorNumerico(grupo);
    return valor < minimo || valor > maximo;
}

bool esCifra(char c) {
    return c >= '0' && c <= '9';
}

// Exactly "dd/mm/yyyy" with digits in every group.
bool esFormaCompleta(std::string_view texto) {
    constexpr std::string_view MOLDE = "00/00/0000";
    if (texto.size() != MOLDE.size())
        return false;
    for (std::size_t i = 0; i < MOLDE.size(); ++i) {
        if (MOLDE[i] == '/' ? texto[i] != '/' : !esCifra(texto[i]))
            return false;
    }
    return true;
}

bool existeDia(std::string_view texto) {
    using namespace std::chrono;
    const auto numero = [texto](std::size_t desde, std::size_t cantidad) {
        return static_cast<int>(valorNumerico(texto.substr(desde, cantidad)));
    };
    const year_month_day fecha{year{numero(6, 4)}, month{static_cast<unsigned>(numero(3, 2))},
                               day{static_cast<unsigned>(numero(0, 2))}};
    return fecha.ok();
}

FalloFecha falloDe(std::string_view texto) {
    // The slashes must sit at characters 3 and 6 before any group is read. The ranges are then
    // checked day, month, year, so the first failing group names the fault.
    if (medio(texto, 3, 1) != "/" || medio(texto, 6, 1) != "/")
        return FalloFecha::Formato;
    if (fueraDe(medio(texto, 1, 2), 1, 31))
        return FalloFecha::Dia;
    if (fueraDe(medio(texto, 4, 2), 1, 12))
        return FalloFecha::Mes;
    if (fueraDe(derecha(texto, 4), 1800, 2100))
        return FalloFecha::Anio;
    // Texts like "1/1/2000x" can pass the range checks yet fail here, because each group must be
    // exactly its digits.
    if (!esFormaCompleta(texto))
        return FalloFecha::Formato;
    // The calendar check catches a day the month lacks, such as 31 in month 4 or 29 in February of
    // a non-leap year.
    if (!existeDia(texto))
        return FalloFecha::Dia;
    return FalloFecha::Ninguno;
}

} // namespace

std::string fechaMostrada(std::string_view guardada) {
    std::string mostrada(medio(guardada, 9, 2));
    mostrada += '/';
    mostrada += medio(guardada, 6, 2);
    mostrada += '/';
    mostrada += medio(guardada, 1, 4);
    return mostrada;
}

FechaComprobada comprobarFecha(std::string_view tecleada) {
    const FalloFecha fallo = falloDe(tecleada);
    if (fallo != FalloFecha::Ninguno)
        return {fallo, {}};
    // The groups are taken in reverse order, joined by '-'.
    std::string guardada(tecleada.substr(6, 4));
    guardada += '-';
    guardada += tecleada.substr(3, 2);
    guardada += '-';
    guardada += tecleada.substr(0, 2);
    return {FalloFecha::Ninguno, guardada};
}

std::string_view mensajeFecha(FalloFecha fallo) {
    switch (fallo) {
    case FalloFecha::Ninguno:
        return {};
    case FalloFecha::Formato:
        return "Formato de fecha incorrecto. Insértelo con el siguiente formato: dd/mm/aaaa";
    case FalloFecha::Dia:
        return "Formato de fecha incorrecto. Día del mes incorrecto. Insértelo con el siguiente "
               "formato: dd/mm/aaaa";
    case FalloFecha::Mes:
        return "Formato de fecha incorrecto. Numeración de mes incorrecto. Insértelo con el "
               "siguiente formato: dd/mm/aaaa";
    case FalloFecha::Anio: // worded as users know it, stray 'b' included
        return "Formato de fecha incorrecto. Numeraciónb de año incorrecto. Insértelo con el "
               "siguiente formato: dd/mm/aaaa";
    }
    // This covers a value outside the listed enumerators.
    return {};
}

} // namespace trazalia
