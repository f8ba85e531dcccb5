// The project file loader. Checked: a refused file gives no document and a message naming the
// file and the place; the same bytes give the same result; a loaded document holds within the
// capacities, is one the writer takes back, and the writer gives exactly the bytes the loader
// consumed, so nothing was read past a limit or read differently from how it is written.
#include "comprobaciones.h"

#include "proyecto/proyecto_rga.h"

using namespace trazalia;
using namespace trazalia::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view bytes = comoTexto(datos, tamano);
    const ResultadoCarga carga = decodificarProyecto(bytes, "obra.Rga");
    if (releer(bytes)) {
        const ResultadoCarga otraVez = decodificarProyecto(bytes, "obra.Rga");
        exigir(carga.mensaje == otraVez.mensaje &&
                   carga.conjunto.has_value() == otraVez.conjunto.has_value() &&
                   (!carga.conjunto || mismoDocumento(*carga.conjunto, *otraVez.conjunto)),
               "los mismos bytes dan el mismo resultado");
    }
    if (!carga.conjunto) {
        exigir(carga.mensaje.starts_with("El fichero «obra.Rga» no es un proyecto RGA válido: ") &&
                   carga.mensaje.find("(posición ") != std::string::npos,
               "un fichero rechazado dice cuál y dónde");
        exigir(utf8Valido(carga.mensaje), "el mensaje es UTF-8");
        return 0;
    }
    const ConjuntoParcelas& conjunto = *carga.conjunto;
    exigir(carga.mensaje.empty(), "un proyecto cargado no da mensaje");
    comprobarCapacidades(conjunto);
    exigir(conjunto.ParcelaActual == conjunto.NumParcelas, "la última parcela queda como actual");
    const ProyectoCodificado escrito = codificarProyecto(conjunto);
    exigir(escrito.problema.empty(), "lo que se carga se puede volver a grabar");
    exigir(escrito.bytes.size() <= bytes.size() &&
               escrito.bytes == bytes.substr(0, escrito.bytes.size()),
           "grabar lo cargado da los mismos bytes");
    return 0;
}
