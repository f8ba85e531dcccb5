// Opening the fullest GML the program writes: 300 parcels of 4999 points, the general file in
// either envelope, read back into an emptied document.
#include "documento_lleno.h"
#include "gml/gml_parcela.h"
#include "gml/lector_gml.h"

#include <benchmark/benchmark.h>

#include <string>

namespace trazalia {
namespace {

// Local identifiers replace cadastral references before the fullest document is written as the
// general GML. It uses 3 decimals, the given envelope and a default timestamp.
std::string gmlLleno(SobreGml sobre) {
    ConjuntoParcelas conjunto = documentoLleno();
    for (int i = 1; i <= MAX_PARCELAS; ++i) {
        conjunto.parcela(i).esRefCatastral = false;
        conjunto.parcela(i).identificativo = "FINCA-" + std::to_string(i);
    }
    return gmlParcelasGeneral(conjunto, {3, true, sobre}, {}).texto;
}

void BM_LeerGmlGeneral(benchmark::State& estado) {
    // Arg 0 reads the Entrega envelope and arg 1 the Wfs one. The text is made once, outside the
    // timed loop.
    const std::string texto = gmlLleno(estado.range(0) == 0 ? SobreGml::Entrega : SobreGml::Wfs);
    for (auto _ : estado) {
        // Each iteration starts from a new, emptied document, so parcels from the previous read
        // never add to this one.
        ConjuntoParcelas conjunto;
        conjunto.vaciarConjunto();
        const ResultadoParcelasGml resultado = leerGmlParcelasDeContenido(conjunto, texto, false);
        if (!resultado.leido)
            estado.SkipWithError("el GML no se ha leído");
        benchmark::DoNotOptimize(conjunto.numParcelas());
    }
    // Each iteration counts the whole GML text as processed.
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(BM_LeerGmlGeneral)
    ->ArgName("wfs")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trazalia
