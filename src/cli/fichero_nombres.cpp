/*
 * Parses a names file into pairs of a parcel number and a name. The file is read through the
 * shared input reader, decoded to text, and then split into lines. Each line is trimmed and split
 * at its first ',' or ';'. Any failure is told to the Informe and ends the read with nothing, so
 * the caller gets either every line or none.
 */
#include "fichero_nombres.h"

#include "valores.h"

#include "import/fichero_entrada.h"
#include "model/texto_utf8.h"

namespace {

// Trims only spaces and tabs from both ends, and an all-blank text gives an empty view; for
// example "  a b\t" gives "a b".
std::string_view sinBlancos(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos)
        return {};
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

// Drops one pair of enclosing double quotes and the blanks inside them, so ` " 12 " ` gives "12".
// A single quote, or quotes that are not at both ends, are kept.
std::string_view campo(std::string_view texto) {
    texto = sinBlancos(texto);
    if (texto.size() >= 2 && texto.front() == '"' && texto.back() == '"')
        texto = sinBlancos(texto.substr(1, texto.size() - 2));
    return texto;
}

} // namespace

std::optional<std::vector<LineaNombre>> leerFicheroNombres(const std::string& ruta,
                                                           Informe& informe) {
    std::vector<trazalia::Aviso> avisos;
    const auto contenido = trazalia::leerFicheroEntrada(ruta, avisos);
    if (!contenido) {
        for (const trazalia::Aviso& aviso : avisos)
            informe.fallar(CodigoSalida::EntradaAusente, ruta + ": " + aviso.texto);
        return std::nullopt;
    }
    const std::string texto = trazalia::textoDeFichero(contenido->bytes());
    // When the reader reports that the content was cut short, the whole file is refused rather
    // than used in part.
    if (const auto cortado = trazalia::avisoSiCortado(&*contenido)) {
        informe.fallar(CodigoSalida::EntradaRechazada, ruta + ": " + cortado->texto);
        return std::nullopt;
    }
    std::vector<LineaNombre> lineas;
    std::string_view resto = texto;
    // The counter goes up for every physical line, blank ones included, so that messages point to
    // the file's own line numbers.
    for (int numero = 1; !resto.empty(); ++numero) {
        const std::size_t fin = resto.find('\n');
        std::string_view linea = resto.substr(0, fin);
        resto = fin == std::string_view::npos ? std::string_view{} : resto.substr(fin + 1);
        // Files with CRLF line ends leave a '\r' before each '\n'. Removing it keeps the '\r' out
        // of the name.
        if (linea.ends_with('\r'))
            linea.remove_suffix(1);
        if (sinBlancos(linea).empty())
            continue;
        const std::size_t separador = linea.find_first_of(",;");
        const std::string_view primero = campo(linea.substr(0, separador));
        const auto parcela = enteroPositivo(primero);
        if (!parcela && numero == 1)
            continue;
        const std::string_view nombre =
            separador == std::string_view::npos ? std::string_view{} : linea.substr(separador + 1);
        // The name may not contain another separator, so a line such as "3;a;b" is refused instead
        // of being cut at its second field.
        if (!parcela || separador == std::string_view::npos ||
            nombre.find_first_of(",;") != std::string_view::npos) {
            informe.fallar(CodigoSalida::EntradaRechazada,
                           ruta + ", línea " + std::to_string(numero) +
                               ": se esperaba el número de parcela y su nombre, separados por "
                               "una coma");
            return std::nullopt;
        }
        lineas.push_back({numero, *parcela, std::string(campo(nombre))});
    }
    return lineas;
}
