/*
 * Builds the full sample project and the helpers that compare and encode project data. Four
 * private builders each make one kind of parcel, and proyectoCompleto places them as parcels 1 to
 * 4 with parcel 2 current. esperarMismoContenido compares a read document with the sample, leaving
 * superficie aside. BytesRga appends little-endian values in the project file's layout, so tests
 * can assemble file bytes by hand.
 */
#include "support/proyecto_ejemplo.h"

#include "model/numeros.h"
#include "model/texto_ansi.h"

#include <gtest/gtest.h>

#include <bit>

namespace trazalia::prueba {

namespace {

std::vector<Punto> anillo(std::initializer_list<std::pair<double, double>> esquinas,
                          const std::string& prefijo) {
    std::vector<Punto> puntos;
    for (const auto& [x, y] : esquinas) {
        const std::string numero = prefijo + std::to_string(puntos.size() + 1);
        puntos.push_back({numero, x, y});
    }
    return puntos;
}

// Every Windows-1252 code from 0 to 255, in UTF-8.
std::string todosLosCodigos() {
    // All 256 byte values, control bytes and zero included, go through ansiAUtf8, so the
    // identifier holds every character the conversion maps.
    std::string ansi;
    for (int codigo = 0; codigo < 256; ++codigo)
        ansi.push_back(static_cast<char>(codigo));
    return ansiAUtf8(ansi);
}

Parcela parcelaConIslas() {
    Parcela p;
    p.puntos = anillo({{440985.123, 4650123.456},
                       {441085.5, 4650123.25},
                       {441085.5, 4650223.0},
                       {440985.123, 4650223.0},
                       {440950.001, 4650170.75}},
                      " ");
    p.esRefCatastral = true;
    p.refCatastral = "9872023VH5797S0001WX";
    p.sistemaReferencia = "ETRS89 HUSO 30";
    // superficie is set although the file does not keep it, and the comparison clears it on the
    // expected side; superficieFijada is the declared area and is compared.
    p.superficie = 10234.5;
    p.superficieFijada = 10230.25f;
    p.inicioCargados = 3;
    p.puntosIslas = anillo({{441000, 4650150},
                            {441010, 4650150},
                            {441010, 4650160},
                            {441000, 4650160},
                            {441050, 4650200},
                            {441060, 4650200},
                            {441055, 4650210}},
                           "");
    // The ranges 1-4 and 5-7 together cover all seven island points.
    p.islas = {{1, 4, "Era de la Peña"}, {5, 7, "Pozo nº 2"}};
    p.edificio.precision = "0.2";
    return p;
}

Parcela piscinaConRecintos() {
    Parcela p;
    p.puntos =
        anillo({{442000, 4651000}, {442030, 4651000}, {442030, 4651015}, {442000, 4651015}}, "");
    p.identificativo = "Huerta Muñoz – «El Cañal»";
    p.sistemaReferencia = "REGCAN95 HUSO 28";
    // fin 0 lies below inicio 1, so this island has no points; the third recinto is empty too.
    p.islas = {{1, 0, "isla sin puntos"}};
    p.tieneRecintos = VERDADERO;
    p.recintos = {
        {anillo({{442100, 4651000}, {442110, 4651000}, {442105, 4651008}}, "R")},
        {anillo({{442200, 4651000}, {442210, 4651000}, {442210, 4651010}, {442200, 4651010}}, "")},
        {}};
    p.edificio.condicion = "functional";
    p.edificio.precision = "0.2";
    p.edificio.esPiscina = 1;
    return p;
}

Parcela edificio() {
    Parcela p;
    p.puntos = anillo({{443000, 4652000}, {443020, 4652000}, {443020, 4652025}}, "");
    p.esRefCatastral = true;
    p.refCatastral = "1234567AB1234C0001XY";
    // The identifier carries every Windows-1252 character.
    p.identificativo = todosLosCodigos();
    p.sistemaReferencia = "ETRS89 HUSO 30";
    p.edificio = {
        "underConstruction", "2020-02-31", "", "1_residential", "12", "0", "3", "1500", "0.15", 0};
    p.esEdificio = true;
    return p;
}

Parcela eliminada() {
    Parcela p;
    // Both name fields hold the deleted-parcel marker; the parcel has no points.
    p.refCatastral = PARCELA_ELIMINADA;
    p.identificativo = PARCELA_ELIMINADA;
    p.sistemaReferencia = "ETRS89 HUSO 30";
    return p;
}

} // namespace

ConjuntoParcelas proyectoCompleto() {
    ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(3));
    conjunto.parcela(1) = parcelaConIslas();
    conjunto.parcela(2) = piscinaConRecintos();
    conjunto.parcela(3) = edificio();
    conjunto.parcela(4) = eliminada();
    conjunto.ponerParcelaActual(2);
    conjunto.NumDecimales = 3;
    conjunto.Peticionario = "José Peña Ibáñez, Mª Ángeles — 25 € “pagados”";
    return conjunto;
}

void esperarMismoContenido(const ConjuntoParcelas& leido, const ConjuntoParcelas& esperado) {
    // ASSERT so that a count mismatch stops the check before the loop reaches parcels the read
    // document lacks.
    ASSERT_EQ(leido.numParcelas(), esperado.numParcelas());
    EXPECT_EQ(leido.NumDecimales, esperado.NumDecimales);
    EXPECT_EQ(leido.Peticionario, esperado.Peticionario);
    for (int p = 1; p <= esperado.numParcelas(); ++p) {
        // The expected parcel is copied, so clearing superficie leaves esperado unchanged; the
        // read side should already hold 0, since the file does not store it.
        Parcela parcela = esperado.parcela(p);
        parcela.superficie = 0;
        EXPECT_EQ(leido.parcela(p), parcela) << "parcela " << p;
    }
}

BytesRga& BytesRga::i2(std::int16_t valor) {
    // Low byte first: 0x1234 is stored as 34 12. A negative value gives its two's complement
    // bytes, so -2 gives FE FF.
    bytes_.push_back(static_cast<char>(valor & 0xFF));
    bytes_.push_back(static_cast<char>((valor >> 8) & 0xFF));
    return *this;
}

BytesRga& BytesRga::r4(float valor) {
    // bit_cast keeps the IEEE bits unchanged; the low half goes first and then the high half, so
    // 1.0f (bits 0x3F800000) gives 00 00 80 3F.
    const auto bits = std::bit_cast<std::uint32_t>(valor);
    i2(static_cast<std::int16_t>(bits & 0xFFFF));
    return i2(static_cast<std::int16_t>(bits >> 16));
}

BytesRga& BytesRga::texto(std::string_view ansi) {
    // Length first as an I2, then each byte widened to an I2 with a zero high byte: the one-byte
    // text 0xF1 writes 01 00 F1 00. The cast to unsigned char keeps bytes above 127 from turning
    // negative.
    i2(static_cast<std::int16_t>(ansi.size()));
    for (const char c : ansi)
        i2(static_cast<unsigned char>(c));
    return *this;
}

} // namespace trazalia::prueba
