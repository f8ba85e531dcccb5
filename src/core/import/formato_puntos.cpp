/*
 * Holds the ten point layouts and reads points by them. LectorCampos wraps a FlujoElementos. In
 * blank layouts one item is one point, split at spaces and tabs; in comma layouts each field is
 * its own item. After each point it records where the point starts, whether it stood alone on its
 * line and whether tabs split it, for the callers that weigh one layout against another.
 */
#include "import/formato_puntos.h"

#include "model/numeros.h"

#include <algorithm>

namespace trazalia {

namespace {

// The last three numbers are campoNumero, campoX and campoY, 1-based: "Y X .." has Y in field 1
// and X in field 2. No layout takes more than MAX_CAMPOS fields.
constexpr std::array<FormatoPuntos, 10> FORMATOS = {{
    {"X Y ..", Separacion::Blancos, 2, 0, 1, 2},
    {"Y X ..", Separacion::Blancos, 2, 0, 2, 1},
    {"N X Y ..", Separacion::Blancos, 3, 1, 2, 3},
    {"N Y X ..", Separacion::Blancos, 3, 1, 3, 2},
    {"X,Y", Separacion::Comas, 2, 0, 1, 2},
    {"X,Y,Z", Separacion::Comas, 3, 0, 1, 2},
    {"X,Y,Z,C", Separacion::Comas, 4, 0, 1, 2},
    {"N,X,Y", Separacion::Comas, 3, 1, 2, 3},
    {"N,X,Y,Z", Separacion::Comas, 4, 1, 2, 3},
    {"N,X,Y,Z,C", Separacion::Comas, 5, 1, 2, 3},
}};

constexpr std::string_view BLANCOS = " \t";

} // namespace

std::string FormatoPuntos::etiquetaDeIndice(int indice) const {
    // Blank layouts label by textoNumero, comma layouts by plain decimal digits.
    return separacion == Separacion::Blancos ? textoNumero(static_cast<double>(indice))
                                             : std::to_string(indice);
}

std::span<const FormatoPuntos> formatosPuntos() {
    return FORMATOS;
}

std::vector<std::string_view> nombresFormatosPuntos() {
    std::vector<std::string_view> nombres;
    for (const FormatoPuntos& formato : FORMATOS)
        nombres.push_back(formato.nombre);
    return nombres;
}

const FormatoPuntos* buscarFormatoPuntos(std::string_view nombre) {
    for (const FormatoPuntos& formato : FORMATOS)
        if (formato.nombre == nombre)
            return &formato;
    return nullptr;
}

const LectorCampos::Campos& LectorCampos::siguientePunto() {
    // Cleared for each point, so a short point leaves its missing fields empty rather than holding
    // the previous point's.
    campos_.fill({});
    tabulado_ = false;
    if (formato_.separacion == Separacion::Blancos) {
        // At the end of the text the item is empty, so every field is empty.
        const std::string_view elemento = flujo_.siguiente().value_or(std::string_view{});
        inicio_ = flujo_.inicioUltimo();
        enSuLinea_ = flujo_.primeroDeLinea();
        partirEnTokens(elemento);
    } else {
        tomarElementos();
    }
    return campos_;
}

void LectorCampos::partirEnTokens(std::string_view elemento) {
    std::size_t posicion = 0;
    for (int k = 0; k < formato_.campos; ++k) {
        const std::size_t inicio = elemento.find_first_not_of(BLANCOS, posicion);
        if (inicio == std::string_view::npos)
            return;
        // Set only when the gap before a second or later token holds a tab; leading blanks do not
        // count. "1\t2 3" is tabbed, "\t1 2" is not.
        if (k > 0 &&
            elemento.substr(posicion, inicio - posicion).find('\t') != std::string_view::npos)
            tabulado_ = true;
        // The last token finds no blank (npos); min turns that into the item's end.
        const std::size_t fin = std::min(elemento.find_first_of(BLANCOS, inicio), elemento.size());
        campos_[static_cast<std::size_t>(k)] = elemento.substr(inicio, fin - inicio);
        posicion = fin;
    }
}

void LectorCampos::tomarElementos() {
    for (int k = 0; k < formato_.campos; ++k) {
        const auto elemento = flujo_.siguiente();
        if (!elemento) {
            // The end of the text cut the point short, so it does not stand whole on its line.
            enSuLinea_ = false;
            return;
        }
        campos_[static_cast<std::size_t>(k)] = *elemento;
        if (k == 0) {
            inicio_ = flujo_.inicioUltimo();
            enSuLinea_ = flujo_.primeroDeLinea();
        } else if (flujo_.primeroDeLinea()) {
            enSuLinea_ = false;
        }
    }
}

} // namespace trazalia
