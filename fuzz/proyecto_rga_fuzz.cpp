// The project file loader. Checked: a refused file gives no document and a message naming the
// file and the place; the same bytes give the same result; a loaded document holds within the
// capacities, is one the writer takes back, and the bytes the loader consumed are the writer's
// but for the coordinates, whose texts a file may write in any form that reads as the number
// kept: so nothing was read past a limit or read differently from how it is written. What the
// writer gives loads back as the same document, every coordinate to the last bit.
#include "comprobaciones.h"

#include "model/numeros.h"
#include "model/texto_ansi.h"
#include "proyecto/proyecto_rga.h"
#include "proyecto/recorrido_rga.h"

#include <optional>

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

// Walks the file's layout over a loaded document, through the bytes it was loaded from and
// the bytes the writer made of it, side by side. Every value but a coordinate must stand as
// the same bytes in both; a coordinate is a text in each, and the loaded file's must read as
// the number the document keeps. The first broken promise stops the walk.
class EspejoRga {
public:
    static constexpr bool leyendo = false;

    EspejoRga(std::string_view cargados, std::string_view escritos)
        : cargados_(cargados)
        , escritos_(escritos) {}

    bool correcto() const { return fallo_ == nullptr; }
    const char* fallo() const { return fallo_ ? fallo_ : ""; }
    bool escritosEnteros() const { return enEscritos_ == escritos_.size(); }

    void entero(std::int16_t, int, int, const LugarRga&) { mismosBytes(2); }
    void marca(std::int16_t, std::initializer_list<std::int16_t>, const LugarRga&) {
        mismosBytes(2);
    }
    void logico(bool, const LugarRga&) { mismosBytes(2); }
    void real(float, const LugarRga&) { mismosBytes(4); }

    void texto(const std::string&, const LugarRga&) {
        if (const std::optional<std::size_t> largo = largoTexto(escritos_, enEscritos_))
            mismosBytes(*largo);
        else
            fallar("el escritor graba cada texto entero");
    }

    void coordenada(double valor, const LugarRga&) {
        if (!correcto())
            return;
        const std::optional<std::string> cargado = leerTexto(cargados_, enCargados_);
        if (!cargado || !leerTexto(escritos_, enEscritos_))
            return fallar("cada coordenada es un texto en los dos ficheros");
        if (valorNumerico(*cargado) != valor)
            fallar("cada coordenada cargada es el valor de su texto en el fichero");
    }

    template <class T> void cuenta(const std::vector<T>&, int, std::size_t, const LugarRga&) {
        mismosBytes(2);
    }

    void extension(const std::vector<Punto>&, std::size_t, const LugarRga&) {}

    void rechazar(std::string) { fallar("lo que se carga cumple los límites al grabarlo"); }

private:
    // Bytes of the text at posicion: its I2 character count and one I2 per character.
    static std::optional<std::size_t> largoTexto(std::string_view bytes, std::size_t posicion) {
        if (bytes.size() - posicion < 2)
            return std::nullopt;
        const auto caracteres =
            static_cast<std::int16_t>(static_cast<unsigned char>(bytes[posicion]) |
                                      static_cast<unsigned char>(bytes[posicion + 1]) << 8);
        if (caracteres < 0 || bytes.size() - posicion - 2 < 2 * std::size_t(caracteres))
            return std::nullopt;
        return 2 + 2 * std::size_t(caracteres);
    }

    // The text at posicion, its Windows-1252 codes in UTF-8, and posicion moved past it.
    static std::optional<std::string> leerTexto(std::string_view bytes, std::size_t& posicion) {
        const std::optional<std::size_t> largo = largoTexto(bytes, posicion);
        if (!largo)
            return std::nullopt;
        std::string ansi;
        for (std::size_t i = posicion + 2; i < posicion + *largo; i += 2) {
            if (bytes[i + 1] != 0)
                return std::nullopt;
            ansi += bytes[i];
        }
        posicion += *largo;
        return ansiAUtf8(ansi);
    }

    void mismosBytes(std::size_t cantidad) {
        if (!correcto())
            return;
        if (escritos_.size() - enEscritos_ < cantidad || cargados_.size() - enCargados_ < cantidad)
            return fallar("el fichero cargado y el grabado tienen cada valor");
        if (cargados_.substr(enCargados_, cantidad) != escritos_.substr(enEscritos_, cantidad))
            return fallar("grabar lo cargado da los mismos bytes, salvo las coordenadas");
        enCargados_ += cantidad;
        enEscritos_ += cantidad;
    }

    void fallar(const char* promesa) {
        if (correcto())
            fallo_ = promesa;
    }

    std::string_view cargados_;
    std::string_view escritos_;
    std::size_t enCargados_ = 0;
    std::size_t enEscritos_ = 0;
    const char* fallo_ = nullptr;
};

} // namespace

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
    exigir(conjunto.parcelaActual() == conjunto.numParcelas(),
           "la última parcela queda como actual");
    const ProyectoCodificado escrito = codificarProyecto(conjunto);
    exigir(escrito.problema.empty(), "lo que se carga se puede volver a grabar");

    EspejoRga espejo(bytes, escrito.bytes);
    rga::recorrerProyecto(espejo, conjunto);
    exigir(espejo.correcto(), espejo.fallo());
    exigir(espejo.escritosEnteros(), "el recorrido llega al final de lo grabado");

    const ResultadoCarga recargado = decodificarProyecto(escrito.bytes, "obra.Rga");
    exigir(recargado.conjunto && mismoDocumento(*recargado.conjunto, conjunto),
           "lo grabado se vuelve a cargar como el mismo documento");
    return 0;
}
