#include "model/numeros.h"
#include "model/texto_ansi.h"
#include "proyecto/proyecto_rga.h"
#include "proyecto/recorrido_rga.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace trazalia {

namespace {

constexpr std::size_t MAX_CARACTERES = std::numeric_limits<std::int16_t>::max();

// Names the first character of the text that Windows-1252 cannot hold, and where it stands.
std::string caracterNoAnsi(const CaracterNoAnsi& caracter, const LugarRga& lugar) {
    return describir(lugar) + " lleva el carácter «" + caracter.caracter + "» (el " +
           std::to_string(caracter.orden) +
           ".º del texto), que no existe en Windows-1252, la codificación de los ficheros "
           "RGA; cámbielo y vuelva a grabar";
}

// Room for the usual document in one go, so that 90 MB are not copied while they grow: point
// texts are what fills a project file, some 60 bytes a point.
std::size_t tamanoPrevisto(const ConjuntoParcelas& conjunto) {
    const int parcelas = std::clamp<int>(conjunto.numParcelas(), 0, MAX_PARCELAS);
    std::size_t puntos = 0;
    for (int p = 1; p <= parcelas; ++p) {
        const Parcela& parcela = conjunto.parcela(p);
        puntos += parcela.puntos.size() + parcela.puntosIslas.size();
        for (const Recinto& recinto : parcela.recintos)
            puntos += recinto.puntos.size();
    }
    return 1024 + 256 * std::size_t(parcelas) + 64 * puntos;
}

// The file's bytes, written in place a slice at a time, so that the zeros the string is filled
// with are still in the processor's cache when the values overwrite them. Either kept whole,
// with the room reserved only growing again for unusually long texts, or handed on as each
// slice fills, while it is still in the cache, so that a large file never stands whole in
// memory. A slice handed on holds whole values only.
class BufferRga {
public:
    explicit BufferRga(std::size_t previsto) { bytes_.reserve(previsto); }
    explicit BufferRga(const EntregaRga& entregar)
        : entregar_(&entregar) {}

    char* anadir(std::size_t cantidad) {
        if (bytes_.size() - usados_ < cantidad)
            hacerSitio(cantidad);
        char* destino = bytes_.data() + usados_;
        usados_ += cantidad;
        return destino;
    }
    void retirar(std::size_t cantidad) { usados_ -= cantidad; }

    // Hands on the slice being filled, when the slices are handed on.
    void entregarResto() {
        if (!entregar_)
            return;
        if (usados_ > 0)
            (*entregar_)({bytes_.data(), usados_});
        usados_ = 0;
    }

    std::string terminar() && {
        bytes_.resize(usados_);
        return std::move(bytes_);
    }

private:
    void hacerSitio(std::size_t cantidad) {
        constexpr std::size_t TRAMO = 256 * 1024;
        entregarResto();
        if (bytes_.size() - usados_ < cantidad)
            bytes_.resize(usados_ + std::max(cantidad, TRAMO));
    }

    std::string bytes_;
    std::size_t usados_ = 0;
    const EntregaRga* entregar_ = nullptr;
};

char* escribirI2(char* destino, std::int16_t valor) {
    const auto bits = static_cast<std::uint16_t>(valor);
    destino[0] = static_cast<char>(bits & 0xFF);
    destino[1] = static_cast<char>(bits >> 8);
    return destino + 2;
}

class EscrituraRga {
public:
    static constexpr bool leyendo = false;

    explicit EscrituraRga(BufferRga buffer)
        : buffer_(std::move(buffer)) {}

    bool correcto() const { return problema_.empty(); }
    std::string bytes() && { return std::move(buffer_).terminar(); }
    void entregarResto() { buffer_.entregarResto(); }
    const std::string& problema() const { return problema_; }

    void entero(std::int16_t valor, int minimo, int maximo, const LugarRga& lugar) {
        if (valor < minimo || valor > maximo)
            rechazar(fueraDeLimites(lugar, valor, minimo, maximo));
        else
            i2(valor);
    }

    void marca(std::int16_t valor, std::initializer_list<std::int16_t> validos,
               const LugarRga& lugar) {
        if (std::find(validos.begin(), validos.end(), valor) == validos.end())
            rechazar(fueraDeValores(lugar, valor, validos));
        else
            i2(valor);
    }

