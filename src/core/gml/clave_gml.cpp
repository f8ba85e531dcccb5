/*
 * Decides the text and namespace word that name a parcel in a GML file, and checks before writing
 * that every key is non-empty and made only of admitted characters. In the general file it also
 * checks that no key repeats within its namespace. Keys are walked one UTF-8 character at a time;
 * each character must survive a round trip through Windows-1252 and then pass esCaracterClaveGml.
 */
#include "gml/clave_gml.h"

#include "model/texto_ansi.h"
#include "model/texto_utf8.h"

#include <map>
#include <utility>

namespace trazalia {

namespace {

bool esAsciiDeNombre(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           c == U'-' || c == U'.' || c == U'_';
}

bool esLetraLatina1(char32_t c) {
    return c >= U'\u00C0' && c <= U'\u00FF' && c != U'\u00D7' && c != U'\u00F7';
}

bool esLetraAnsiExtra(char32_t c) {
    return c == U'\u0152' || c == U'\u0153' || c == U'\u0160' || c == U'\u0161' || c == U'\u0178' ||
           c == U'\u017D' || c == U'\u017E' || c == U'\u0192';
}

// A character is taken whole, lead byte and continuation bytes, so the message can show it.
bool caracterAdmitido(std::string_view caracter) {
    // A character counts only if it becomes exactly one Windows-1252 byte and that byte turns back
    // into the same UTF-8 text. Lossy or multi-byte results fall out here.
    const std::string ansi = utf8AAnsi(caracter);
    if (ansi.size() != 1 || ansiAUtf8(ansi) != caracter) {
        return false; // beyond Windows-1252, or not well-formed
    }
    return esCaracterClaveGml(caracterAnsi(static_cast<unsigned char>(ansi[0])));
}

std::optional<std::string_view> primerCaracterNoAdmitido(std::string_view clave) {
    for (std::size_t inicio = 0; inicio < clave.size();) {
        std::size_t fin = inicio + 1;
        // Continuation bytes are gathered until the next lead byte, so "é" (two bytes in UTF-8) is
        // checked and reported as one character.
        while (fin < clave.size() && !empiezaCaracter(clave[fin])) {
            ++fin;
        }
        const std::string_view caracter = clave.substr(inicio, fin - inicio);
        if (!caracterAdmitido(caracter)) {
            return caracter;
        }
        inicio = fin;
    }
    return std::nullopt;
}

std::string nombreParcela(int numero) {
    return "La parcela " + std::to_string(numero);
}

std::optional<std::string> comprobarClave(const Parcela& parcela, int numero) {
    const std::string& clave = claveGml(parcela);
    // An empty key is reported before any character check, with wording that follows whichever
    // text names the parcel.
    if (clave.empty()) {
        return nombreParcela(numero) + (parcela.esRefCatastral
                                            ? " no tiene referencia catastral con la que "
                                              "nombrarla en el GML"
                                            : " no tiene identificativo con el que nombrarla "
                                              "en el GML");
    }
    if (const auto caracter = primerCaracterNoAdmitido(clave)) {
        return nombreParcela(numero) + " tiene en su nombre un carácter que el GML no admite: \"" +
               std::string(*caracter) + "\"";
    }
    return std::nullopt;
}

} // namespace

const std::string& claveGml(const Parcela& parcela) {
    return parcela.esRefCatastral ? parcela.refCatastral : parcela.identificativo;
}

std::string_view espacioGml(const Parcela& parcela) {
    return parcela.esRefCatastral ? "SDGC" : "LOCAL";
}

bool esCaracterClaveGml(char32_t caracter) {
    return esAsciiDeNombre(caracter) || caracter == U'\u00B7' || esLetraLatina1(caracter) ||
           esLetraAnsiExtra(caracter);
}

std::optional<std::string> comprobarClavesGml(const ConjuntoParcelas& conjunto, bool general) {
    if (!general) {
        return comprobarClave(conjunto.actual(), conjunto.parcelaActual());
    }
    // Keyed by namespace flag and key together: a cadastral reference and a local identifier with
    // the same text do not clash, since their ids carry different namespace words.
    std::map<std::pair<bool, std::string>, int> vistas; // key and namespace -> first parcel
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        const Parcela& parcela = conjunto.parcela(i);
        if (auto mensaje = comprobarClave(parcela, i)) {
            return mensaje;
        }
        const auto [vista, nueva] =
            vistas.try_emplace({parcela.esRefCatastral, claveGml(parcela)}, i);
        // Example: parcels 2 and 5 both with local identifier A1 give "Las parcelas 2 y 5 ...".
        // Checking stops at the first repeat.
        if (!nueva) {
            return "Las parcelas " + std::to_string(vista->second) + " y " + std::to_string(i) +
                   " tienen el mismo nombre, " + claveGml(parcela) +
                   ", y el GML no admite dos parcelas con el mismo nombre";
        }
    }
    return std::nullopt;
}

} // namespace trazalia
