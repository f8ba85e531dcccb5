// The help's RTF reader. Checked: only an input that opens as RTF gives paragraphs; the text
// comes out in UTF-8 in stretches that each differ in formatting from the one before and hold
// some text; sizes, indents and cell edges stay within what the reader promises to clamp them
// to; the same bytes give the same document.
#include "comprobaciones.h"

#include "ayuda/lector_rtf.h"

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

constexpr int LIMITE_TWIPS = 31680;

bool dentro(int valor, int minimo, int maximo) {
    return valor >= minimo && valor <= maximo;
}

void comprobarParrafo(const ParrafoRtf& parrafo) {
    for (std::size_t k = 0; k < parrafo.tramos.size(); ++k) {
        const TramoRtf& tramo = parrafo.tramos[k];
        exigir(!tramo.texto.empty(), "ningún tramo está vacío");
        exigir(utf8Valido(tramo.texto), "el texto es UTF-8");
        exigir(k == 0 || !(tramo.formato == parrafo.tramos[k - 1].formato),
               "dos tramos seguidos difieren en formato");
        exigir(dentro(tramo.formato.mediosPuntos, 2, 400), "los tamaños quedan acotados");
    }
    const DisposicionRtf& d = parrafo.disposicion;
    exigir(dentro(d.sangriaIzquierda, -LIMITE_TWIPS, LIMITE_TWIPS) &&
               dentro(d.sangriaPrimeraLinea, -LIMITE_TWIPS, LIMITE_TWIPS) &&
               dentro(d.espacioAntes, 0, LIMITE_TWIPS) && dentro(d.espacioDespues, 0, LIMITE_TWIPS),
           "las sangrías y los espacios quedan acotados");
    exigir(parrafo.filaTabla || parrafo.bordesCeldas.empty(), "sólo las filas tienen celdas");
    for (const int borde : parrafo.bordesCeldas)
        exigir(dentro(borde, 0, LIMITE_TWIPS), "los bordes de celda quedan acotados");
}

bool mismoRtf(const DocumentoRtf& a, const DocumentoRtf& b) {
    if (a.esRtf != b.esRtf || a.parrafos.size() != b.parrafos.size())
        return false;
    for (std::size_t i = 0; i < a.parrafos.size(); ++i) {
        const ParrafoRtf& p = a.parrafos[i];
        const ParrafoRtf& q = b.parrafos[i];
        if (p.texto() != q.texto() || !(p.disposicion == q.disposicion) ||
            p.filaTabla != q.filaTabla || p.bordesCeldas != q.bordesCeldas ||
            p.tramos.size() != q.tramos.size())
            return false;
        for (std::size_t k = 0; k < p.tramos.size(); ++k)
            if (!(p.tramos[k].formato == q.tramos[k].formato))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view rtf = comoTexto(datos, tamano);
    const DocumentoRtf documento = leerRtf(rtf);
    exigir(documento.esRtf || documento.parrafos.empty(), "sin {\\rtf no hay párrafos");
    exigir(!documento.esRtf || rtf.find("{\\rtf") != std::string_view::npos,
           "sólo es RTF lo que lleva {\\rtf");
    for (const ParrafoRtf& parrafo : documento.parrafos)
        comprobarParrafo(parrafo);
    if (releer(rtf))
        exigir(mismoRtf(documento, leerRtf(rtf)), "los mismos bytes dan el mismo documento");
    return 0;
}