    void logico(bool valor, const LugarRga&) { i2(valor ? VERDADERO : FALSO); }

    void real(float valor, const LugarRga&) {
        if (!correcto())
            return;
        const auto bits = std::bit_cast<std::uint32_t>(valor);
        char* destino = buffer_.anadir(4);
        for (int i = 0; i < 4; ++i)
            destino[i] = static_cast<char>(bits >> (8 * i));
    }

    void texto(const std::string& texto, const LugarRga& lugar) {
        if (!correcto() || copiarAscii(texto))
            return;
        if (const std::optional<CaracterNoAnsi> fuera = primerCaracterNoAnsi(texto))
            rechazar(caracterNoAnsi(*fuera, lugar));
        else
            codigos(utf8AAnsi(texto), lugar);
    }

    // The shortest text that reads back as the same double, so a project reopened writes
    // the same files as before it was saved.
    void coordenada(double valor, const LugarRga&) {
        if (!correcto())
            return;
        std::array<char, LARGO_TEXTO_EXACTO> texto;
        const char* fin = escribirTextoExacto(texto.data(), valor);
        copiarAscii({texto.data(), static_cast<std::size_t>(fin - texto.data())});
    }

    template <class T>
    void cuenta(const std::vector<T>& lista, int maximo, std::size_t, const LugarRga& lugar) {
        if (lista.size() > static_cast<std::size_t>(maximo))
            rechazar(fueraDeLimites(lugar, static_cast<long>(lista.size()), 0, maximo));
        else
            i2(static_cast<std::int16_t>(lista.size()));
    }

    void extension(const std::vector<Punto>& puntosIslas, std::size_t necesarios,
                   const LugarRga& lugar) {
        if (puntosIslas.size() < necesarios)
            rechazar(describir(lugar) + " son " + std::to_string(puntosIslas.size()) +
                     " y los rangos de sus islas llegan al punto " + std::to_string(necesarios));
    }

    void rechazar(std::string motivo) {
        if (correcto())
            problema_ = std::move(motivo);
    }

private:
    void i2(std::int16_t valor) {
        if (correcto())
            escribirI2(buffer_.anadir(2), valor);
    }

    // The common case in one pass: a text of ASCII letters is its own codes. Anything else is
    // taken back and goes the long way.
    bool copiarAscii(std::string_view texto) {
        if (texto.size() > MAX_CARACTERES)
            return false;
        const std::size_t cantidad = 2 + 2 * texto.size();
        char* destino = escribirI2(buffer_.anadir(cantidad), std::int16_t(texto.size()));
        unsigned char todos = 0;
        for (const char c : texto) {
            *destino++ = c;
            *destino++ = 0;
            todos |= static_cast<unsigned char>(c);
        }
        if (todos < 0x80)
            return true;
        buffer_.retirar(cantidad);
        return false;
    }

    // One I2 per Windows-1252 code: the code, then a zero byte.
    void codigos(std::string_view ansi, const LugarRga& lugar) {
        if (ansi.size() > MAX_CARACTERES) {
            rechazar(describir(lugar) + " tiene " + std::to_string(ansi.size()) +
                     " caracteres y un fichero RGA admite " + std::to_string(MAX_CARACTERES));
            return;
        }
        char* destino = escribirI2(buffer_.anadir(2 + 2 * ansi.size()), std::int16_t(ansi.size()));
        for (const char codigo : ansi) {
            *destino++ = codigo;
            *destino++ = 0;
        }
    }

    BufferRga buffer_;
    std::string problema_;
};

} // namespace

ProyectoCodificado codificarProyecto(const ConjuntoParcelas& conjunto) {
    EscrituraRga escritura(BufferRga(tamanoPrevisto(conjunto)));
    rga::recorrerProyecto(escritura, conjunto);
    if (!escritura.correcto())
        return {{}, escritura.problema()};
    return {std::move(escritura).bytes(), {}};
}

std::string codificarProyectoPorTrozos(const ConjuntoParcelas& conjunto,
                                       const EntregaRga& entregar) {
    EscrituraRga escritura{BufferRga(entregar)};
    rga::recorrerProyecto(escritura, conjunto);
    if (!escritura.correcto())
        return escritura.problema();
    escritura.entregarResto();
    return {};
}

} // namespace trazalia
