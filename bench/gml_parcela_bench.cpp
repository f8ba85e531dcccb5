// The general file of the fullest document: 300 parcels of 4999 points must be made and
// written in under a second, at 100 MB of GML a second or more.
#include "documento_lleno.h"
#include "gml/escritura_gml.h"
#include "gml/gml_parcela.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace trazalia {
namespace {

constexpr MarcaTiempo MARCA{2024, 3, 5, 9, 7, 3};

// The largest document, each parcel named by a local identifier.
ConjuntoParcelas conjuntoLleno() {
    ConjuntoParcelas conjunto = documentoLleno();
    for (int i = 1; i <= MAX_PARCELAS; ++i) {
        conjunto.parcela(i).esRefCatastral = false;
        conjunto.parcela(i).identificativo = "FINCA-" + std::to_string(i);
    }
    return conjunto;
}

void BM_GmlGeneral(benchmark::State& estado) {
    ConjuntoParcelas conjunto = conjuntoLleno();
    const OpcionesGml opciones{static_cast<int>(estado.range(0)), true};
    std::size_t bytes = 0;
    for (auto _ : estado) {
        const DocumentoGml documento = gmlParcelasGeneral(conjunto, opciones, MARCA);
        bytes = documento.texto.size();
        benchmark::DoNotOptimize(documento.texto.data());
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes));
}
BENCHMARK(BM_GmlGeneral)
    ->ArgName("decimales")
    ->Arg(2)
    ->Arg(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// What the user waits for: the text made and the file on disk.
void BM_GmlGeneralEscrito(benchmark::State& estado) {
    ConjuntoParcelas conjunto = conjuntoLleno();
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() / "trazalia-bench-general";
    std::size_t bytes = 0;
    for (auto _ : estado) {
        const DocumentoGml documento = gmlParcelasGeneral(conjunto, OpcionesGml{}, MARCA);
        const trazalia::Resultado resultado =
            escribirGml(ruta, documento.texto, MENSAJE_GML_PARCELAS_CREADO);
        if (!resultado.hecho) {
            estado.SkipWithError(resultado.avisos.front().texto.c_str());
            break;
        }
        bytes = documento.texto.size();
    }
    std::filesystem::path fichero = ruta;
    fichero += ".Gml";
    std::filesystem::remove(fichero);
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes));
}
BENCHMARK(BM_GmlGeneralEscrito)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trazalia
