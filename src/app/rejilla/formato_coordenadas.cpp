/*
 * Keeps the decimals and the locale's group, decimal and minus signs, and passes each value to the
 * core's thousands formatter.
 */
#include "rejilla/formato_coordenadas.h"

FormatoCoordenadas::FormatoCoordenadas(int decimales, const QLocale& idioma)
    : decimales_(decimales == 3 ? 3 : 2)
    , separadores_{idioma.groupSeparator().toStdString(), idioma.decimalPoint().toStdString(),
                   idioma.negativeSign().toStdString()} {}

QString FormatoCoordenadas::operator()(double valor) const {
    return QString::fromStdString(trazalia::formatoMiles(valor, decimales_, separadores_));
}
