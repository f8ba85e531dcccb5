#include "model/numeros.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace trazalia {

namespace {

// Every power of ten up to 1e22 is exact in a double.
constexpr std::array<double, 23> POTENCIAS_DE_DIEZ = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A double's rounding can depend on up to 768 significant digits. Keeping more than that, plus
// one nonzero digit standing for everything dropped, leaves the text on the same side of every
// rounding boundary as the full one.
constexpr int DIGITOS_GUARDADOS = 800;
constexpr int DIGITOS_ENTERO_EXACTO = 19; // always fit in 64 bits
constexpr std::uint64_t MAXIMO_ENTERO_EXACTO = std::uint64_t{1} << 53;
constexpr long long TOPE_EXPONENTE = 1'000'000'000'000'000; // far beyond any double's range

bool esBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool esCifra(char c, unsigned& cifra) {
    cifra = static_cast<unsigned char>(c) - unsigned{'0'};
    return cifra < 10;
}

// Walks the digits of a number, at most one '.' among them and blanks anywhere, handing each
// digit to the destino; returns where the digits end.
template <typename Destino>
const char* recorrerCifras(const char* p, const char* fin, Destino& destino) {
    bool enFraccion = false;
    for (unsigned cifra = 0; p != fin; ++p) {
        if (esCifra(*p, cifra)) {
            destino.anadir(cifra, enFraccion);
        } else if (*p == '.' && !enFraccion) {
            enFraccion = true;
        } else if (!esBlanco(*p)) {
            break;
        }
    }
    return p;
}

// Every coordinate of every refresh is read: this first pass only counts and keeps the digits
// as an integer, which is all the usual coordinate needs.
struct Cuenta {
    std::uint64_t entero = 0; // exact while cifras <= 19
    int cifras = 0;
    int decimales = 0;

    void anadir(unsigned cifra, bool enFraccion) {
        entero = entero * 10 + cifra;
        ++cifras;
        decimales += enFraccion ? 1 : 0;
    }
};

// The general form, for the rare text the count cannot read exactly: significant digits times
// a power of ten, valor = digitos * 10^exponente.
struct Decimal {
    std::array<char, DIGITOS_GUARDADOS> digitos; // left uninitialised: only cantidad are read
    int cantidad = 0;
    bool truncado = false; // a nonzero digit was dropped beyond the ones kept
    long long exponente = 0;

    void anadir(unsigned cifra, bool enFraccion) {
        if (cantidad == 0 && cifra == 0) {
            exponente -= enFraccion ? 1 : 0;
        } else if (cantidad < DIGITOS_GUARDADOS) {
            digitos[static_cast<std::size_t>(cantidad++)] = static_cast<char>('0' + cifra);
            exponente -= enFraccion ? 1 : 0;
        } else {
            truncado = truncado || cifra != 0;
            exponente += enFraccion ? 0 : 1;
        }
    }
};

// Walks a text as Val reads it: blanks are invisible wherever they stand.
class Lector {
public:
    explicit Lector(std::string_view texto)
        : p_(texto.data())
        , fin_(texto.data() + texto.size()) {}

    const char* posicion() const { return p_; }
    const char* fin() const { return fin_; }
    void saltarA(const char* p) { p_ = p; }

    char actual() {
        while (p_ != fin_ && esBlanco(*p_)) {
            ++p_;
        }
        return p_ == fin_ ? '\0' : *p_;
    }
    bool tomar(char c) {
        if (actual() != c) {
            return false;
        }
        ++p_;
        return true;
    }
    bool tomarCifra(unsigned& cifra) {
        const bool hay = esCifra(actual(), cifra);
        p_ += hay ? 1 : 0;
        return hay;
    }

private:
    const char* p_;
    const char* fin_;
};

bool tomarSigno(Lector& lector) {
    const bool negativo = lector.tomar('-');
    if (!negativo) {
        lector.tomar('+');
    }
    return negativo;
}

long long leerExponente(Lector& lector) {
    if (!lector.tomar('E') && !lector.tomar('e') && !lector.tomar('D') && !lector.tomar('d')) {
        return 0;
    }
    const bool negativo = tomarSigno(lector);
    long long exponente = 0;
    unsigned cifra = 0;
    while (lector.tomarCifra(cifra)) {
        exponente = std::min(exponente * 10 + cifra, TOPE_EXPONENTE);
    }
    return negativo ? -exponente : exponente;
}

// Both factors are exact, so the one operation rounds correctly.
bool valorDirecto(const Cuenta& cuenta, long long exponente, double& valor) {
    if (cuenta.cifras > DIGITOS_ENTERO_EXACTO || cuenta.entero > MAXIMO_ENTERO_EXACTO ||
        exponente < -22 || exponente > 22) {
        return false;
    }
    const auto mantisa = static_cast<double>(cuenta.entero);
    const double potencia = POTENCIAS_DE_DIEZ[static_cast<std::size_t>(std::abs(exponente))];
    valor = exponente < 0 ? mantisa / potencia : mantisa * potencia;
    return true;
}

double valorPorTexto(const Decimal& d, long long exponenteEscrito) {
    if (d.cantidad == 0) {
        return 0;
    }
    std::array<char, DIGITOS_GUARDADOS + 32> texto;
    char* p = std::copy_n(d.digitos.data(), d.cantidad, texto.data());
    if (d.truncado) {
        *p++ = '1';
    }
    *p++ = 'e';
    const long long exponente = d.exponente + exponenteEscrito - (d.truncado ? 1 : 0);
    p = std::to_chars(p, texto.data() + texto.size(), exponente).ptr;
    double valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), p, valor);
    return error == std::errc{} && std::isfinite(valor) ? valor : 0.0;
}

} // namespace

