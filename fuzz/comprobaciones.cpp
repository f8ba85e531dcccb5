/*
 * Shared helpers for the fuzz targets. exigir prints the broken promise and aborts, so every check
 * ends the run as a crash. documentoInicial maps a fuzzer byte to one of five static starting
 * documents: empty, a two-parcel one with data, and three near the capacity limits. copiaDe hands
 * out static copies that targets may change. Those copies are overwritten on the next call, so a
 * returned reference holds only until then. The remaining functions check invariants of a
 * document, strict UTF-8 and UTM ranges.
 */
#include "comprobaciones.h"

#include "import/flujo_elementos.h"
#include "model/numeros.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace trazalia::fuzz {

namespace {

// A ring of n points around (cx, cy), labelled from 1.
std::vector<Punto> anillo(int n, double cx, double cy, double radio, int primerNumero = 1) {
    std::vector<Punto> puntos;
    for (int k = 0; k < n; ++k) {
        // Angles are evenly spaced. The extra 0.0005 * k shifts each point east by half a
        // millimetre per index, so point k = 2 moves 1 mm.
        const double angulo = 6.283185307179586 * k / n;
        puntos.push_back({std::to_string(primerNumero + k),
                          cx + radio * std::cos(angulo) + 0.0005 * k,
                          cy + radio * std::sin(angulo)});
    }
    return puntos;
}

// Islands of the given sizes, one after the other in puntosIslas.
void anadirIslas(Parcela& parcela, const std::vector<int>& tamanos) {
    for (const int tamano : tamanos) {
        // inicio is the 1-based index of the island's first point in puntosIslas. With 3 points
        // already there, a one-point island gets inicio 4 and fin 4, both stored as floats.
        const auto inicio = static_cast<int>(parcela.puntosIslas.size()) + 1;
        for (Punto& p : anillo(tamano, 440100, 4474100, 5, inicio))
            parcela.puntosIslas.push_back(std::move(p));
        parcela.islas.push_back({static_cast<float>(inicio),
                                 static_cast<float>(inicio + tamano - 1),
                                 "isla " + std::to_string(parcela.islas.size() + 1)});
    }
}

ConjuntoParcelas conDatos() {
    ConjuntoParcelas conjunto;
    // The document ends with one parcel more than the vector holds: two here, as parcela(2) needs.
    // parcelasCasiLlenas counts on the same rule.
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(1));
    conjunto.parcela(1).puntos = anillo(4, 439900, 4474000, 50);
    conjunto.parcela(1).refCatastral = "1234567VK4713S";
    Parcela& segunda = conjunto.parcela(2);
    segunda.puntos = anillo(5, 440100, 4474100, 40);
    segunda.identificativo = "FINCA-2";
    segunda.sistemaReferencia = "ETRS89 HUSO 30";
    // The 3 island points are the base the near-full documents build on. MAX_ISLAS - 2 more
    // islands give MAX_ISLAS - 1, and MAX_PUNTOS - 5 - 3 more points give MAX_PUNTOS - 5.
    anadirIslas(segunda, {3});
    // Parcel 2 is made current so that actual() in the near-full builders extends it.
    conjunto.ponerParcelaActual(2);
    conjunto.NumDecimales = 3;
    conjunto.Peticionario = "Ana Núñez";
    return conjunto;
}

// One island short of MAX_ISLAS, in one point each.
ConjuntoParcelas islasCasiLlenas() {
    ConjuntoParcelas conjunto = conDatos();
    anadirIslas(conjunto.actual(), std::vector<int>(MAX_ISLAS - 2, 1));
    return conjunto;
}

// Five points short of MAX_PUNTOS in the islands.
ConjuntoParcelas puntosIslasCasiLlenos() {
    ConjuntoParcelas conjunto = conDatos();
    anadirIslas(conjunto.actual(), {MAX_PUNTOS - 5 - 3});
    return conjunto;
}

// One parcel short of MAX_PARCELAS.
ConjuntoParcelas parcelasCasiLlenas() {
    ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>((MAX_PARCELAS - 1) - 1));
    for (int i = 1; i <= conjunto.numParcelas(); ++i)
        conjunto.parcela(i).puntos = anillo(3, 430000 + 100.0 * i, 4470000, 20);
    conjunto.ponerParcelaActual(conjunto.numParcelas());
    return conjunto;
}

