#pragma once

#include "model/formato_miles.h"

#include <QLocale>
#include <QString>

// How the grid shows a coordinate: its value rounded once, as the program rounds everything it
// writes (halves to even), with exactly 2 or 3 decimals and the locale's separators. The
// integer part is always grouped in thousands, even where the locale would leave a four-digit
// number alone, and a value below 1 shows no 0 before the decimal separator, as the old
// "###,###.00" pattern did.
class FormatoCoordenadas {
public:
    // Any decimals other than 3 mean 2: the window shows 2 until the user chooses.
    explicit FormatoCoordenadas(int decimales, const QLocale& idioma = QLocale());

    QString operator()(double valor) const;

private:
    int decimales_;
    trazalia::SeparadoresNumero separadores_;
};