double valorNumericoPorCifras(std::string_view texto) {
    Lector lector(texto);
    const bool negativo = tomarSigno(lector);
    const char* const cifras = lector.posicion();
    Cuenta cuenta;
    lector.saltarA(recorrerCifras(cifras, lector.fin(), cuenta));
    if (cuenta.cifras == 0) {
        return 0;
    }
    const long long exponente = leerExponente(lector);
    double valor = 0;
    if (!valorDirecto(cuenta, exponente - cuenta.decimales, valor)) {
        Decimal decimal;
        recorrerCifras(cifras, lector.fin(), decimal);
        valor = valorPorTexto(decimal, exponente);
    }
    if (valor == 0) {
        return 0; // no "-0"
    }
    return negativo ? -valor : valor;
}

// Nearly every text read is a plain number, "-412345.678901234" or "1.5e-3", with nothing
// before or after it: fast_float reads those whole, correctly rounded, at twice the speed of
// the standard from_chars, and the digit walk takes everything else (blanks, '+', D
// exponents, a trailing comma, a number out of range).
double valorNumerico(std::string_view texto) {
    const char* inicio = texto.data();
    const char* fin = inicio + texto.size();
    const char* cifra = inicio != fin && *inicio == '-' ? inicio + 1 : inicio;
    if (cifra != fin && (*cifra == '.' || (*cifra >= '0' && *cifra <= '9'))) {
        double valor = 0;
        const auto [leido, error] = fast_float::from_chars(inicio, fin, valor);
        if (error == std::errc{} && leido == fin && std::isfinite(valor)) {
            return valor == 0 ? 0.0 : valor;
        }
    }
    return valorNumericoPorCifras(texto);
}

namespace {

// printf's %G, but with '.' whatever the C locale says, without the 0 before the point and
// with the blank Str puts before a number that is not negative.
template <typename Real> std::string textoGeneral(Real valor, int cifras) {
    std::array<char, 48> texto;
    const bool negativo = std::signbit(valor) && valor != 0;
    char* inicio = texto.data() + 1;
    char* fin = std::to_chars(inicio, texto.data() + texto.size(), std::abs(valor),
                              std::chars_format::general, cifras)
                    .ptr;
    if (fin - inicio > 1 && inicio[0] == '0' && inicio[1] == '.') {
        ++inicio;
    }
    *--inicio = negativo ? '-' : ' ';
    std::replace(inicio, fin, 'e', 'E');
    return std::string(inicio, fin);
}

} // namespace

std::string textoNumero(double valor) {
    return textoGeneral(valor, 15);
}

std::string textoNumero(float valor) {
    return textoGeneral(valor, 7);
}

std::string textoExacto(double valor) {
    std::array<char, LARGO_TEXTO_EXACTO> texto;
    return std::string(texto.data(), escribirTextoExacto(texto.data(), valor));
}

double redondearPorTexto(double valor, int decimales) {
    if (!std::isfinite(valor)) {
        return valor;
    }
    decimales = std::clamp(decimales, 0, 15);
    // Shortest round-trip text, "-d.ddde+XX": at most 17 digits.
    std::array<char, 32> texto;
    const char* fin = std::to_chars(texto.data(), texto.data() + texto.size(), valor,
                                    std::chars_format::scientific)
                          .ptr;
    const bool negativo = texto[0] == '-';
    std::array<char, 20> cifras; // cifras[0] takes a carry out of the first digit
    cifras[0] = '0';
    int cantidad = 0;
    const char* p = texto.data() + (negativo ? 1 : 0);
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            cifras[static_cast<std::size_t>(1 + cantidad++)] = *p;
        }
    }
    int exponente = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), fin, exponente);

    const int conservadas = exponente + 1 + decimales;
    if (conservadas >= cantidad) {
        return valor;
    }
    // The shortest text has no trailing zeros: anything after the first dropped digit is nonzero.
    bool subir = false;
    if (conservadas >= 0) {
        const char primera = cifras[static_cast<std::size_t>(1 + conservadas)];
        const bool hayMas = conservadas + 1 < cantidad;
        const bool ultimaImpar = (cifras[static_cast<std::size_t>(conservadas)] - '0') % 2 == 1;
        subir = primera > '5' || (primera == '5' && (hayMas || ultimaImpar));
    }
    const int longitud = std::max(conservadas, 0) + 1;
    for (int i = longitud - 1; subir; --i) {
        char& c = cifras[static_cast<std::size_t>(i)];
        subir = c == '9';
        c = subir ? '0' : static_cast<char>(c + 1);
    }
    // The rounded number is cifras[0 .. longitud) * 10^-decimales.
    std::array<char, 40> redondeado;
    char* q = redondeado.data();
    if (negativo) {
        *q++ = '-';
    }
    q = std::copy_n(cifras.data(), longitud, q);
    *q++ = 'e';
    q = std::to_chars(q, redondeado.data() + redondeado.size(), -decimales).ptr;
    double resultado = 0;
    std::from_chars(redondeado.data(), q, resultado);
    return resultado;
}

