/*
 * Turns a request for a drawing into a written file. The name comes from the last opened file, or
 * falls back to the program folder. The templates are read into a list of messages, contenido_dxf
 * builds the text, and escribir writes it atomically and adds the outcome message after any
 * template messages. dxfParcela first checks that the current parcel has at least 3 points and
 * otherwise returns an empty result. The height helpers turn the document's size value into the
 * proposed answer and filter the user's answer back into a number.
 */
#include "salidas/dxf/dxf_escritura.h"

#include "io/fallo_escritura.h"
#include "io/fichero_atomico.h"
#include "model/numeros.h"
#include "model/texto_utf8.h"
#include "salidas/dxf/contenido_dxf.h"

namespace trazalia {

namespace {

// Counts characters, not bytes: a path may hold any UTF-8 character.
std::string_view sinUltimosCaracteres(std::string_view texto, std::size_t cantidad) {
    const std::size_t total = cuentaCaracteres(texto);
    // The kept count is clamped at 0 rather than left to wrap, so a text of 4 characters or fewer
    // keeps nothing; that count is then turned into a byte offset, so multi-byte characters are
    // never split.
    return texto.substr(0, byteDeCaracter(texto, total > cantidad ? total - cantidad : 0));
}

std::string nombreDxf(std::string_view rutaOrigen, const std::filesystem::path& rutaPrograma,
                      const std::string& sufijo) {
    if (rutaOrigen.empty()) {
        return (rutaPrograma / ("P_" + sufijo + ".Dxf")).string();
    }
    // The last 4 characters go whatever they are: "/obra/finca" gives "/obra/f_N.Dxf".
    return std::string(sinUltimosCaracteres(rutaOrigen, 4)) + "_" + sufijo + ".Dxf";
}

ResultadoDxf escribir(const std::string& ruta, const std::string& texto,
                      std::string_view mensajeExito, std::vector<Aviso> avisos) {
    ResultadoDxf resultado;
    resultado.ruta = ruta;
    resultado.avisos = std::move(avisos);
    // The avisos passed in are already stored, so template messages come before the outcome; the
    // outcome is pushed last on either branch.
    resultado.hecho = escribirFicheroAtomico(std::filesystem::path(ruta), texto);
    if (resultado.hecho) {
        resultado.avisos.push_back({std::string(mensajeExito) + ruta, "", Aviso::Tipo::Normal});
    } else {
        resultado.avisos.push_back({"Error. " + causaFalloEscritura(ruta), "", Aviso::Tipo::Error});
    }
    return resultado;
}

} // namespace

std::string nombreDxfTodas(std::string_view rutaOrigen, const std::filesystem::path& rutaPrograma) {
    return nombreDxf(rutaOrigen, rutaPrograma, "N");
}

std::string nombreDxfParcela(std::string_view rutaOrigen, const std::filesystem::path& rutaPrograma,
                             int parcela) {
    return nombreDxf(rutaOrigen, rutaPrograma, textoNumero(static_cast<double>(parcela)));
}

bool parcelaDibujableDxf(const ConjuntoParcelas& conjunto) {
    return conjunto.actual().puntos.size() >= 3;
}

std::string alturaPropuestaDxf(const ConjuntoParcelas& conjunto) {
    const std::string texto = textoNumero(tamanoDxf(conjunto));
    return texto.substr(texto.front() == ' ' ? 1 : 0);
}

std::optional<double> alturaRespondidaDxf(std::string_view respuesta) {
    if (respuesta.empty()) {
        return std::nullopt;
    }
    std::string cifras;
    for (const char c : respuesta) {
        // Any other character is dropped, a minus sign included, so no negative height can come
        // out of this path.
        if ((c >= '0' && c <= '9') || c == '.') {
            cifras += c;
        }
    }
    return valorNumerico(cifras);
}

ResultadoDxf dxfTodas(const ConjuntoParcelas& conjunto, const DestinoDxf& destino) {
    std::vector<Aviso> avisos;
    // Templates are read again for each drawing, so a changed template is used by the next
    // command.
    const PlantillasDxf plantillas = leerPlantillasDxf(destino.carpetasPlantillas, avisos);
    return escribir(nombreDxfTodas(destino.rutaOrigen, destino.rutaPrograma),
                    textoDxfTodas(conjunto, plantillas), MENSAJE_DXF_TODAS, std::move(avisos));
}

ResultadoDxf dxfParcela(const ConjuntoParcelas& conjunto, double altura,
                        const DestinoDxf& destino) {
    if (!parcelaDibujableDxf(conjunto)) {
        // A default result holds no messages, so the caller has nothing to show.
        return {};
    }
    std::vector<Aviso> avisos;
    const PlantillasDxf plantillas = leerPlantillasDxf(destino.carpetasPlantillas, avisos);
    return escribir(
        nombreDxfParcela(destino.rutaOrigen, destino.rutaPrograma, conjunto.parcelaActual()),
        textoDxfParcela(conjunto, altura, plantillas), MENSAJE_DXF_PARCELA, std::move(avisos));
}

} // namespace trazalia
