/*
 * Parses JSON text into the Json tree by recursive descent. A single Analizador walks a
 * string_view with one offset. leerValor picks the kind of value from the next non-blank character
 * and hands over to the object, list, string or number reader, and those readers call leerValor
 * again for nested values. Each reader skips blanks through mirar before it looks. Errors throw
 * std::runtime_error carrying the current offset, and documento requires the whole text to be one
 * value.
 */
#include "support/json_minimo.h"

#include "model/texto_ansi.h"

#include <charconv>
#include <stdexcept>

namespace trazalia::prueba {

namespace {

// Gives a Json of that kind, with every other field left at its default.
Json deTipo(Json::Tipo tipo) {
    Json valor;
    valor.tipo = tipo;
    return valor;
}

class Analizador {
public:
    explicit Analizador(std::string_view texto)
        : texto_(texto) {}

    Json documento() {
        Json valor = leerValor();
        saltarBlancos();
        // Trailing blanks are allowed but anything else after the value is refused: "1 2" fails at
        // offset 2.
        if (posicion_ != texto_.size())
            fallo("texto después del valor");
        return valor;
    }

private:
    [[noreturn]] void fallo(const std::string& que) const {
        throw std::runtime_error("JSON: " + que + " en la posición " + std::to_string(posicion_));
    }

    void saltarBlancos() {
        // Only space, tab, CR and LF count as blanks.
        while (posicion_ < texto_.size() &&
               std::string_view(" \t\r\n").find(texto_[posicion_]) != std::string_view::npos)
            ++posicion_;
    }

    char mirar() {
        saltarBlancos();
        if (posicion_ >= texto_.size())
            fallo("fin inesperado");
        return texto_[posicion_];
    }

    void esperar(char c) {
        if (mirar() != c)
            fallo(std::string("se esperaba '") + c + "'");
        ++posicion_;
    }

    bool tomarSi(char c) {
        if (mirar() != c)
            return false;
        ++posicion_;
        return true;
    }

    Json leerValor() {
        const char c = mirar();
        if (c == '{')
            return leerObjeto();
        if (c == '[')
            return leerLista();
        if (c == '"') {
            Json valor = deTipo(Json::Tipo::Texto);
            valor.texto = leerTexto();
            return valor;
        }
        // The words are matched by prefix, before numbers are tried, so "null" never reaches
        // from_chars.
        for (const auto& [palabra, valor] : PALABRAS)
            if (texto_.substr(posicion_, palabra.size()) == palabra) {
                posicion_ += palabra.size();
                return valor;
            }
        return leerNumero();
    }

    Json leerObjeto() {
        Json objeto = deTipo(Json::Tipo::Objeto);
        esperar('{');
        if (tomarSi('}'))
            return objeto;
        do {
            mirar();
            std::string clave = leerTexto();
            esperar(':');
            // Members are appended in file order. A repeated key is kept twice, and buscar returns
            // the first.
            objeto.objeto.emplace_back(std::move(clave), leerValor());
        } while (tomarSi(','));
        esperar('}');
        return objeto;
    }

    Json leerLista() {
        Json lista = deTipo(Json::Tipo::Lista);
        esperar('[');
        if (tomarSi(']'))
            return lista;
        do
            lista.lista.push_back(leerValor());
        while (tomarSi(','));
        esperar(']');
        return lista;
    }

    Json leerNumero() {
        Json valor = deTipo(Json::Tipo::Numero);
        const char* inicio = texto_.data() + posicion_;
        const auto [fin, error] =
            std::from_chars(inicio, texto_.data() + texto_.size(), valor.numero);
        if (error != std::errc{})
            fallo("valor no reconocido");
        posicion_ += static_cast<std::size_t>(fin - inicio);
        return valor;
    }

    std::string leerTexto() {
        esperar('"');
        std::string texto;
        while (true) {
            if (posicion_ >= texto_.size())
                fallo("texto sin cerrar");
            // Bytes other than a quote or a backslash are copied as they are, so UTF-8 text passes
            // through unchanged.
            const char c = texto_[posicion_++];
            if (c == '"')
                return texto;
            if (c != '\\') {
                texto += c;
                continue;
            }
            if (posicion_ >= texto_.size())
                fallo("escape sin cerrar");
            leerEscape(texto_[posicion_++], texto);
        }
    }

    void leerEscape(char c, std::string& texto) {
        const std::string_view simples = "\"\\/bfnrt";
        const std::string_view valores = "\"\\/\b\f\n\r\t";
        // simples and valores line up by index: 'n' sits at 5 in both and gives a newline.
        if (const std::size_t k = simples.find(c); k != std::string_view::npos) {
            texto += valores[k];
            return;
        }
        if (c != 'u')
            fallo("escape desconocido");
        char32_t codigo = leerCuatroHex();
        if (codigo >= 0xD800 && codigo < 0xDC00 && texto_.substr(posicion_, 2) == "\\u") {
            posicion_ += 2;
            codigo = 0x10000 + ((codigo - 0xD800) << 10) + (leerCuatroHex() - 0xDC00);
        }
        trazalia::anadirUtf8(texto, codigo);
    }

    char32_t leerCuatroHex() {
        unsigned valor = 0;
        const char* inicio = texto_.data() + posicion_;
        // Exactly four hex digits must remain and all four must be consumed; "00e9" gives 0xE9.
        if (texto_.size() - posicion_ < 4 ||
            std::from_chars(inicio, inicio + 4, valor, 16).ptr != inicio + 4)
            fallo("escape \\u mal formado");
        posicion_ += 4;
        return valor;
    }

    static Json conValor(bool booleano) {
        Json valor = deTipo(Json::Tipo::Booleano);
        valor.booleano = booleano;
        return valor;
    }

    // The table is built once for the class. null maps to a default Json, whose type is Nulo.
    static inline const std::pair<std::string_view, Json> PALABRAS[] = {
        {"true", conValor(true)},
        {"false", conValor(false)},
        {"null", Json{}},
    };

    std::string_view texto_;
    std::size_t posicion_ = 0;
};

} // namespace

const Json* Json::buscar(std::string_view clave) const {
    // A linear scan in file order. On a value that is not an object, the member vector is empty
    // and nothing is found.
    for (const auto& [nombre, valor] : objeto)
        if (nombre == clave)
            return &valor;
    return nullptr;
}

const Json& Json::operator[](std::string_view clave) const {
    if (const Json* valor = buscar(clave))
        return *valor;
    throw std::runtime_error("JSON: falta el miembro " + std::string(clave));
}

Json leerJson(std::string_view texto) {
    return Analizador(texto).documento();
}

} // namespace trazalia::prueba