// Error bound of the quick route. The product x = |valor| * 10^d is off the exact one by at most
// half an ulp, |x| 2^-53, and the shortest text of valor lies within half an ulp of valor, which
// scaled is again |x| 2^-53. When the fraction of x stands more than |x| 2^-51 from one half
// (twice the sum of both errors, which also covers taking the computed x for the exact one),
// neither the exact value nor its text can be a half or lie on the other side of it, and x
// rounds directly. Tiny and subnormal values have fractions near 0, never near a half. The
// whole part and the fraction of x are exact, and so is the final quotient's rounding: both the
// whole number and 10^d are exact doubles.
//
// Near a half: below 2^44, all decimals with at most d+1 decimals that read back as valor are
// one and the same (they stand 0.1 apart once scaled, while everything reading back as valor
// lies within 2^-8), so valor's shortest text is the half exactly when the half reads back as
// valor. The half (2n+1) / (2 * 10^d) is a quotient of exact doubles, hence correctly rounded,
// and rounding is monotonic, so comparing valor with it also tells the side when it is no half.
double redondear(double valor, int decimales) {
    decimales = std::clamp(decimales, 0, 15);
    const double escala = POTENCIAS_DE_DIEZ[static_cast<std::size_t>(decimales)];
    const double x = std::abs(valor * escala);
    if (!(x < 0x1p44)) {
        return redondearPorTexto(valor, decimales);
    }
    const auto truncado = static_cast<std::int64_t>(x);
    const auto entera = static_cast<double>(truncado);
    const double fraccion = x - entera;
    // Adding and taking away 2^52 rounds to a whole number without a branch, which random
    // coordinates would mispredict half of the time.
    double redondeado = (x + 0x1p52) - 0x1p52;
    if (std::abs(fraccion - 0.5) <= x * 0x1p-51) {
        const double mitad = (2 * entera + 1) / (2 * escala);
        const double absoluto = std::abs(valor);
        const bool enteraPar = truncado % 2 == 0;
        redondeado = absoluto < mitad || (absoluto == mitad && enteraPar) ? entera : entera + 1;
    }
    return std::copysign(redondeado / escala, valor);
}

namespace {

// What the readers round coordinates to: the count of decimals tried first.
constexpr std::size_t DECIMALES_HABITUALES = 3;

// The usual coordinate, a whole part and a few decimals, without the general search for the
// shortest text. For a count of decimals d, the one candidate is the nearest multiple of
// 10^-d, n / 10^d: while n stays below 2^50, the computed product lies within 1/4 of the exact
// one and multiples of 10^-d stand more than an ulp of valor apart, so no other multiple can
// read back as valor. n and 10^d are exact doubles, so their quotient is correctly rounded,
// which is what reading the text gives. Any text with fewer decimals that reads back is the
// same number as the candidate for 3 with its trailing zeros dropped, so 3 is tried first and
// more only when it fails: the first count that reads back has the fewest significant
// digits, and for a value of at least 1 with decimals the fixed form is shorter than the
// exponent form, so this is the text std::to_chars writes. A whole number may be written with
// an exponent ("1e+06"): it goes the general way, like values below 1 and those too large for
// the bound. Gives nullptr then.
char* escribirConDecimales(char* destino, double absoluto) {
    constexpr double TOPE = 0x1p50;
    if (!(absoluto >= 1))
        return nullptr;
    for (std::size_t d = DECIMALES_HABITUALES; d < POTENCIAS_DE_DIEZ.size(); ++d) {
        const double escala = POTENCIAS_DE_DIEZ[d];
        const double x = absoluto * escala;
        if (!(x < TOPE))
            return nullptr;
        auto n = static_cast<std::uint64_t>(x + 0.5);
        if (static_cast<double>(n) / escala != absoluto)
            continue;
        for (; d > 0 && n % 10 == 0; --d)
            n /= 10;
        if (d == 0)
            return nullptr;
        char* fin = std::to_chars(destino, destino + LARGO_TEXTO_EXACTO, n).ptr;
        std::copy_backward(fin - d, fin, fin + 1);
        *(fin - d) = '.';
        return fin + 1;
    }
    return nullptr;
}

} // namespace

char* escribirTextoExacto(char* destino, double valor) {
    const bool negativo = std::signbit(valor) && valor != 0;
    *destino++ = negativo ? '-' : ' ';
    if (char* fin = escribirConDecimales(destino, std::abs(valor)))
        return fin;
    return std::to_chars(destino, destino + LARGO_TEXTO_EXACTO - 1,
                         valor == 0 ? 0.0 : std::abs(valor))
        .ptr;
}

} // namespace trazalia
