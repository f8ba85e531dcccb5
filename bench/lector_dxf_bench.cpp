// Opening a drawing must feel immediate: the fixture set of 300 parcels is read and its last
// parcel shown well under 0.3 s, and the reader keeps above 100 MB of DXF a second on the
// largest set the store holds (300 parcels of 4999 points).
#include "import/lector_dxf.h"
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

// An LWPOLYLINE as ezdxf writes it: computed coordinates in their shortest exact form, which
// carries far more decimals than the 3 the reader keeps.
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
        if (conjunto.NumParcelas != MAX_PARCELAS || conjunto.actual().puntos.size() != 4999)
            estado.SkipWithError("el dibujo generado no se lee entero");
        benchmark::DoNotOptimize(resultado.leido);
    }
    estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(dxf.size()));
}
BENCHMARK(BM_DibujoMasGrandeEnMemoria)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trazalia
