/*
 * Tests the number routines. valorNumerico reads the leading number of a text and must match
 * std::from_chars on plain texts and the digit walk valorNumericoPorCifras on any text.
 * textoNumero writes fifteen significant digits, or seven for floats, with a leading blank for
 * non-negative values. textoExacto writes the shortest text that reads back to the same double.
 * redondear rounds halves to even and must agree with redondearPorTexto.
 */
#include "model/numeros.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace trazalia {
namespace {

// from_chars leaves the value unchanged when it finds no number or the number is out of range, so
// such texts read as 0. It takes no leading blank or plus sign, so it is only given plain texts.
double leerConFromChars(const std::string& texto) {
    double valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

// Equal bit for bit, so that -0 and 0 differ.
void esperarIdenticos(double obtenido, double esperado, const std::string& caso) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(obtenido), std::bit_cast<std::uint64_t>(esperado))
        << caso << ": " << obtenido << " vs " << esperado;
}

// Blanks between sign, digits and exponent are skipped, and D works like E. Reading stops at the
// first character that cannot continue the number, and a dangling exponent is ignored. A second
// sign gives 0, and an overflow gives 0. -0 gives +0, since the check is bit for bit. Long
// integers round to the nearest double, with ties to even, as 9007199254740993 shows.
TEST(ValorNumerico, LeeElNumeroInicialComoVal) {
    const struct {
        const char* texto;
        double esperado;
    } casos[] = {
        {" .5", 0.5},
        {"-2.5", -2.5},
        {"440985.012", 440985.012},
        {"1.5E3", 1500},
        {"1.5e3", 1500},
        {"1.5D2", 150},
        {"2d-2", 0.02},
        {"+.5e+1", 5},
        {"1e", 1},
        {"1e+", 1},
        {"1E 2", 100},
        {"1.5E3.2", 1500},
        {"1,5", 1},
        {"1 2 3", 123},
        {"1 234.5", 1234.5},
        {" - 5", -5},
        {"\t-  7.25", -7.25},
        {"\n12\r", 12},
        {"12abc", 12},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"--5", 0},
        {"-+5", 0},
        {"1.2.3", 1.2},
        {".", 0},
        {"-.", 0},
        {".e5", 0},
        {"E5", 0},
        {"0.000", 0},
        {"-0", 0},
        {"007", 7},
        {"0.000125", 0.000125},
        {"1e999", 0},
        {"-1e999", 0},
        {"1e-999", 0},
        {"12345678901234567890123", 12345678901234567890123.0},
        {"9007199254740993", 9007199254740992.0},
    };
    for (const auto& caso : casos) {
        esperarIdenticos(valorNumerico(caso.texto), caso.esperado, caso.texto);
    }
}

// Coordinates as the readers write them, and longer texts that take the general route.
TEST(ValorNumerico, DaElMismoDobleQueFromChars) {
    // Each text has up to 12 integer digits, a point and up to 25 fraction digits. One in four
    // also gets an exponent from -330 to 330, which reaches past both ends of the double range.
    std::mt19937_64 azar(20240601);
    std::uniform_int_distribution<int> cifra(0, 9);
    std::uniform_int_distribution<int> largoEntero(0, 12);
    std::uniform_int_distribution<int> largoFraccion(0, 25);
    std::uniform_int_distribution<int> exponente(-330, 330);
    for (int i = 0; i < 200000; ++i) {
        std::string texto;
        for (int n = largoEntero(azar); n > 0; --n) {
            texto += static_cast<char>('0' + cifra(azar));
        }
        texto += '.';
        for (int n = largoFraccion(azar); n > 0; --n) {
            texto += static_cast<char>('0' + cifra(azar));
        }
        // Both digit loops can come out empty, and a lone point is replaced by 0.
        if (texto == ".") {
            texto = "0";
        }
        if (i % 4 == 0) {
            texto += 'e';
            texto += std::to_string(exponente(azar));
        }
        const double esperado = leerConFromChars(texto);
        // A value that is not finite is expected to read as 0, the rule valorNumerico keeps for
        // overflow.
        esperarIdenticos(valorNumerico(texto), std::isfinite(esperado) ? esperado : 0, texto);
    }
}

