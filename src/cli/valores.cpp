/*
 * Reads command-line values strictly: integers, decimals with either separator, fixed-layout
 * timestamps, yes or no, and ASCII capitals, plus the local time now. Each parser returns nothing
 * instead of a partial value when any character is left over or a range is broken.
 */
#include "valores.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

namespace {

std::optional<int> enteroEntero(std::string_view texto) {
    int valor = 0;
    // from_chars accepts a leading '-' but not '+' or spaces. An empty text fails, and so does a
    // number that does not fit in an int.
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc{} || fin != texto.data() + texto.size())
        return std::nullopt;
    return valor;
}

std::optional<int> campoFecha(std::string_view texto, std::size_t desde, std::size_t cifras,
                              int minimo, int maximo) {
    const std::string_view campo = texto.substr(desde, cifras);
    // Requiring digits only rejects the sign that from_chars would otherwise take.
    if (!std::ranges::all_of(campo, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto valor = enteroEntero(campo);
    if (!valor || *valor < minimo || *valor > maximo)
        return std::nullopt;
    return valor;
}

int diasDelMes(int anio, int mes) {
    constexpr int DIAS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // This is the Gregorian rule, so 1900 is not a leap year and 2000 is.
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    // mes must already be 1 to 12, because it indexes DIAS directly.
    return mes == 2 && bisiesto ? 29 : DIAS[mes - 1];
}

} // namespace

std::optional<int> enteroPositivo(std::string_view texto) {
    const auto valor = enteroEntero(texto);
    // "0" and "-3" are refused; "12" gives 12.
    if (!valor || *valor < 1)
        return std::nullopt;
    return valor;
}

std::optional<double> numeroDecimal(std::string_view texto) {
    std::string punto(texto);
    // A comma is taken as the separator only when there is no dot. "1,5" becomes 1.5, while
    // "1.234,5" keeps its comma and fails as text left over.
    if (punto.find('.') == std::string::npos)
        std::ranges::replace(punto, ',', '.');
    double valor = 0;
    const auto [fin, error] =
        std::from_chars(punto.data(), punto.data() + punto.size(), valor, std::chars_format::fixed);
    // isfinite refuses infinities and NaN even when the whole text was read.
    if (punto.empty() || error != std::errc{} || fin != punto.data() + punto.size() ||
        !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<trazalia::MarcaTiempo> marcaTiempo(std::string_view texto) {
    // Every separator has to sit at its place in "YYYY-MM-DDThh:mm:ss" before any field is read.
    if (texto.size() != 19 || texto[4] != '-' || texto[7] != '-' || texto[10] != 'T' ||
        texto[13] != ':' || texto[16] != ':')
        return std::nullopt;
    const auto anio = campoFecha(texto, 0, 4, 1, 9999);
    const auto mes = campoFecha(texto, 5, 2, 1, 12);
    const auto hora = campoFecha(texto, 11, 2, 0, 23);
    const auto minuto = campoFecha(texto, 14, 2, 0, 59);
    const auto segundo = campoFecha(texto, 17, 2, 0, 59);
    if (!anio || !mes || !hora || !minuto || !segundo)
        return std::nullopt;
    // The day is checked last because its upper bound needs the year and month: "2023-02-29" fails
    // and "2024-02-29" passes.
    const auto dia = campoFecha(texto, 8, 2, 1, diasDelMes(*anio, *mes));
    if (!dia)
        return std::nullopt;
    return trazalia::MarcaTiempo{*anio, *mes, *dia, *hora, *minuto, *segundo};
}

std::optional<bool> siNo(std::string_view texto) {
    std::string minusculas(texto);
    // Only ASCII letters are lowered, so "SÍ" becomes "sÍ". That is why "sÍ" is compared as well
    // as "sí".
    std::ranges::transform(minusculas, minusculas.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (minusculas == "si" || minusculas == "sí" || minusculas == "sÍ")
        return true;
    if (minusculas == "no")
        return false;
    return std::nullopt;
}

trazalia::MarcaTiempo marcaAhora() {
    const std::time_t ahora = std::time(nullptr);
    // localtime's result is copied at once into a local struct.
    const std::tm local = *std::localtime(&ahora);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string mayusculas(std::string_view texto) {
    std::string resultado(texto);
    // Bytes outside 'a' to 'z', UTF-8 letters included, are left unchanged.
    std::ranges::transform(resultado, resultado.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return resultado;
}
