/*
 * Shared driver for DXF imports of parcels and islands. leerAnillos prepares the text, walks its
 * rings into a DestinoAnillos and decides whether the read stands. The destination keeps the
 * read's state and undoes it through deshacer when the read is refused. The path entry points map
 * the file and pass its bytes together with the mapping, so the reader can release what it has
 * read; anadirIsla appends a ring as an island for both destinations.
 */
#include "import/lector_dxf.h"

#include "import/fichero_entrada.h"
#include "import/grupos_dxf.h"
#include "import/lectura_anillos.h"

#include <algorithm>

#include "model/capacidades.h"

namespace trazalia {

// Returns false only when the island count has reached MAX_ISLAS. A full puntosIslas returns true
// having added nothing. Otherwise points are named from the current size plus one, and the range
// is stored as 1-based floats. Example: with 10 points held, a 4-point ring gets "11".."14" and
// the range 11 to 14.
bool anadirIsla(const std::vector<Coordenada>& anillo, Parcela& parcela) {
    if (parcela.islas.size() >= MAX_ISLAS)
        return false;
    const std::size_t libres =
        MAX_PUNTOS - std::min<std::size_t>(parcela.puntosIslas.size(), MAX_PUNTOS);
    if (libres == 0)
        return true;
    const auto inicio = static_cast<int>(parcela.puntosIslas.size()) + 1;
    for (std::size_t i = 0; i < anillo.size() && i < libres; ++i)
        parcela.puntosIslas.push_back(
            {std::to_string(inicio + static_cast<int>(i)), anillo[i].x, anillo[i].y});
    parcela.islas.push_back(
        {static_cast<float>(inicio), static_cast<float>(parcela.puntosIslas.size()), ""});
    return true;
}

ResultadoLecturaDxf leerAnillos(std::string_view contenido, std::string_view capa,
                                DestinoAnillos& destino, const FicheroMapeado* fichero) {
    ResultadoLecturaDxf resultado;
    TextoDxf texto;
    prepararTextoDxf(contenido, texto);
    // Refused before anything reaches destino, so there is nothing to undo.
    if (texto.codificacion == CodificacionDxf::Binario) {
        resultado.avisos.push_back({AVISO_DXF_BINARIO, "", Aviso::Tipo::Error});
        return resultado;
    }
    const ResumenAnillos resumen = recorrerAnillosDxf(texto.texto, capa, destino, fichero);
    // When avisoSiCortado yields a warning, everything the walk delivered is undone and only that
    // warning is returned.
    if (const auto cortado = avisoSiCortado(fichero)) {
        destino.deshacer();
        resultado.avisos.push_back(*cortado);
        return resultado;
    }
    // Computed before the branch so that refused reads still carry these reports.
    const std::vector<Aviso> informes = avisosDeLectura(resumen, capa, destino.arcos());
    // Out-of-range takes precedence. capasConAnillos is filled only when the layer sought had no
    // rings but other layers do.
    if (resumen.fueraDeRango || resumen.anillos == 0) {
        destino.deshacer();
        if (resumen.fueraDeRango)
            resultado.avisos.push_back(avisoFueraDeRango(resumen, capa));
        else if (resumen.capas.empty())
            resultado.avisos.push_back({AVISO_DXF_SIN_ANILLOS, "", Aviso::Tipo::Normal});
        else
            resultado.avisos.push_back(avisoCapaSinAnillos(resumen, capa));
        if (!resumen.fueraDeRango && !resumen.capas.empty())
            resultado.capasConAnillos = resumen.capas;
        resultado.avisos.insert(resultado.avisos.end(), informes.begin(), informes.end());
        return resultado;
    }
    // The UTF-16 notice is given only on an accepted read.
    if (texto.codificacion == CodificacionDxf::Utf16)
        resultado.avisos.push_back({AVISO_DXF_UTF16, "", Aviso::Tipo::Informacion});
    const std::vector<Aviso> propios = destino.avisos();
    resultado.avisos.insert(resultado.avisos.end(), propios.begin(), propios.end());
    resultado.avisos.insert(resultado.avisos.end(), informes.begin(), informes.end());
    // leido is set only here; the parcel import commits its parcels only when it is true.
    resultado.leido = true;
    return resultado;
}

ResultadoParcelasDxf leerDxfParcelas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                     bool modoAgregar, std::string_view capa) {
    ResultadoParcelasDxf resultado;
    // leerFicheroEntrada puts its own warnings in resultado.avisos; when it gives nothing, they
    // are returned with the document unchanged.
    const std::optional<FicheroMapeado> fichero = leerFicheroEntrada(ruta, resultado.avisos);
    if (!fichero)
        return resultado;
    // The mapping is local here, so it outlives the whole read it is passed to.
    return leerDxfParcelasDeContenido(conjunto, fichero->bytes(), modoAgregar, capa, &*fichero);
}

ResultadoLecturaDxf leerDxfIslas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                 std::string_view capa) {
    ResultadoLecturaDxf resultado;
    const std::optional<FicheroMapeado> fichero = leerFicheroEntrada(ruta, resultado.avisos);
    if (!fichero)
        return resultado;
    return leerDxfIslasDeContenido(conjunto, fichero->bytes(), capa, &*fichero);
}

} // namespace trazalia
