// Opening a drawing must feel immediate: the fixture set of 300 parcels is read and its last
// parcel shown well under 0.3 s, and the reader keeps above 100 MB of DXF a second on the
// largest set the store holds (300 parcels of 4999 points, some 70 MB), from memory and from
// disk, and on a drawing whose parcel stands among 10 000 entities of other layers.
#include "import/lector_dxf.h"
#include "io/fichero_atomico.h"
#include "model/superficie.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>

namespace trazalia {
namespace {

const std::filesystem::path DIBUJO_300 =
    std::filesystem::path(TRAZALIA_FIXTURES) / "dxf" / "r2000_300_parcelas.dxf";

void BM_Dibujo300ParcelasHastaMostrarLaUltima(benchmark::State& estado) {
    ConjuntoParcelas conjunto;
    for (auto _ : estado) {
        conjunto.vaciarConjunto();
        const ResultadoParcelasDxf resultado = leerDxfParcelas(conjunto, DIBUJO_300, false);
        conjunto.seleccionarParcela(MAX_PARCELAS - 1, "ETRS89 HUSO 30");
        calcularSuperficie(conjunto, false);
        benchmark::DoNotOptimize(resultado.leido);
        benchmark::DoNotOptimize(conjunto.actual().superficie);
    }
    estado.SetBytesProcessed(estado.iterations() *
                             static_cast<std::int64_t>(std::filesystem::file_size(DIBUJO_300)));
}
BENCHMARK(BM_Dibujo300ParcelasHastaMostrarLaUltima)->Unit(benchmark::kMillisecond);

void anadirLinea(std::string& dxf, std::string_view codigo, std::string_view valor) {
    dxf.append(codigo).append("\n").append(valor).append("\n");
}

void anadirCoordenada(std::string& dxf, std::string_view codigo, double valor) {
    char texto[32];
    const char* fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    anadirLinea(dxf, codigo, std::string_view(texto, static_cast<std::size_t>(fin - texto)));
}

// An LWPOLYLINE as ezdxf writes it: computed coordinates in their shortest exact form, with
// far more decimals than the 3 a survey gives, every one of them for the reader to keep.
void anadirPoligono(std::string& dxf, int numero, int vertices) {
    anadirLinea(dxf, "  0", "LWPOLYLINE");
    anadirLinea(dxf, "  5", std::to_string(0x100 + numero));
    anadirLinea(dxf, "100", "AcDbEntity");
    anadirLinea(dxf, "  8", "Parcela");
    anadirLinea(dxf, "100", "AcDbPolyline");
    anadirLinea(dxf, " 90", std::to_string(vertices));
    anadirLinea(dxf, " 70", "1");
    const double cx = 412000 + 700.0 * (numero % 20);
    const double cy = 4436000 + 700.0 * (numero / 20);
    for (int i = 0; i < vertices; ++i) {
        const double angulo = 6.283185307179586 * i / vertices;
        const double radio = 300 + 20 * std::sin(7 * angulo);
        anadirCoordenada(dxf, " 10", cx + radio * std::cos(angulo));
        anadirCoordenada(dxf, " 20", cy + radio * std::sin(angulo));
    }
}

std::string dibujoMasGrande() {
    std::string dxf;
    anadirLinea(dxf, "  0", "SECTION");
    anadirLinea(dxf, "  2", "ENTITIES");
    for (int numero = 1; numero <= MAX_PARCELAS; ++numero)
        anadirPoligono(dxf, numero, MAX_PUNTOS - 1);
    anadirLinea(dxf, "  0", "ENDSEC");
    anadirLinea(dxf, "  0", "EOF");
    return dxf;
}

void BM_DibujoMasGrandeEnMemoria(benchmark::State& estado) {
    const std::string dxf = dibujoMasGrande();
    ConjuntoParcelas conjunto;
    for (auto _ : estado) {
        conjunto.vaciarConjunto();
        const ResultadoParcelasDxf resultado = leerDxfParcelasDeContenido(conjunto, dxf, false);
        if (conjunto.numParcelas() != MAX_PARCELAS || conjunto.actual().puntos.size() != 4999)
            estado.SkipWithError("el dibujo generado no se lee entero");
        benchmark::DoNotOptimize(resultado.leido);
    }
    estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(dxf.size()));
}
BENCHMARK(BM_DibujoMasGrandeEnMemoria)->Unit(benchmark::kMillisecond);

// The same drawing as the user opens it: the file read from disk is part of the time.
void BM_DibujoMasGrandeDesdeDisco(benchmark::State& estado) {
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() / "trazalia-bench-grande.dxf";
    const std::string dxf = dibujoMasGrande();
    if (!escribirFicheroAtomico(ruta, dxf)) {
        estado.SkipWithError("no se pudo escribir el dibujo");
        return;
    }
    ConjuntoParcelas conjunto;
    for (auto _ : estado) {
        conjunto.vaciarConjunto();
        const ResultadoParcelasDxf resultado = leerDxfParcelas(conjunto, ruta, false);
        if (!resultado.leido || conjunto.numParcelas() != MAX_PARCELAS ||
            conjunto.actual().puntos.size() != 4999)
            estado.SkipWithError("el dibujo en disco no se lee entero");
    }
    estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(dxf.size()));
    std::filesystem::remove(ruta);
}
BENCHMARK(BM_DibujoMasGrandeDesdeDisco)->Unit(benchmark::kMillisecond);

