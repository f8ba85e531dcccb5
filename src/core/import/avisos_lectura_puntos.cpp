/*
 * Builds the Spanish messages the point reader shows, both the notices after a read that went
 * through and the explanations of why a layout fails. Messages that speak of a line get its number
 * and text from lineaEn. A point outside the range is quoted with its X and Y text exactly as the
 * file wrote them. hallado checks the failures of a TomaPuntos in a fixed order, and
 * halladoSinFormato falls back to it for the layout that got furthest.
 */
#include "import/avisos_lectura_puntos.h"

#include "import/linea_fichero.h"

namespace trazalia {

namespace {

constexpr const char* RANGO_UTM =
    "en coordenadas UTM de España, donde X va de 100 000 a 900 000 e Y de 3 000 000 a 4 900 000";

// Quotes the whole line that holds the byte at posicion, with its number and its text in
// guillemets.
std::string lineaCitada(std::string_view texto, std::size_t posicion) {
    const LineaFichero linea = lineaEn(texto, posicion);
    return "línea " + std::to_string(linea.numero) + ": «" + linea.texto + "»";
}

std::string primeraLinea(std::string_view texto) {
    // Skips leading blanks and empty lines, so the quoted line is the first one with content.
    return lineaEn(texto, texto.find_first_not_of(" \t\r\n")).texto;
}

// "de la línea 4 (X = 4471194.061, Y = 660)"
std::string puntoFueraUtm(std::string_view texto, const TomaPuntos& toma) {
    // primeroFueraUtm is dereferenced without a check, so callers must only come here once some
    // point fell outside the range. textoX and textoY keep the number as written, so "660" is
    // shown as 660.
    const PuntoTomado& punto = toma.puntos[*toma.primeroFueraUtm];
    return "de la línea " + std::to_string(lineaEn(texto, punto.inicio).numero) +
           " (X = " + std::string(punto.textoX) + ", Y = " + std::string(punto.textoY) + ")";
}

} // namespace

std::string avisoCabeceras(int cabeceras) {
    if (cabeceras == 1)
        return "Se ha saltado 1 línea de cabecera al principio del fichero.";
    // Any count other than 1 takes the plural, 0 included.
    return "Se han saltado " + std::to_string(cabeceras) +
           " líneas de cabecera al principio del fichero.";
}

std::string avisoFueraUtm(std::string_view texto, const TomaPuntos& toma) {
    // With one point out of range, that point alone is quoted; with more, the count comes first
    // and the first of them is quoted after it.
    const std::string cuales =
        toma.fueraUtm == 1
            ? "El punto " + puntoFueraUtm(texto, toma) + " no puede estar " + RANGO_UTM
            : std::to_string(toma.fueraUtm) + " puntos no pueden estar " + RANGO_UTM +
                  "; el primero, el " + puntoFueraUtm(texto, toma);
    return cuales + ". Compruebe el fichero y el formato elegido.";
}

std::string avisoFormaElegida(const FormaLectura& forma) {
    return "Se ha leído con el formato " + nombreForma(forma) + ".";
}

std::string hallado(std::string_view texto, const FormaLectura& forma, const TomaPuntos& toma) {
    const std::string nombre = nombreForma(forma);
    // The checks run in a fixed order: a line that is no point comes first, then no point at all,
    // then points outside UTM. Only when none of these holds are misaligned lines reported, and
    // that last branch needs desalineado to be set.
    if (toma.noPunto)
        return "Con el formato " + nombre + " hay una línea que no es un punto (" +
               lineaCitada(texto, *toma.noPunto) + ").";
    if (!toma.lee())
        return "El formato " + nombre + " no encuentra ningún punto en el fichero; su primera " +
               "línea es «" + primeraLinea(texto) + "».";
    if (!toma.utm())
        return "Con el formato " + nombre + " hay puntos que no pueden estar " + RANGO_UTM +
               "; el primero, el " + puntoFueraUtm(texto, toma) + ".";
    return "Con el formato " + nombre + " los puntos no van uno por línea (" +
           lineaCitada(texto, *toma.desalineado) + ").";
}

std::string halladoSinFormato(std::string_view texto, const FormaLectura& masLejos,
                              const TomaPuntos& toma) {
    // Without noPunto, the furthest reading stopped at no line it could quote, so the first line
    // of the file is shown instead.
    if (!toma.noPunto)
        return "Ningún formato de la lista encuentra puntos en el fichero; su primera línea es «" +
               primeraLinea(texto) + "».";
    return "Ningún formato de la lista lee el fichero entero. " + hallado(texto, masLejos, toma);
}

} // namespace trazalia