bool esContinuacion(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed sequence at p, or 0.
std::size_t secuenciaUtf8(std::string_view t, std::size_t p) {
    // The leading byte fixes the length and its payload bits. C0, C1 and F5 to FF are rejected
    // outright. For C3 A9: 3 << 6 | 0x29 = 0xE9, which is at least 0x80, so the result is 2.
    const auto c = static_cast<unsigned char>(t[p]);
    std::size_t largo = 0;
    char32_t valor = 0;
    char32_t minimo = 0;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        largo = 2, valor = c & 0x1F, minimo = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        largo = 3, valor = c & 0x0F, minimo = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        largo = 4, valor = c & 0x07, minimo = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short at the end of the view returns 0 instead of reading past it.
    if (p + largo > t.size())
        return 0;
    for (std::size_t i = 1; i < largo; ++i) {
        const auto b = static_cast<unsigned char>(t[p + i]);
        if (!esContinuacion(b))
            return 0;
        valor = valor << 6 | (b & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values above 10FFFF and the
    // surrogates D800 to DFFF.
    const bool bien = valor >= minimo && valor <= 0x10FFFF && (valor < 0xD800 || valor > 0xDFFF);
    return bien ? largo : 0;
}

bool entero(float valor) {
    // NaN and infinities fail; 3.0 passes and 3.5 fails.
    return std::isfinite(valor) && std::trunc(valor) == valor;
}

} // namespace

void exigir(bool cumplida, const char* promesa) {
    if (cumplida)
        return;
    std::fprintf(stderr, "Promesa incumplida: %s\n", promesa);
    std::abort();
}

const ConjuntoParcelas& documentoInicial(std::uint8_t eleccion, bool conParcelas) {
    // Built once on first call and shared by every later input. Out of 16 slots, the empty and
    // data documents take 6 each, islas takes 2, and puntos and parcelas take 1 each.
    static const ConjuntoParcelas vacio;
    static const ConjuntoParcelas datos = conDatos();
    static const ConjuntoParcelas islas = islasCasiLlenas();
    static const ConjuntoParcelas puntos = puntosIslasCasiLlenos();
    static const ConjuntoParcelas parcelas = parcelasCasiLlenas();
    static const std::array<const ConjuntoParcelas*, 16> reparto = {
        &vacio, &vacio, &vacio, &vacio, &vacio, &vacio, &datos,  &datos,
        &datos, &datos, &datos, &datos, &islas, &islas, &puntos, &parcelas};
    const ConjuntoParcelas* elegido = reparto[eleccion % reparto.size()];
    // Without conParcelas, slot 15 yields the data document instead of the near-full parcel count.
    return elegido == &parcelas && !conParcelas ? datos : *elegido;
}

ConjuntoParcelas& copiaDe(const ConjuntoParcelas& inicial, int cual) {
    // Two reusable slots. A new call overwrites its slot, and an index outside 0 and 1 throws from
    // at().
    static std::array<ConjuntoParcelas, 2> copias;
    ConjuntoParcelas& copia = copias.at(static_cast<std::size_t>(cual));
    copia = inicial;
    return copia;
}

bool releer(std::string_view entrada) {
    // About one input in four is chosen. Within a run the same bytes always get the same answer.
    return std::hash<std::string_view>{}(entrada) % 4 == 0;
}

Parcela& copiaDe(const Parcela& parcela) {
    // Shared like the document slots: each call replaces what the previous reference saw.
    static Parcela copia;
    copia = parcela;
    return copia;
}

bool mismoDocumento(const ConjuntoParcelas& a, const ConjuntoParcelas& b) {
    // The parcel counts are compared first, so the loop stays within both documents.
    if (a.numParcelas() != b.numParcelas() || a.parcelaActual() != b.parcelaActual() ||
        a.NumDecimales != b.NumDecimales || a.Peticionario != b.Peticionario ||
        a.superficiesIslas != b.superficiesIslas || a.modoMezcla != b.modoMezcla ||
        a.editandoEdificio != b.editandoEdificio)
        return false;
    for (int i = 1; i <= a.numParcelas(); ++i)
        if (!(a.parcela(i) == b.parcela(i)))
            return false;
    return true;
}

void comprobarCapacidades(const ConjuntoParcelas& conjunto) {
    exigir(conjunto.numParcelas() >= 1 && conjunto.numParcelas() <= MAX_PARCELAS,
           "NumParcelas entre 1 y MAX_PARCELAS");
    exigir(conjunto.parcelaActual() >= 1 && conjunto.parcelaActual() <= conjunto.numParcelas(),
           "ParcelaActual es una de las parcelas");
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        const Parcela& p = conjunto.parcela(i);
        exigir(p.puntos.size() <= MAX_PUNTOS, "a lo sumo MAX_PUNTOS puntos en el contorno");
        exigir(p.puntosIslas.size() <= MAX_PUNTOS, "a lo sumo MAX_PUNTOS puntos en las islas");
        exigir(p.islas.size() <= MAX_ISLAS, "a lo sumo MAX_ISLAS islas");
        exigir(p.recintos.size() <= MAX_RECINTOS, "a lo sumo MAX_RECINTOS recintos");
        for (const Recinto& r : p.recintos)
            exigir(r.puntos.size() <= MAX_PUNTOS_RECINTO, "a lo sumo MAX_PUNTOS_RECINTO puntos");
        // Islands with fin < inicio are empty and skipped. After sorting, [1,3] followed by [3,5]
        // fails because both hold point 3.
        std::vector<std::pair<float, float>> ocupados;
        for (const Isla& isla : p.islas) {
            exigir(entero(isla.inicio) && entero(isla.fin), "rangos de isla enteros");
            if (isla.fin < isla.inicio)
                continue;
            exigir(isla.inicio >= 1 && isla.fin <= static_cast<float>(p.puntosIslas.size()),
                   "cada isla dentro de puntosIslas");
            ocupados.emplace_back(isla.inicio, isla.fin);
        }
        std::sort(ocupados.begin(), ocupados.end());
        for (std::size_t k = 1; k < ocupados.size(); ++k)
            exigir(ocupados[k].first > ocupados[k - 1].second, "ninguna isla comparte puntos");
    }
}

void comprobarIslasSeguidas(const Parcela& parcela) {
    // Islands must run back to back from 1. An empty island such as inicio 4, fin 3 is allowed,
    // and the next one then starts at 4.
    float finAnterior = 0;
    for (const Isla& isla : parcela.islas) {
        exigir(isla.inicio == finAnterior + 1, "cada isla empieza tras la anterior");
        exigir(isla.fin >= isla.inicio - 1, "ninguna isla acaba antes de empezar");
        finAnterior = isla.fin;
    }
}

bool enRangoUtm(const Punto& punto) {
    // A point at (440000, 4470000) passes; both bounds on each axis are inclusive.
    return punto.x >= 100000 && punto.x <= 900000 && punto.y >= 900000 && punto.y <= 9000000;
}

bool utf8Valido(std::string_view texto) {
    for (std::size_t p = 0; p < texto.size();) {
        const std::size_t largo = secuenciaUtf8(texto, p);
        if (largo == 0)
            return false;
        p += largo;
    }
    return true;
}

int vecesAviso(const std::vector<Aviso>& avisos, std::string_view texto) {
    // Only exact matches count, and each repeat counts separately.
    return static_cast<int>(std::count_if(avisos.begin(), avisos.end(),
                                          [&](const Aviso& a) { return a.texto == texto; }));
}

const ConjuntoParcelas& documentoVaciado() {
    // Built once, through vaciarConjunto, rather than as a plain default document.
    static const ConjuntoParcelas conjunto = [] {
        ConjuntoParcelas c;
        c.vaciarConjunto();
        return c;
    }();
    return conjunto;
}

int primeraEscribible(const ConjuntoParcelas& inicial, bool agregar) {
    // Without agregar, writing starts at parcel 1.
    if (!agregar)
        return 1;
    const int ultima = inicial.numParcelas();
    // When appending, a last parcel with fewer than 3 points is reused. Otherwise writing starts
    // at the next one, so 2 parcels whose last has 5 points give 3.
    return inicial.parcela(ultima).puntos.size() < 3 ? ultima : ultima + 1;
}

} // namespace trazalia::fuzz
