#pragma once

#include <optional>
#include <string_view>

namespace trazalia {

// Every text file of the program is read as a stream of items: commas and line breaks (CR LF,
// LF or CR) separate them, and an item that starts with a double quote runs to the next double
// quote, commas and line breaks included, without its quotes (what stands between the closing
// quote and the separator is dropped). Blanks (space, tab) and line breaks before an item are
// skipped, so empty lines and lines of blanks give no item; two commas in a row give an empty
// one. Items are views into the text, so reading copies nothing, and every character is looked
// at a bounded number of times whatever the text holds.
//
// Point files written with a decimal comma separate their items with ';' instead: the
// separator may be given.
class FlujoElementos {
public:
    explicit FlujoElementos(std::string_view texto, char separador = ',')
        : texto_(texto)
        , separador_(separador) {}

    // The next item, or nothing at the end of the text.
    std::optional<std::string_view> siguiente();

    // True when no item is left: only blanks and line breaks remain.
    bool terminado() const;

    // Where the last item returned starts in the text (at its opening quote, if quoted), and
    // whether no item of its line came before it.
    std::size_t inicioUltimo() const { return inicioUltimo_; }
    bool primeroDeLinea() const { return primeroDeLinea_; }

    // Goes on from the line after the one that holds the position given (a position already
    // passed or not): the rest of that line gives no item.
    void saltarLinea(std::size_t desde);

private:
    std::size_t inicioDelSiguiente() const;
    std::string_view leerEntreComillas();
    std::string_view leerHastaSeparador();
    void consumirSeparador();

    std::string_view texto_;
    char separador_;
    std::size_t posicion_ = 0;
    std::size_t inicioUltimo_ = 0;
    bool primeroDeLinea_ = true;
    bool trasSalto_ = true;          // a line break, or the start of the text, since the last item
    std::size_t finUltimoSalto_ = 0; // just past the last line break passed between items
};

} // namespace trazalia
