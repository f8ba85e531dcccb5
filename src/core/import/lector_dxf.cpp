#include "import/lector_dxf.h"

#include "import/fichero_entrada.h"

namespace trazalia {

ResultadoParcelasDxf leerDxfParcelas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                     bool modoAgregar) {
    ResultadoParcelasDxf resultado;
    const std::optional<std::string> contenido = leerFicheroEntrada(ruta, resultado.avisos);
    if (!contenido)
        return resultado;
    return leerDxfParcelasDeContenido(conjunto, *contenido, modoAgregar);
}

ResultadoLectura leerDxfIslas(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta) {
    ResultadoLectura resultado;
    const std::optional<std::string> contenido = leerFicheroEntrada(ruta, resultado.avisos);
    if (!contenido)
        return resultado;
    return leerDxfIslasDeContenido(conjunto, *contenido);
}

} // namespace trazalia
