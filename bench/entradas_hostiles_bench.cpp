// No file the user opens may hang the program: each reader takes a megabyte of the worst input
// known for it, the patterns that could make a reader go back over what it read, in well
// under a second (the target: under 1 s per MB).
#include "ayuda/lector_rtf.h"
#include "import/flujo_elementos.h"
#include "import/lector_dxf.h"
#include "import/lector_puntos.h"
#include "io/ajustes_version.h"
#include "io/plantilla.h"
#include "proyecto/proyecto_rga.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace trazalia {
namespace {

constexpr std::size_t MEGABYTE = 1 << 20;

// The piece again and again, after the head, up to a megabyte.
std::string repetido(std::string_view pieza, std::string_view cabeza = {}) {
    std::string texto(cabeza);
    while (texto.size() + pieza.size() <= MEGABYTE)
        texto += pieza;
    return texto;
}

using Lectura = std::function<void(std::string_view)>;

void leerElementos(std::string_view texto) {
    FlujoElementos flujo(texto);
    while (flujo.siguiente())
        ;
}

Lectura puntosEn(std::string_view formato, ModoLectura modo) {
    return [formato, modo](std::string_view texto) {
        ConjuntoParcelas conjunto;
        leerPuntosTextoDeContenido(conjunto, texto, {std::string(formato)}, modo);
    };
}

void leerParcelas(std::string_view texto) {
    ConjuntoParcelas conjunto;
    conjunto.vaciarConjunto();
    leerDxfParcelasDeContenido(conjunto, texto, false);
}

void leerIslas(std::string_view texto) {
    ConjuntoParcelas conjunto;
    leerDxfIslasDeContenido(conjunto, texto);
}

// 300 parcels of 5000 points each, the counts the bytes left allow, and then empty texts until
// the file runs out: the most room a project file can make its loader take before it fails.
std::string proyectoDeCuentasMaximas() {
    std::string bytes;
    const auto i2 = [&bytes](int valor) {
        bytes.push_back(static_cast<char>(valor & 0xFF));
        bytes.push_back(static_cast<char>(valor >> 8 & 0xFF));
    };
    i2(MAX_PARCELAS);
    for (int p = 0; p < MAX_PARCELAS; ++p)
        i2(0);
    for (int p = 0; p < MAX_PARCELAS; ++p)
        i2(MAX_PUNTOS);
    bytes.resize(MEGABYTE, '\0');
    return bytes;
}

// A settings text of the most characters its count allows.
std::string textoMasLargo() {
    std::string texto = "\xFF\x7F";
    for (int i = 0; i < 0x7FFF; ++i)
        texto += std::string("a\0", 2);
    return texto;
}

struct Caso {
    const char* nombre;
    std::string entrada;
    Lectura leer;
};

std::vector<Caso> casos() {
    const std::string comillas = repetido("\"");
    const std::string comas = repetido(",");
    const std::string retornos = repetido("\r");
    const std::string blancos = repetido(" ") + "1";
    const std::string unElemento = repetido("7");
    const std::string fichas = repetido("1 ");
    const std::string anillo =
        "PARCELA\n500000\n4500000\n500001\n4500000\n500001\n4500001\nSEQEND\n";
    return {
        {"elementos/comillas", comillas, leerElementos},
        {"elementos/comas", comas, leerElementos},
        {"elementos/retornos", retornos, leerElementos},
        {"plantillas/comillas", comillas, [](auto t) { lineasPlantilla(t); }},
        {"puntos X Y/blancos", blancos, puntosEn("X Y ..", ModoLectura::Normal)},
        {"puntos X Y/un elemento", unElemento, puntosEn("X Y ..", ModoLectura::Normal)},
        {"puntos N X Y/fichas de una línea", fichas, puntosEn("N X Y ..", ModoLectura::Normal)},
        {"puntos N,X,Y,Z,C/comas", comas, puntosEn("N,X,Y,Z,C", ModoLectura::Mezcla)},
        {"puntos isla/retornos", retornos, puntosEn("X,Y", ModoLectura::Isla)},
        {"dxf/anillos vacíos", repetido("PARCELA\nSEQEND\n", "ENTITIES\n"), leerParcelas},
        {"dxf/parcelas de más", repetido(anillo, "ENTITIES\n"), leerParcelas},
        {"dxf/vértices de más", repetido("500000.125\n4500000.5\n", "ENTITIES\nPARCELA\n"),
         leerParcelas},
        {"dxf/secciones", repetido("ENTITIES\nENDSEC\n"), leerParcelas},
        {"dxf islas/islas de más", repetido("ISLA\n500000\n4500000\nSEQEND\n", "ENTITIES\n"),
         leerIslas},
        {"rga/cuentas máximas", proyectoDeCuentasMaximas(),
         [](auto t) { decodificarProyecto(t, "f"); }},
        {"ajustes/textos más largos", repetido(textoMasLargo()), [](auto t) { leerAjustes(t); }},
        {"rtf/llaves", repetido("{", "{\\rtf1 "), [](auto t) { leerRtf(t); }},
        {"rtf/párrafos en una fila", repetido("x\\par ", "{\\rtf1\\intbl "),
         [](auto t) { leerRtf(t); }},
        {"rtf/celdas", repetido("\\cell ", "{\\rtf1\\intbl x"), [](auto t) { leerRtf(t); }},
        {"rtf/formato alterno", repetido("\\b x\\b0 y", "{\\rtf1 "), [](auto t) { leerRtf(t); }},
        {"rtf/unicode y respaldo", repetido("\\uc3\\u8364\\'80\\'81", "{\\rtf1 "),
         [](auto t) { leerRtf(t); }},
        {"rtf/palabra larga", repetido("a", "{\\rtf1 \\"), [](auto t) { leerRtf(t); }},
    };
}

const bool registrados = [] {
    for (Caso& caso : casos()) {
        benchmark::RegisterBenchmark(caso.nombre, [caso](benchmark::State& estado) {
            for (auto _ : estado)
                caso.leer(caso.entrada);
            estado.SetBytesProcessed(
                static_cast<std::int64_t>(estado.iterations() * caso.entrada.size()));
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace trazalia
