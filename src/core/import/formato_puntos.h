#pragma once

#include "import/flujo_elementos.h"

#include <array>
#include <string>
#include <string_view>

namespace trazalia {

// Nothing in a point file says how its fields are laid out: the user picks one of ten layouts.
// Blank-separated layouts take one item per point and split it into tokens at spaces;
// comma-separated layouts take a fixed number of items per point, whatever the lines look like.
enum class Separacion { Blancos, Comas };

struct FormatoPuntos {
    std::string_view nombre; // as the layout list shows it
    Separacion separacion;
    int campos;      // tokens or items read per point; later tokens of the item are ignored
    int campoNumero; // 1-based field holding the label; 0: the label is the point's index
    int campoX;
    int campoY;
    int indiceExcesivo; // the point index that, once reached, means the file has too many

    // The label of a point numbered by its index: " 7" in blank layouts, "7" in comma layouts.
    std::string etiquetaDeIndice(int indice) const;
};

// The layout of that name, or nullptr when the name is none of the ten.
const FormatoPuntos* buscarFormatoPuntos(std::string_view nombre);

// One field of a point as it stands in the file (Windows-1252 bytes). Every token of a
// blank-separated file but the first is kept with one leading blank, which only labels show
// (coordinates are kept as their values).
struct Campo {
    std::string_view texto;
    bool conBlanco = false;

    std::string enUtf8() const;
};

// Reads a point file one point at a time as its layout says. A field the file does not
// provide (a short line, a point cut by the end of the file) is empty.
class LectorCampos {
public:
    static constexpr int MAX_CAMPOS = 5;

    LectorCampos(std::string_view contenido, const FormatoPuntos& formato)
        : flujo_(contenido)
        , formato_(formato) {}

    bool terminado() const { return flujo_.terminado(); }

    // The fields of the next point, field 1 first; only meaningful while not terminado().
    const std::array<Campo, MAX_CAMPOS>& siguientePunto();

private:
    void partirEnTokens(std::string_view elemento);
    void tomarElementos();

    FlujoElementos flujo_;
    const FormatoPuntos& formato_;
    std::array<Campo, MAX_CAMPOS> campos_{};
    bool primerToken_ = true;
};

} // namespace trazalia