// What a surveyor's drawing carries besides the parcel: buildings, contour lines, labels and
// survey points on their own layers, all in the same UTM range as the parcel's vertices.
void anadirOtraEntidad(std::string& dxf, int numero) {
    const double x = 412000 + 0.731 * numero;
    const double y = 4436000 + 0.417 * numero;
    switch (numero % 4) {
    case 0:
        anadirLinea(dxf, "  0", "LINE");
        anadirLinea(dxf, "  8", "Edificios");
        anadirCoordenada(dxf, " 10", x);
        anadirCoordenada(dxf, " 20", y);
        anadirCoordenada(dxf, " 11", x + 3);
        anadirCoordenada(dxf, " 21", y + 4);
        break;
    case 1:
        anadirLinea(dxf, "  0", "TEXT");
        anadirLinea(dxf, "  8", "Rotulos");
        anadirCoordenada(dxf, " 10", x);
        anadirCoordenada(dxf, " 20", y);
        anadirLinea(dxf, "  1", "Camino " + std::to_string(numero));
        break;
    case 2:
        anadirLinea(dxf, "  0", "POINT");
        anadirLinea(dxf, "  8", "Levantamiento");
        anadirCoordenada(dxf, " 10", x);
        anadirCoordenada(dxf, " 20", y);
        anadirCoordenada(dxf, " 30", 712.4);
        break;
    default:
        anadirLinea(dxf, "  0", "LWPOLYLINE");
        anadirLinea(dxf, "  8", "Curvas");
        anadirLinea(dxf, " 90", "3");
        for (int k = 0; k < 3; ++k) {
            anadirCoordenada(dxf, " 10", x + k);
            anadirCoordenada(dxf, " 20", y - k);
        }
    }
}

std::string parcelaEntreOtrasCapas(int otras) {
    std::string dxf;
    anadirLinea(dxf, "  0", "SECTION");
    anadirLinea(dxf, "  2", "ENTITIES");
    for (int numero = 0; numero < otras; ++numero) {
        if (numero == otras / 2)
            anadirPoligono(dxf, 1, 50);
        anadirOtraEntidad(dxf, numero);
    }
    anadirLinea(dxf, "  0", "ENDSEC");
    anadirLinea(dxf, "  0", "EOF");
    return dxf;
}

void BM_ParcelaEntreDiezMilEntidadesDeOtrasCapas(benchmark::State& estado) {
    const std::string dxf = parcelaEntreOtrasCapas(10000);
    ConjuntoParcelas conjunto;
    for (auto _ : estado) {
        conjunto.vaciarConjunto();
        leerDxfParcelasDeContenido(conjunto, dxf, false);
        if (conjunto.numParcelas() != 1 || conjunto.actual().puntos.size() != 50)
            estado.SkipWithError("las otras capas se mezclan con la parcela");
    }
    estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(dxf.size()));
}
BENCHMARK(BM_ParcelaEntreDiezMilEntidadesDeOtrasCapas)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trazalia
