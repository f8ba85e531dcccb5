// The project file of the fullest document: 300 parcels of 4999 points, about 85 MB, should be
// saved and loaded in 120 ms or less each, file on disk included. The flushed write alone is
// measured apart: it is the part of a save that the encoding cannot shorten.
#include "documento_lleno.h"
#include "io/fichero_atomico.h"
#include "proyecto/proyecto_rga.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace trazalia {
namespace {

// The largest document, with names and building data as the user fills them in.
ConjuntoParcelas conjuntoLleno() {
    ConjuntoParcelas conjunto = documentoLleno();
    for (int i = 1; i <= MAX_PARCELAS; ++i) {
        Parcela& parcela = conjunto.parcela(i);
        parcela.refCatastral = "9872023VH5797S0001WX";
        parcela.identificativo = "Finca de la Peña nº " + std::to_string(i);
        parcela.edificio = {"functional", "2001-05-17", "2003-01-30", "1_residential", "12",
                            "8",          "3",          "1500",       "0.2",           0};
    }
    return conjunto;
}

const std::filesystem::path RUTA = std::filesystem::temp_directory_path() / "trazalia-bench.Rga";

void BM_CodificarProyecto(benchmark::State& estado) {
    const ConjuntoParcelas conjunto = conjuntoLleno();
    std::size_t bytes = 0;
    for (auto _ : estado) {
        const ProyectoCodificado proyecto = codificarProyecto(conjunto);
        bytes = proyecto.bytes.size();
        benchmark::DoNotOptimize(proyecto.bytes.data());
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes));
}
BENCHMARK(BM_CodificarProyecto)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the user waits for after "Grabar RGA": the bytes made and the file on disk.
void BM_GuardarProyecto(benchmark::State& estado) {
    const ConjuntoParcelas conjunto = conjuntoLleno();
    for (auto _ : estado) {
        const trazalia::Resultado resultado = guardarProyecto(RUTA, conjunto);
        if (!resultado.hecho) {
            estado.SkipWithError(resultado.avisos.front().texto.c_str());
            break;
        }
    }
    std::error_code error;
    estado.SetBytesProcessed(
        static_cast<std::int64_t>(estado.iterations() * std::filesystem::file_size(RUTA, error)));
}
BENCHMARK(BM_GuardarProyecto)->UseRealTime()->Unit(benchmark::kMillisecond);

// The disk's share of a save: the bytes already made, written and flushed atomically.
void BM_EscribirProyectoCodificado(benchmark::State& estado) {
    const std::string bytes = codificarProyecto(conjuntoLleno()).bytes;
    for (auto _ : estado) {
        if (!escribirFicheroAtomico(RUTA, bytes)) {
            estado.SkipWithError("no se pudo escribir el fichero");
            break;
        }
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes.size()));
}
BENCHMARK(BM_EscribirProyectoCodificado)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DecodificarProyecto(benchmark::State& estado) {
    const std::string bytes = codificarProyecto(conjuntoLleno()).bytes;
    for (auto _ : estado) {
        const ResultadoCarga carga = decodificarProyecto(bytes, "bench.Rga");
        if (!carga.conjunto) {
            estado.SkipWithError(carga.mensaje.c_str());
            break;
        }
        benchmark::DoNotOptimize(carga.conjunto->numParcelas());
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodificarProyecto)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the user waits for after "Abrir RGA": the file read and the document built.
void BM_CargarProyecto(benchmark::State& estado) {
    if (!guardarProyecto(RUTA, conjuntoLleno()).hecho) {
        estado.SkipWithError("no se pudo preparar el fichero");
        return;
    }
    for (auto _ : estado) {
        const ResultadoCarga carga = cargarProyecto(RUTA);
        if (!carga.conjunto) {
            estado.SkipWithError(carga.mensaje.c_str());
            break;
        }
        benchmark::DoNotOptimize(carga.conjunto->numParcelas());
    }
    std::error_code error;
    estado.SetBytesProcessed(
        static_cast<std::int64_t>(estado.iterations() * std::filesystem::file_size(RUTA, error)));
    std::filesystem::remove(RUTA, error);
}
BENCHMARK(BM_CargarProyecto)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trazalia
