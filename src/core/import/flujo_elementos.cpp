/*
 * Splits a text into items using one cursor, posicion_, and a few flags. siguiente skips blanks
 * and line breaks, recording any break it passes so that primeroDeLinea can tell whether an item
 * opens its line. It then reads a quoted or plain item and consumes the separator after it.
 * saltarLinea moves the cursor past the end of a line, so a reader can drop the rest of a line.
 */
#include "import/flujo_elementos.h"

#include <algorithm>

namespace trazalia {

namespace {

bool esFinDeLinea(char c) {
    return c == '\r' || c == '\n';
}

bool esBlanco(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::size_t FlujoElementos::inicioDelSiguiente() const {
    std::size_t p = posicion_;
    while (p < texto_.size() && (esBlanco(texto_[p]) || esFinDeLinea(texto_[p])))
        ++p;
    return p;
}

bool FlujoElementos::terminado() const {
    return inicioDelSiguiente() >= texto_.size();
}

std::optional<std::string_view> FlujoElementos::siguiente() {
    const std::size_t inicio = inicioDelSiguiente();
    // Walks the skipped span only to note line breaks; each skipped character is looked at once
    // here.
    for (; posicion_ < inicio; ++posicion_) {
        if (esFinDeLinea(texto_[posicion_])) {
            trasSalto_ = true;
            finUltimoSalto_ = posicion_ + 1;
        }
    }
    if (posicion_ >= texto_.size())
        return std::nullopt;
    inicioUltimo_ = posicion_;
    primeroDeLinea_ = trasSalto_;
    trasSalto_ = false;
    const std::string_view elemento =
        texto_[posicion_] == '"' ? leerEntreComillas() : leerHastaSeparador();
    consumirSeparador();
    return elemento;
}

// With no line break passed since `desde`, its line runs on from here: what lies between was
// looked at already.
void FlujoElementos::saltarLinea(std::size_t desde) {
    // If finUltimoSalto_ <= desde, no break was passed after desde, so the scan can resume at
    // posicion_. Otherwise the scan starts again from desde to find its line's end. For example,
    // with desde 10 and a break at 14 already passed (finUltimoSalto_ 15), the scan from 10 stops
    // at 14.
    std::size_t p = finUltimoSalto_ <= desde ? std::max(desde, posicion_) : desde;
    while (p < texto_.size() && !esFinDeLinea(texto_[p]))
        ++p;
    posicion_ = p;
    consumirSeparador();
    trasSalto_ = true;
}

std::string_view FlujoElementos::leerEntreComillas() {
    const std::size_t inicio = posicion_ + 1;
    std::size_t fin = texto_.find('"', inicio);
    // Without a closing quote, the item runs to the end of the text.
    if (fin == std::string_view::npos)
        fin = texto_.size();
    posicion_ = fin;
    // Moves past whatever follows the closing quote, up to the separator, so that part is dropped.
    leerHastaSeparador();
    return texto_.substr(inicio, fin - inicio);
}

std::string_view FlujoElementos::leerHastaSeparador() {
    const std::size_t inicio = posicion_;
    while (posicion_ < texto_.size() && texto_[posicion_] != separador_ &&
           !esFinDeLinea(texto_[posicion_]))
        ++posicion_;
    return texto_.substr(inicio, posicion_ - inicio);
}

void FlujoElementos::consumirSeparador() {
    if (posicion_ >= texto_.size())
        return;
    trasSalto_ = esFinDeLinea(texto_[posicion_]);
    // CR LF is one break: the LF is stepped over along with the CR.
    if (texto_[posicion_] == '\r' && posicion_ + 1 < texto_.size() && texto_[posicion_ + 1] == '\n')
        ++posicion_;
    ++posicion_;
    if (trasSalto_)
        finUltimoSalto_ = posicion_;
}

} // namespace trazalia
