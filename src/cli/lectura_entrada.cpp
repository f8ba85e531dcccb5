/*
 * Reads an input file or an islands file into the document and turns the reader's result into
 * report messages and an exit code. Projects go through the project loader. Point files and
 * drawings go through the file importer, whose warnings are sorted into two kinds: informative
 * ones are told as warnings, and each of the others fails the input. The failure code depends on
 * whether the file can be opened at all, which tells a missing file from a refused one.
 */
#include "lectura_entrada.h"

#include "import/importacion.h"
#include "proyecto/proyecto_rga.h"
#include "valores.h"

#include <algorithm>
#include <fstream>

namespace {

inline constexpr const char* MENSAJE_ISLA_SIN_PARCELA =
    "Tiene primero que cargar los puntos de la parcela que contenga la isla";

// A file that opens was refused for what it holds; one that does not was never read.
CodigoSalida codigoFallo(const std::filesystem::path& ruta) {
    // The error_code overload keeps is_regular_file from throwing on a path it cannot inspect, and
    // such a path counts as missing.
    std::error_code error;
    const bool legible =
        std::filesystem::is_regular_file(ruta, error) && std::ifstream(ruta).is_open();
    return legible ? CodigoSalida::EntradaRechazada : CodigoSalida::EntradaAusente;
}

bool esInformativo(const trazalia::Aviso& aviso) {
    return aviso.tipo == trazalia::Aviso::Tipo::Informacion;
}

trazalia::FormaLectura formaLectura(const Opciones& opciones) {
    return {opciones.formato, opciones.comaDecimal};
}

std::string opcionesDe(const trazalia::FormaLectura& forma) {
    // Builds the options to repeat the call with; a comma-decimal reading, for example, gives
    // --formato "N X Y .." --coma-decimal.
    return "--formato \"" + forma.formato + "\"" + (forma.comaDecimal ? " --coma-decimal" : "");
}

// The window asks the user; a script is told what to repeat the call with.
std::string textoPropuesta(const trazalia::PropuestaLectura& propuesta) {
    // A non-empty finding comes first, followed by one space.
    const std::string hallado = propuesta.hallado.empty() ? "" : propuesta.hallado + " ";
    if (propuesta.formas.size() == 1)
        return hallado + "El fichero se lee bien con el formato " +
               trazalia::describirForma(propuesta.formas.front()) + ". Repita con " +
               opcionesDe(propuesta.formas.front().forma) + " o con --formato auto.";
    std::string texto = hallado + "El fichero se lee bien con varios formatos:";
    for (const trazalia::FormaEncontrada& forma : propuesta.formas)
        texto += " " + trazalia::describirForma(forma) + " (" + opcionesDe(forma.forma) + ");";
    return texto + " indique cuál con --formato.";
}

// Messages that only inform are told and the input goes on; any other fails it. A drawing
// without the layer sought says how to name another.
bool informarLectura(const trazalia::ResultadoLecturaDxf& resultado,
                     const std::filesystem::path& ruta, std::string_view opcionCapa,
                     Informe& informe) {
    for (const trazalia::Aviso& aviso : resultado.avisos)
        if (esInformativo(aviso))
            informe.avisar(aviso.texto);
    // When every warning is informative the input does not fail on warnings, but a read that still
    // gave nothing goes on to the failure branches below.
    const bool completo = std::ranges::all_of(resultado.avisos, esInformativo);
    if (completo && resultado.leido)
        return true;
    const CodigoSalida codigo = codigoFallo(ruta);
    // When the reader proposes formats, only that proposal is told, and the separate warnings are
    // left out.
    if (resultado.propuesta) {
        informe.fallar(codigo, textoPropuesta(*resultado.propuesta));
        return false;
    }
    for (const trazalia::Aviso& aviso : resultado.avisos)
        if (!esInformativo(aviso))
            informe.fallar(codigo, aviso.texto);
    // If every warning was informative but nothing was read, no other message said why, so this
    // one is given.
    if (completo)
        informe.fallar(codigo, "No se ha leído nada del fichero " + ruta.string());
    if (!resultado.capasConAnillos.empty())
        informe.fallar(codigo,
                       "Indique con " + std::string(opcionCapa) + " la capa que se ha de leer.");
    return false;
}

} // namespace

std::optional<std::string> tipoDeExtension(const std::filesystem::path& ruta) {
    // The extension is compared in upper case, so "plano.dxf" gives "DXF". A file with no
    // extension gives nothing.
    const std::string extension = mayusculas(ruta.extension().string());
    if (extension == ".TXT" || extension == ".DXF" || extension == ".GML" || extension == ".RGA")
        return extension.substr(1);
    return std::nullopt;
}

bool leerEntrada(trazalia::ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                 const std::string& tipo, const Opciones& opciones, Informe& informe) {
    if (tipo == "RGA") {
        auto carga = trazalia::cargarProyecto(ruta);
        if (!carga.conjunto) {
            informe.fallar(codigoFallo(ruta), carga.mensaje);
            return false;
        }
        conjunto = std::move(*carga.conjunto);
        return true;
    }
    // Only file imports start from an emptied document; a project replaces the whole set by move.
    conjunto.vaciarConjunto();
    return informarLectura(trazalia::leerParcelasFichero(
                               conjunto, ruta, tipo, formaLectura(opciones), false, opciones.capa),
                           ruta, "--capa", informe);
}

bool leerIslas(trazalia::ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
               const Opciones& opciones, Informe& informe) {
    // As the window requires, islands need a current parcel that has points. The check fails
    // before the islands file is opened.
    if (conjunto.actual().puntos.empty()) {
        informe.fallar(CodigoSalida::NoExportable, MENSAJE_ISLA_SIN_PARCELA);
        return false;
    }
    const std::optional<std::string> extension = tipoDeExtension(ruta);
    // Any extension other than DXF or GML, or no extension at all, is read as a point file.
    const std::string tipo = extension == "DXF" || extension == "GML" ? *extension : "TXT";
    return informarLectura(trazalia::leerIslasFichero(conjunto, ruta, tipo, formaLectura(opciones),
                                                      opciones.capaIslas),
                           ruta, "--capa-islas", informe);
}
