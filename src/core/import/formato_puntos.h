#pragma once

#include "import/flujo_elementos.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

// Nothing in a point file says how its fields are laid out: the user picks one of ten layouts.
// Blank-separated layouts take one item per point and split it into tokens at blanks (spaces
// and tabs); comma-separated layouts take a fixed number of items per point, whatever the lines
// look like.
enum class Separacion { Blancos, Comas };

struct FormatoPuntos {
    std::string_view nombre; // as the layout list shows it
    Separacion separacion;
    int campos;      // tokens or items read per point; later tokens of the item are ignored
    int campoNumero; // 1-based field holding the label; 0: the label is the point's index
    int campoX;
    int campoY;

    // The label of a point numbered by its index: " 7" in blank layouts, "7" in comma layouts.
    std::string etiquetaDeIndice(int indice) const;
};

// The ten layouts in the order of the layout list.
std::span<const FormatoPuntos> formatosPuntos();

// Their names, as the layout list shows them.
std::vector<std::string_view> nombresFormatosPuntos();

// The layout of that name, or nullptr when the name is none of the ten.
const FormatoPuntos* buscarFormatoPuntos(std::string_view nombre);

// Reads a point file one point at a time as its layout says. A field the file does not
// provide (a short line, a point cut by the end of the file) is empty. A file written with a
// decimal comma separates its items with ';', so its commas stay inside the fields.
class LectorCampos {
public:
    static constexpr int MAX_CAMPOS = 5;
    using Campos = std::array<std::string_view, MAX_CAMPOS>;

    LectorCampos(std::string_view texto, const FormatoPuntos& formato, bool comaDecimal)
        : flujo_(texto, comaDecimal ? ';' : ',')
        , formato_(formato) {}

    bool terminado() const { return flujo_.terminado(); }

    // The fields of the next point, field 1 first; only meaningful while not terminado().
    const Campos& siguientePunto();

    // Of the last point read: where it starts in the text; whether it stands alone and whole on
    // its line (it starts the line, none of its items starts another, and the end of the file
    // did not cut it short); whether a tab separates its tokens.
    std::size_t inicioPunto() const { return inicio_; }
    bool enSuLinea() const { return enSuLinea_; }
    bool tabulado() const { return tabulado_; }

    // Goes on from the line after the one the last point starts on.
    void saltarLinea() { flujo_.saltarLinea(inicio_); }

private:
    void partirEnTokens(std::string_view elemento);
    void tomarElementos();

    FlujoElementos flujo_;
    const FormatoPuntos& formato_;
    Campos campos_{};
    std::size_t inicio_ = 0;
    bool enSuLinea_ = true;
    bool tabulado_ = false;
};

} // namespace trazalia
