/*
 * Builds the point file of one parcel in one of two layouts and writes it. ficheroPuntos picks the
 * layout and checks every user label of the outer ring and the recintos against that layout and
 * against Windows-1252. Only when no label is refused does it gather the outer ring, the recintos
 * and the islands into one list and render it. escribirFicheroPuntos then reports the refusal,
 * writes nothing for an empty text, or writes the converted text atomically and reports success or
 * the cause of failure.
 */
#include "salidas/puntos/fichero_puntos.h"

#include "io/fallo_escritura.h"
#include "io/fichero_atomico.h"
#include "model/numeros.h"
#include "model/texto_ansi.h"
#include "model/texto_columnas.h"
#include "model/texto_coordenada.h"

#include <cmath>
#include <span>
#include <vector>

namespace trazalia {

namespace {

constexpr std::string_view BLANCOS = " \t";

std::string_view sinBlancosExtremos(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(BLANCOS);
    if (inicio == std::string_view::npos)
        return {};
    // For "  12 " the first non-blank is at 2 and the last at 3, so substr(2, 2) gives "12"; an
    // all-blank text gives an empty view.
    return texto.substr(inicio, texto.find_last_not_of(BLANCOS) - inicio + 1);
}

// The reader takes a blank-separated line as one item, ended by a comma or a line break (or by
// a closing double quote when it starts with one), and splits it at blanks; blanks around a
// field are lost, but nothing else may be.
bool cabeEntreBlancos(std::string_view texto) {
    const std::string_view campo = sinBlancosExtremos(texto);
    return !campo.empty() && campo.front() != '"' &&
           campo.find_first_of(" ,\r\n") == std::string_view::npos;
}

// Inside double quotes only a double quote ends the field.
bool cabeEntreComillas(std::string_view texto) {
    return texto.find('"') == std::string_view::npos;
}

bool cabe(std::string_view texto, bool comas) {
    return comas ? cabeEntreComillas(texto) : cabeEntreBlancos(texto);
}

// Island ranges are whole numbers held as floats; one that names no stretch of the island
// points has nothing to write.
std::span<const Punto> puntosIsla(const Parcela& parcela, const Isla& isla) {
    // nearbyint brings a float that drifted off a whole number, such as 2.9999, back to 3 before
    // the range check.
    const double inicio = std::nearbyint(isla.inicio);
    const double fin = std::nearbyint(isla.fin);
    // The negated comparisons also reject NaN. Ranges are 1-based and inclusive: inicio 3 and fin
    // 5 over 6 island points give the points at indices 2, 3 and 4.
    if (!(inicio >= 1) || !(fin >= inicio) || fin > static_cast<double>(parcela.puntosIslas.size()))
        return {};
    const auto desde = static_cast<std::size_t>(inicio) - 1;
    return std::span<const Punto>(parcela.puntosIslas)
        .subspan(desde, static_cast<std::size_t>(fin) - desde);
}

std::vector<Punto> puntosDelFichero(const Parcela& parcela) {
    std::vector<Punto> puntos = parcela.puntos;
    if (parcela.tieneRecintos == VERDADERO)
        for (const Recinto& recinto : parcela.recintos)
            puntos.insert(puntos.end(), recinto.puntos.begin(), recinto.puntos.end());
    // With 10 outer points, island point "3" is written as "13", even when recinto points sit
    // between them in the file.
    const auto contorno = static_cast<double>(parcela.puntos.size());
    for (const Isla& isla : parcela.islas)
        for (const Punto& punto : puntosIsla(parcela, isla))
            puntos.push_back(
                {textoNumero(valorNumerico(punto.numero) + contorno), punto.x, punto.y});
    return puntos;
}

// A point file is Windows-1252: a character it cannot hold would become "?" in silence.
std::string mensajeNoAnsi(const std::string& punto, const std::string& numero,
                          const CaracterNoAnsi& fuera) {
    return "No se puede guardar el número del punto " + punto + " (\"" + numero +
           "\"): su carácter «" + fuera.caracter + "» (el " + std::to_string(fuera.orden) +
           ".º) no existe en Windows-1252, la codificación de los ficheros de puntos. Cámbielo y "
           "vuelva a guardar";
}

std::string mensajeRechazo(bool comas, const std::string& punto, const std::string& numero) {
    const std::string formato(comas ? FORMATO_PUNTOS_COMAS : FORMATO_PUNTOS_BLANCOS);
    const std::string otro(comas ? FORMATO_PUNTOS_BLANCOS : FORMATO_PUNTOS_COMAS);
    const std::string falta =
        comas ? "lleva comillas"
              : "está vacío o lleva blancos, comas, saltos de línea o comillas al principio";
    return "No se puede guardar en el formato " + formato + " el número del punto " + punto +
           " (\"" + numero + "\"): " + falta + ". Elija el formato " + otro +
           " en Separadores o corrija el número";
}

// Island labels are numbers made for the file and always fit; the labels of the outer ring and
// the recintos are the user's.
std::string rechazoNumeros(const Parcela& parcela, bool comas) {
    const auto buscar = [comas](const std::vector<Punto>& anillo, const std::string& donde) {
        for (std::size_t i = 0; i < anillo.size(); ++i) {
            // A point is named by its 1-based place in its ring, so the third point of the second
            // recinto reads "3 del recinto 2".
            const std::string punto = std::to_string(i + 1) + donde;
            // The encoding check comes first, so a label that fails both checks is reported for
            // its character.
            if (const auto fuera = primerCaracterNoAnsi(anillo[i].numero))
                return mensajeNoAnsi(punto, anillo[i].numero, *fuera);
            if (!cabe(anillo[i].numero, comas))
                return mensajeRechazo(comas, punto, anillo[i].numero);
        }
        return std::string();
    };
    std::string rechazo = buscar(parcela.puntos, "");
    if (parcela.tieneRecintos == VERDADERO)
        for (std::size_t r = 0; r < parcela.recintos.size() && rechazo.empty(); ++r)
            rechazo = buscar(parcela.recintos[r].puntos, " del recinto " + std::to_string(r + 1));
    return rechazo;
}

std::string textoEntreBlancos(const std::vector<Punto>& puntos) {
    TextoColumnas columnas;
    for (const Punto& punto : puntos)
        columnas.tab(6 - anchoTexto(punto.numero))
            .texto(punto.numero)
            .zona()
            .texto(textoCoordenada(punto.x))
            .zona()
            .texto(textoCoordenada(punto.y))
            .finLinea();
    return columnas.contenido();
}

std::string textoEntreComillas(const std::vector<Punto>& puntos) {
    std::string texto;
    for (const Punto& punto : puntos)
        texto += '"' + punto.numero + "\",\"" + textoCoordenada(punto.x) + "\",\"" +
                 textoCoordenada(punto.y) + "\"\r\n";
    return texto;
}

} // namespace

std::string_view formatoEscrituraPuntos(std::string_view mostrado) {
    // Only an exact "N,X,Y" picks commas; any other shown name, an empty one included, writes the
    // blank-separated layout.
    return mostrado == FORMATO_PUNTOS_COMAS ? FORMATO_PUNTOS_COMAS : FORMATO_PUNTOS_BLANCOS;
}

FicheroPuntos ficheroPuntos(const Parcela& parcela, std::string_view mostrado) {
    FicheroPuntos fichero{formatoEscrituraPuntos(mostrado), {}, {}};
    // With no outer points nothing is checked or built: texto and rechazo stay empty, which
    // escribirFicheroPuntos takes as nothing to write.
    if (parcela.puntos.empty())
        return fichero;
    const bool comas = fichero.formato == FORMATO_PUNTOS_COMAS;
    fichero.rechazo = rechazoNumeros(parcela, comas);
    if (fichero.rechazo.empty()) {
        const std::vector<Punto> puntos = puntosDelFichero(parcela);
        fichero.texto = comas ? textoEntreComillas(puntos) : textoEntreBlancos(puntos);
    }
    return fichero;
}

Resultado escribirFicheroPuntos(const std::filesystem::path& ruta, const FicheroPuntos& fichero) {
    // Checked before the text, because a refused file also has no text and would otherwise pass
    // for a parcel without points.
    if (!fichero.rechazo.empty())
        return {false, {avisoDe(fichero.rechazo)}};
    if (fichero.texto.empty())
        return {};
    // The text stays UTF-8 until here; rechazoNumeros has already made sure that every user label
    // converts.
    if (escribirFicheroAtomico(ruta, utf8AAnsi(fichero.texto)))
        return {true,
                {avisoDe(fichero.formato == FORMATO_PUNTOS_COMAS ? MENSAJE_PUNTOS_COMAS
                                                                 : MENSAJE_PUNTOS_BLANCOS)}};
    std::string mensaje = "Error. " + causaFalloEscritura(ruta);
    std::error_code error;
    // If a regular file is still at the path after the failed atomic write, an earlier file exists
    // and was kept, so the message adds that.
    if (std::filesystem::is_regular_file(ruta, error))
        mensaje += ". El fichero de puntos que ya existía no se ha modificado";
    return {false, {avisoDe(mensaje)}};
}

} // namespace trazalia
