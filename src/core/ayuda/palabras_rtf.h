#pragma once

#include "ayuda/lector_rtf.h"

#include <string_view>

namespace trazalia {

// The RTF control words the help reader acts on, and what each does. Words not listed are
// read and ignored.

enum class AccionRtf {
    omitirDestino,
    parrafo,
    saltoPagina,
    caracter,
    celda,
    fila,
    definicionFila,
    izquierdaFila,
    bordeCelda,
    enTabla,
    negrita,
    cursiva,
    subrayado,
    sinSubrayado,
    tamano,
    oculto,
    formatoNormal,
    parrafoNormal,
    alinear,
    sangriaIzquierda,
    sangriaPrimeraLinea,
    espacioAntes,
    espacioDespues,
    saltoUnicode,
    unicode,
};

struct PalabraRtf {
    std::string_view nombre;
    AccionRtf accion;
    // The character that AccionRtf::caracter writes, or the AlineacionRtf of AccionRtf::alinear.
    char32_t dato = 0;
};

// The word of that name, or nullptr when the reader ignores it.
const PalabraRtf* buscarPalabraRtf(std::string_view nombre);

} // namespace trazalia
