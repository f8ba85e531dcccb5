/*
 * Reads a project file into a `ConjuntoParcelas`. `LecturaRga` is the reading side of
 * `rga::recorrerProyecto`, which calls its `entero`, `marca`, `texto` and the rest in the file's
 * order. Each call takes its bytes from `FuenteRga` at `posicion_` and moves `posicion_` past
 * them. The first failure is kept in `motivo_`, with `posicionFallo_` at the start of the value
 * that failed. After that, every later read returns at once, so the walk ends carrying that first
 * reason.
 */
#include "model/numeros.h"
#include "model/texto_ansi.h"
#include "proyecto/fuente_rga.h"
#include "proyecto/proyecto_rga.h"
#include "proyecto/recorrido_rga.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace trazalia {

namespace {

// Reads the values in place from the file's bytes. Every count is checked against its limit
// and against the bytes left before any room is made for it.
class LecturaRga {
public:
    static constexpr bool leyendo = true;

    explicit LecturaRga(rga::FuenteRga& fuente)
        : fuente_(fuente) {}

    bool correcto() const { return motivo_.empty(); }
    const std::string& motivo() const { return motivo_; }
    std::size_t posicionFallo() const { return posicionFallo_; }

    void entero(std::int16_t& valor, int minimo, int maximo, const LugarRga& lugar) {
        // When `i2` fails, valor is left as it was and the reason is already set; only a value
        // actually read is range-checked.
        if (i2(valor, lugar) && (valor < minimo || valor > maximo))
            rechazar(fueraDeLimites(lugar, valor, minimo, maximo));
    }

    void marca(std::int16_t& valor, std::initializer_list<std::int16_t> validos,
               const LugarRga& lugar) {
        if (i2(valor, lugar) && std::find(validos.begin(), validos.end(), valor) == validos.end())
            rechazar(fueraDeValores(lugar, valor, validos));
    }

    void logico(bool& valor, const LugarRga& lugar) {
        std::int16_t leido = 0;
        marca(leido, {VERDADERO, FALSO}, lugar);
        // A rejected or unread code also leaves valor false, but by then the walk has failed.
        valor = leido == VERDADERO;
    }

    void real(float& valor, const LugarRga& lugar) {
        if (!empezarValor(4, lugar))
            return;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t(byte(i)) << (8 * i);
        posicion_ += 4;
        valor = std::bit_cast<float>(bits);
    }

    void texto(std::string& texto, const LugarRga& lugar) {
        std::int16_t longitud = 0;
        if (!i2(longitud, lugar))
            return;
        // A negative length would turn into a huge count once converted to `size_t`.
        if (longitud < 0) {
            rechazar(describir(lugar) + " tiene una longitud de " + std::to_string(longitud) +
                     " caracteres");
            return;
        }
        // Each character is an I2, so the text takes 2 bytes per character. All of them are taken
        // before the string is sized.
        if (!empezarValor(2 * std::size_t(longitud), lugar))
            return;
        const auto* origen = reinterpret_cast<const unsigned char*>(valor_);
        const std::size_t caracteres = std::size_t(longitud);
        texto.resize(caracteres);
        char* destino = texto.data();
        unsigned char altos = 0;
        unsigned char bajos = 0;
        for (std::size_t i = 0; i < caracteres; ++i) {
            destino[i] = static_cast<char>(origen[2 * i]);
            bajos |= origen[2 * i];
            altos |= origen[2 * i + 1];
        }
        // `posicion_` still points at the first code, so `codigoNoAnsi` can add each code's offset
        // to it.
        if (altos != 0) {
            codigoNoAnsi(caracteres, lugar);
            return;
        }
        posicion_ += 2 * caracteres;
        // Only a low byte of 0x80 or above differs between Windows-1252 and UTF-8; a text that is
        // all ASCII is kept as it is.
        if (bajos >= 0x80)
            texto = ansiAUtf8(texto);
    }

    // Any text another program wrote loads; what is no number reads as 0.
    void coordenada(double& valor, const LugarRga& lugar) {
        // The member string is reused so that millions of coordinates do not each allocate one.
        texto(textoCoordenada_, lugar);
        valor = valorNumerico(textoCoordenada_);
    }