// The plain-number route and the digit walk must read every text alike: random texts built
// from the characters numbers are written with, and every field of every fixture file.
void esperarMismaLectura(std::string_view texto) {
    esperarIdenticos(valorNumerico(texto), valorNumericoPorCifras(texto), std::string(texto));
}

TEST(ValorNumerico, LasDosViasLeenIgualTextosAlAzar) {
    // Digits fill 40 of the 53 characters, so most texts hold numbers mixed with points, exponent
    // letters, signs and separators.
    constexpr std::string_view SIGNOS = "0123456789012345678901234567890123456789..eEdD+- ,\t\nx";
    std::mt19937_64 azar(1303);
    std::uniform_int_distribution<std::size_t> signo(0, SIGNOS.size() - 1);
    std::uniform_int_distribution<int> largo(0, 30);
    for (int i = 0; i < 300000; ++i) {
        std::string texto;
        for (int n = largo(azar); n > 0; --n) {
            texto += SIGNOS[signo(azar)];
        }
        esperarMismaLectura(texto);
    }
}

TEST(ValorNumerico, LasDosViasLeenIgualCadaCampoDeLasFixtures) {
    int campos = 0;
    for (const auto& entrada :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(TRAZALIA_FIXTURES))) {
        if (!entrada.is_regular_file()) {
            continue;
        }
        std::ifstream fichero(entrada.path(), std::ios::binary);
        const std::string contenido{std::istreambuf_iterator<char>(fichero), {}};
        std::size_t inicio = 0;
        while (inicio < contenido.size()) {
            // Fields are cut at blanks, line ends and CSV and XML separators. Two separators in a
            // row give an empty field, which is read too.
            std::size_t fin = contenido.find_first_of(" \t\r\n,;\"<>", inicio);
            fin = fin == std::string::npos ? contenido.size() : fin;
            esperarMismaLectura(std::string_view(contenido).substr(inicio, fin - inicio));
            // The next field starts past the separator. A text that ends in one stops here, with
            // no empty last field.
            inicio = fin + 1;
            ++campos;
        }
    }
    EXPECT_GT(campos, 100000); // the fixtures were found and walked
}

// Exact decimal text, "D.DDD...eX", of the point halfway between the subnormals k and k + 1
// times the least one: half of (2k + 1) times the least, a double whose exact digits to_chars
// gives, and halving is multiplying the digits by 5 one place further right.
std::string mitadEntreSubnormales(int k) {
    // An odd multiple of the least subnormal is an exact double with finitely many decimal digits.
    const double impar = (2 * k + 1) * std::numeric_limits<double>::denorm_min();
    std::string texto(1000, ' ');
    // With 800 significant digits the scientific text holds every exact digit, padded with zeros.
    // The 1000-character buffer leaves room for them and the exponent.
    const char* fin = std::to_chars(texto.data(), texto.data() + texto.size(), impar,
                                    std::chars_format::scientific, 800)
                          .ptr;
    const auto e = texto.find('e');
    const int exponente = std::stoi(texto.substr(e + 1, fin - texto.data() - e - 1));
    std::string cifras = texto.substr(0, 1) + texto.substr(2, e - 2);
    // Multiplying by 5 can add a digit in front, so the product gets one more place, filled by the
    // final carry.
    std::string quintuplo(cifras.size() + 1, '0');
    // For k = 2, five times the least subnormal prints as 2.47...e-323. Times 5, its digits become
    // 12.35..., and with the point after the first digit this reads 1.235...e-323, which is half
    // the value with the same exponent.
    for (int i = static_cast<int>(cifras.size()) - 1, acarreo = 0; i >= -1; --i) {
        const int producto = (i >= 0 ? (cifras[i] - '0') * 5 : 0) + acarreo;
        quintuplo[i + 1] = static_cast<char>('0' + producto % 10);
        acarreo = producto / 10;
    }
    return quintuplo.substr(0, 1) + "." + quintuplo.substr(1) + "e" + std::to_string(exponente);
}

