#include "rejilla/formato_coordenadas.h"

#include "model/numeros.h"

#include <array>
#include <charconv>
#include <cmath>

FormatoCoordenadas::FormatoCoordenadas(int decimales, const QLocale& idioma)
    : decimales_(decimales == 3 ? 3 : 2)
    , separadorMiles_(idioma.groupSeparator())
    , separadorDecimal_(idioma.decimalPoint())
    , signoMenos_(idioma.negativeSign()) {}

QString FormatoCoordenadas::operator()(double valor) const {
    const double redondeado = trazalia::redondear(valor, decimales_);
    // The largest double written in fixed notation has 309 integer digits.
    std::array<char, 320> cifras;
    const auto [fin, error] =
        std::to_chars(cifras.data(), cifras.data() + cifras.size(), std::fabs(redondeado),
                      std::chars_format::fixed, decimales_);
    if (error != std::errc())
        return {};
    const std::string_view texto(cifras.data(), static_cast<std::size_t>(fin - cifras.data()));
    const std::size_t punto = texto.find('.');
    const std::string_view entero = texto.substr(0, punto);

    QString resultado;
    resultado.reserve(static_cast<qsizetype>(texto.size() + entero.size() / 3 + 2));
    if (redondeado < 0)
        resultado += signoMenos_;
    if (entero != "0") {
        for (std::size_t i = 0; i < entero.size(); ++i) {
            if (i > 0 && (entero.size() - i) % 3 == 0)
                resultado += separadorMiles_;
            resultado += QLatin1Char(entero[i]);
        }
    }
    resultado += separadorDecimal_;
    const std::string_view fraccion = texto.substr(punto + 1);
    resultado += QLatin1String(fraccion.data(), static_cast<qsizetype>(fraccion.size()));
    return resultado;
}
