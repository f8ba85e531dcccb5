#include "import/formato_puntos.h"

#include "model/numeros.h"
#include "model/texto_ansi.h"

#include <algorithm>

namespace trazalia {

namespace {

constexpr std::array<FormatoPuntos, 10> FORMATOS = {{
    {"X Y ..", Separacion::Blancos, 2, 0, 1, 2, 5001},
    {"Y X ..", Separacion::Blancos, 2, 0, 2, 1, 2001},
    {"N X Y ..", Separacion::Blancos, 3, 1, 2, 3, 2001},
    {"N Y X ..", Separacion::Blancos, 3, 1, 3, 2, 2001},
    {"X,Y", Separacion::Comas, 2, 0, 1, 2, 2001},
    {"X,Y,Z", Separacion::Comas, 3, 0, 1, 2, 2001},
    {"X,Y,Z,C", Separacion::Comas, 4, 0, 1, 2, 2001},
    {"N,X,Y", Separacion::Comas, 3, 1, 2, 3, 2001},
    {"N,X,Y,Z", Separacion::Comas, 4, 1, 2, 3, 2001},
    {"N,X,Y,Z,C", Separacion::Comas, 5, 1, 2, 3, 2001},
}};

} // namespace

std::string FormatoPuntos::etiquetaDeIndice(int indice) const {
    return separacion == Separacion::Blancos ? textoNumero(static_cast<double>(indice))
                                             : std::to_string(indice);
}

const FormatoPuntos* buscarFormatoPuntos(std::string_view nombre) {
    for (const FormatoPuntos& formato : FORMATOS)
        if (formato.nombre == nombre)
            return &formato;
    return nullptr;
}

std::string Campo::enUtf8() const {
    std::string utf8 = conBlanco ? " " : "";
    utf8 += ansiAUtf8(texto);
    return utf8;
}

const std::array<Campo, LectorCampos::MAX_CAMPOS>& LectorCampos::siguientePunto() {
    campos_.fill(Campo{});
    if (formato_.separacion == Separacion::Blancos)
        partirEnTokens(flujo_.siguiente().value_or(std::string_view{}));
    else
        tomarElementos();
    return campos_;
}

// Only the space separates tokens: a tab stays inside its token.
void LectorCampos::partirEnTokens(std::string_view elemento) {
    std::size_t posicion = 0;
    for (int k = 0; k < formato_.campos; ++k) {
        posicion = elemento.find_first_not_of(' ', posicion);
        if (posicion == std::string_view::npos)
            return;
        const std::size_t fin = std::min(elemento.find(' ', posicion), elemento.size());
        campos_[static_cast<std::size_t>(k)] = {elemento.substr(posicion, fin - posicion),
                                                !primerToken_};
        primerToken_ = false;
        posicion = fin;
    }
}

void LectorCampos::tomarElementos() {
    for (int k = 0; k < formato_.campos; ++k)
        campos_[static_cast<std::size_t>(k)] = {flujo_.siguiente().value_or(std::string_view{})};
}

} // namespace trazalia