// A text exactly halfway between two doubles goes to the even one; any digit beyond it, however
// far, moves it to the other. The halfway point between two subnormals has 758 digits.
TEST(ValorNumerico, LaUltimaCifraDecideElRedondeo) {
    // This is exactly halfway between 1 and nextafter(1, 2), so the tie goes to the even 1.
    const std::string entreUnoYSiguiente =
        "1.00000000000000011102230246251565404236316680908203125";
    const double siguienteAUno = std::nextafter(1.0, 2.0);
    const std::string subnormal = mitadEntreSubnormales(2);
    const auto e = subnormal.find('e');
    // A 1 placed before the exponent lifts the text just above the halfway point.
    const std::string subnormalEncima = subnormal.substr(0, e) + "1" + subnormal.substr(e);
    // The tie between 2 and 3 times the least subnormal goes to 2, the even one.
    const double minimo = std::numeric_limits<double>::denorm_min();
    const struct {
        std::string texto;
        double esperado;
    } casos[] = {
        {entreUnoYSiguiente, 1.0},
        {entreUnoYSiguiente + "1", siguienteAUno},
        {entreUnoYSiguiente + std::string(1000, '0') + "1", siguienteAUno},
        {subnormal, 2 * minimo},
        {subnormalEncima, 3 * minimo},
    };
    // valorNumerico and from_chars must both round this way. The label keeps 30 characters,
    // because the texts run to hundreds.
    for (const auto& caso : casos) {
        esperarIdenticos(valorNumerico(caso.texto), caso.esperado, caso.texto.substr(0, 30));
        esperarIdenticos(leerConFromChars(caso.texto), caso.esperado, caso.texto.substr(0, 30));
    }
}

// There is no zero before the point. 1E+15, the 16-digit value and 1E-05 take exponent form with a
// sign and two digits, while 15-digit integers and .0001 stay plain. -0 prints as 0.
TEST(TextoNumero, EscribeComoStr) {
    const struct {
        double valor;
        const char* esperado;
    } casos[] = {
        {0.5, " .5"},
        {-0.5, "-.5"},
        {-2.5, "-2.5"},
        {440985.012, " 440985.012"},
        {4650123.5, " 4650123.5"},
        {1e15, " 1E+15"},
        {-1e15, "-1E+15"},
        {0.00001, " 1E-05"},
        {0.0001, " .0001"},
        {123456789012345, " 123456789012345"},
        {1234567890123456, " 1.23456789012346E+15"},
        {0.1 + 0.2, " .3"},
        {0, " 0"},
        {-0.0, " 0"},
        {7, " 7"},
        {-300, "-300"},
        {1.0 / 3, " .333333333333333"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(textoNumero(caso.valor), caso.esperado) << caso.valor;
    }
}

// Seven significant digits: 2.22f prints as 2.22, not as the digits of its binary value, and
// 12345678 takes exponent form.
TEST(TextoNumero, SimpleUsaSieteCifras) {
    EXPECT_EQ(textoNumero(2.22f), " 2.22");
    EXPECT_EQ(textoNumero(1235.0f), " 1235");
    EXPECT_EQ(textoNumero(-0.25f), "-.25");
    EXPECT_EQ(textoNumero(1234.567f), " 1234.567");
    EXPECT_EQ(textoNumero(12345678.0f), " 1.234568E+07");
}

// Unlike textoNumero, textoExacto keeps the zero before the point in -0.5, and it writes -0 as 0.
TEST(TextoExacto, EsElTextoMasCortoQueVuelveAlMismoDoble) {
    EXPECT_EQ(textoExacto(438185.548), " 438185.548");
    EXPECT_EQ(textoExacto(298756.1654), " 298756.1654");
    EXPECT_EQ(textoExacto(438185.54799231234), " 438185.54799231235");
    EXPECT_EQ(textoExacto(-0.5), "-0.5");
    EXPECT_EQ(textoExacto(-0.0), " 0");
    std::mt19937_64 azar(11);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int k = 0; k < 100'000; ++k) {
        double valor = std::bit_cast<double>(bits(azar));
        if (!std::isfinite(valor))
            continue;
        if (k % 2 == 0) // coordinates as CAD programs keep them
            valor = std::ldexp(static_cast<double>(bits(azar) >> 11), -53) * 5e6;
        // -0 comes back as +0, since textoExacto writes it as 0.
        esperarIdenticos(valorNumerico(textoExacto(valor)), valor == 0 ? 0.0 : valor,
                         textoExacto(valor));
    }
}

