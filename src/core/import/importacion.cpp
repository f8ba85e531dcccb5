/*
 * Picks the reader for an import by file type and the reference system an import starts from. DXF
 * goes to the DXF readers; GML goes to the GML reader or is refused where it cannot apply;
 * anything else goes to the point text reader. Results from the other readers are copied into the
 * DXF result types through their ResultadoLectura base, so callers handle one type.
 */
#include "import/importacion.h"

namespace trazalia {

namespace {

bool esContinuacionUtf8(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the character of that 0-based position starts, counting characters, not bytes.
std::size_t inicioCaracter(std::string_view texto, std::size_t posicion) {
    std::size_t byte = 0;
    for (std::size_t contados = 0; byte < texto.size() && contados < posicion; ++contados) {
        do {
            ++byte;
        } while (byte < texto.size() && esContinuacionUtf8(texto[byte]));
    }
    return byte;
}

} // namespace

// Character 7, 0-based, is where "HUSO" stands in "ETRS89 HUSO 30". octavo never exceeds the size,
// so substr cannot throw; it gives an empty view at the end.
std::string sistemaImportacion(std::string_view guardado) {
    const std::size_t octavo = inicioCaracter(guardado, 7);
    if (guardado.substr(octavo, 4) == "HUSO")
        return std::string(guardado);
    return SISTEMA_IMPORTACION;
}

void asignarSistema(ConjuntoParcelas& conjunto, const std::string& sistema) {
    // Parcels are numbered from 1 to numParcelas inclusive.
    for (int i = 1; i <= conjunto.numParcelas(); ++i)
        conjunto.parcela(i).sistemaReferencia = sistema;
}

ResultadoParcelasDxf leerParcelasFichero(ConjuntoParcelas& conjunto,
                                         const std::filesystem::path& ruta,
                                         std::string_view tipoFichero, const FormaLectura& forma,
                                         bool modoAgregar, std::string_view capa) {
    if (tipoFichero == TIPO_FICHERO_DXF)
        return leerDxfParcelas(conjunto, ruta, modoAgregar, capa);
    ResultadoParcelasDxf resultado;
    // Refused before reading, so the document is left untouched.
    if (tipoFichero == TIPO_FICHERO_GML && conjunto.modoMezcla && !modoAgregar) {
        resultado.avisos.push_back({AVISO_CARGAR_GML, "", Aviso::Tipo::Normal});
        return resultado;
    }
    if (tipoFichero == TIPO_FICHERO_GML) {
        ResultadoParcelasGml gml = leerGmlParcelas(conjunto, ruta, modoAgregar);
        // dibujarTodo is taken before the move, since the base-part assignment below carries only
        // ResultadoLectura fields.
        resultado.dibujarTodo = gml.dibujarTodo;
        // Only the ResultadoLectura part is replaced; capasConAnillos stays empty.
        static_cast<ResultadoLectura&>(resultado) = std::move(gml);
        return resultado;
    }
    const ModoLectura modo = conjunto.modoMezcla ? ModoLectura::Mezcla : ModoLectura::Normal;
    static_cast<ResultadoLectura&>(resultado) = leerPuntosTexto(conjunto, ruta, forma, modo);
    return resultado;
}

ResultadoLecturaDxf leerIslasFichero(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                     std::string_view tipoFichero, const FormaLectura& forma,
                                     std::string_view capa) {
    if (tipoFichero == TIPO_FICHERO_DXF)
        return leerDxfIslas(conjunto, ruta, capa);
    ResultadoLecturaDxf resultado;
    if (tipoFichero == TIPO_FICHERO_GML) {
        resultado.avisos.push_back({AVISO_ISLAS_GML, "", Aviso::Tipo::Normal});
        return resultado;
    }
    // Point text read as one island uses ModoLectura::Isla.
    static_cast<ResultadoLectura&>(resultado) =
        leerPuntosTexto(conjunto, ruta, forma, ModoLectura::Isla);
    return resultado;
}

} // namespace trazalia