    template <class T>
    void cuenta(std::vector<T>& lista, int maximo, std::size_t bytesMinimos,
                const LugarRga& lugar) {
        std::int16_t cantidad = 0;
        entero(cantidad, 0, maximo, lugar);
        if (!correcto())
            return;
        // `entero` has already held cantidad to 0..maximo. Example: 30000 items of at least 10
        // bytes need 300000 bytes left. A shorter file fails here, before any room is made.
        if (std::size_t(cantidad) * bytesMinimos > fuente_.tamano() - posicion_) {
            rechazar("se acaba antes de lo que anuncia " + describir(lugar) + " (" +
                     std::to_string(cantidad) + ")");
            return;
        }
        lista.resize(std::size_t(cantidad));
    }

    void extension(std::vector<Punto>& puntosIslas, std::size_t necesarios, const LugarRga&) {
        // Reading gives the island points the room their ranges reach; writing checks the same
        // condition instead.
        if (correcto())
            puntosIslas.resize(necesarios);
    }

    void rechazar(std::string motivo) {
        // Only the first reason is kept; later ones are dropped.
        if (correcto())
            motivo_ = std::move(motivo);
    }

private:
    // Points the failure at the first code of the text above 255.
    void codigoNoAnsi(std::size_t caracteres, const LugarRga& lugar) {
        // Steps through the codes two bytes at a time, testing the high byte. The bytes 0x41 0x01
        // give code 321.
        for (std::size_t i = 0; i < 2 * caracteres; i += 2) {
            if (byte(i + 1) != 0) {
                posicionFallo_ = posicion_ + i;
                rechazar(describir(lugar) + " lleva un carácter de código " +
                         std::to_string(std::int16_t(byte(i) | byte(i + 1) << 8)) +
                         ", y los de un fichero RGA van de 0 a 255");
                return;
            }
        }
    }

    // A byte of the value being read.
    unsigned char byte(std::size_t desplazamiento) const {
        return static_cast<unsigned char>(valor_[desplazamiento]);
    }

    // Marks where the value starts and takes its bytes; false, with the reason, when the file
    // ends before it does.
    bool empezarValor(std::size_t longitud, const LugarRga& lugar) {
        if (!correcto())
            return false;
        // Set before the bytes are taken, so a file that ends early is reported at the start of
        // the value.
        posicionFallo_ = posicion_;
        // `valor_` stays valid only until the next `tomar`.
        valor_ = fuente_.tomar(posicion_, longitud);
        if (valor_ != nullptr)
            return true;
        rechazar("se acaba al leer " + describir(lugar));
        return false;
    }

    bool i2(std::int16_t& valor, const LugarRga& lugar) {
        if (!empezarValor(2, lugar))
            return false;
        // Little-endian: 0x34 0x12 reads as 4660, and FF FF reads as -1.
        valor = static_cast<std::int16_t>(byte(0) | byte(1) << 8);
        posicion_ += 2;
        return true;
    }

    rga::FuenteRga& fuente_;
    const char* valor_ = nullptr; // the bytes of the value being read
    std::size_t posicion_ = 0;
    std::size_t posicionFallo_ = 0; // where the value being read starts
    std::string motivo_;
    std::string textoCoordenada_; // reused for every coordinate
};

} // namespace

ResultadoCarga decodificarProyecto(std::string_view bytes, std::string_view nombreFichero) {
    // `FuenteRga` holds a view, so the bytes must outlive this call. With no file behind it, a
    // request past the end returns nullptr.
    rga::FuenteRga enMemoria(bytes);
    return rga::decodificarProyecto(enMemoria, nombreFichero);
}

ResultadoCarga rga::decodificarProyecto(FuenteRga& fuente, std::string_view nombreFichero) {
    ConjuntoParcelas conjunto;
    conjunto.vaciarConjunto();
    LecturaRga lectura(fuente);
    rga::recorrerProyecto(lectura, conjunto);
    if (lectura.correcto())
        return {std::move(conjunto), {}};
    // Nothing is returned for the set, only a message naming the file, the reason and the byte
    // offset.
    return {std::nullopt, "El fichero «" + std::string(nombreFichero) +
                              "» no es un proyecto RGA válido: " + lectura.motivo() +
                              " (posición " + std::to_string(lectura.posicionFallo()) +
                              " del fichero). No se ha cargado nada."};
}

} // namespace trazalia