TEST(TextoNumero, NoDependeDelLocaleDeC) {
    const char* const anterior = std::setlocale(LC_NUMERIC, nullptr);
    const std::string guardado = anterior ? anterior : "C";
    // This locale uses a comma as the decimal point, so a point in the output shows textoNumero
    // ignores LC_NUMERIC.
    if (std::setlocale(LC_NUMERIC, "es_ES.UTF-8") == nullptr) {
        GTEST_SKIP() << "es_ES.UTF-8 no está instalado";
    }
    const std::string texto = textoNumero(440985.5);
    // The locale goes back before the check, so no later test runs under the Spanish one.
    std::setlocale(LC_NUMERIC, guardado.c_str());
    EXPECT_EQ(texto, " 440985.5");
}

// Halves are judged on the shortest decimal text of the value. So 2.675 and 0.015, stored just
// below their halves, still go to the even digit, 2.68 and 0.02. Both routines must give the same
// bits.
TEST(Redondear, LasMitadesVanAlPar) {
    const struct {
        double valor;
        int decimales;
        double esperado;
    } casos[] = {
        {440985.0125, 3, 440985.012},
        {440985.0135, 3, 440985.014},
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {100.125, 2, 100.12},
        {100.375, 2, 100.38},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {-3.5, 0, -4},
        {0.5, 0, 0},
        {1234.5, 0, 1234},
        {1234.51, 0, 1235},
        {1234.49, 0, 1234},
        {9.995, 2, 10},
        {-9.995, 2, -10},
        {0.004, 2, 0},
        {0.005, 2, 0},
        {0.015, 2, 0.02},
        {440985.0124999, 3, 440985.012},
        {440985.012, 3, 440985.012},
        {1e20, 2, 1e20},
        {123456789012.345, 2, 123456789012.34},
        {123456789012.3451, 2, 123456789012.35},
        {0.1 + 0.2, 15, 0.3},
        {2.675, 2, 2.68},
        {1.0000000000000002, 15, 1},
    };
    for (const auto& caso : casos) {
        const std::string nombre =
            std::to_string(caso.valor) + " a " + std::to_string(caso.decimales);
        esperarIdenticos(redondear(caso.valor, caso.decimales), caso.esperado, nombre);
        esperarIdenticos(redondearPorTexto(caso.valor, caso.decimales), caso.esperado, nombre);
    }
}

TEST(Redondear, ValoresNoFinitosQuedanIguales) {
    const double infinito = std::numeric_limits<double>::infinity();
    EXPECT_EQ(redondear(infinito, 2), infinito);
    EXPECT_EQ(redondear(-infinito, 0), -infinito);
    EXPECT_TRUE(std::isnan(redondear(std::nan(""), 2)));
}

// Halves written with d+1 decimals, the doubles on either side of them, and values anywhere:
// the quick route must agree with the digit-by-digit one on every one.
TEST(Redondear, LaViaRapidaCoincideConLaDeCifras) {
    std::mt19937_64 azar(7);
    std::uniform_int_distribution<int> decimales(0, 15);
    std::uniform_int_distribution<int> magnitud(0, 17);
    std::uniform_real_distribution<double> unidad(0, 1);
    for (int i = 0; i < 300000; ++i) {
        const int d = decimales(azar);
        // escala is 10^(m-d), so entero, drawn below 10^m, has up to m digits.
        const double escala = std::pow(10.0, magnitud(azar) - d);
        const auto entero = static_cast<long long>(unidad(azar) * escala * std::pow(10.0, d));
        // The digits of entero are followed by 5 and scaled by 10^-(d+1). For entero 123 and d 2
        // this gives 1235e-3, or 1.235, a half at two decimals.
        const std::string mitad = std::to_string(entero) + "5e-" + std::to_string(d + 1);
        const double enMitad = (i % 2 ? -1 : 1) * leerConFromChars(mitad);
        const double cualquiera = (unidad(azar) - 0.5) * escala;
        // The loop checks the half, its neighbours toward zero and away from it, and a value
        // anywhere within half of escala either side of zero.
        for (const double v : {enMitad, std::nextafter(enMitad, 0.0),
                               std::nextafter(enMitad, 2 * enMitad), cualquiera}) {
            esperarIdenticos(redondear(v, d), redondearPorTexto(v, d),
                             mitad + " a " + std::to_string(d));
        }
    }
}

} // namespace
} // namespace trazalia
