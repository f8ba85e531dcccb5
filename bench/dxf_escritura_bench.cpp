// Both drawings of the fullest document, 300 parcels of 4999 points, must be made and on disk
// in under a second together.
#include "documento_lleno.h"
#include "salidas/dxf/contenido_dxf.h"
#include "salidas/dxf/dxf_escritura.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace trazalia {
namespace {

const std::vector<std::filesystem::path> PLANTILLAS = {std::filesystem::path(TRAZALIA_FIXTURES) /
                                                       ".." / ".." / "shipped"};

// The largest document, its last parcel current as after a drawing is read.
ConjuntoParcelas conjuntoLleno() {
    ConjuntoParcelas conjunto = documentoLleno();
    conjunto.ponerParcelaActual(MAX_PARCELAS);
    return conjunto;
}

class Destino {
public:
    Destino()
        : carpeta_(std::filesystem::temp_directory_path() / "trazalia-bench-dxf") {
        std::filesystem::create_directories(carpeta_);
        destino_ = DestinoDxf{PLANTILLAS, (carpeta_ / "obra.Rga").string(), carpeta_};
    }
    ~Destino() { std::filesystem::remove_all(carpeta_); }
    const DestinoDxf& operator*() const { return destino_; }

private:
    std::filesystem::path carpeta_;
    DestinoDxf destino_;
};

std::int64_t bytes(const ResultadoDxf& resultado) {
    return static_cast<std::int64_t>(std::filesystem::file_size(resultado.ruta));
}

// What the user waits for after each click: the templates read, the drawing made and on disk.
void BM_AmbosDxfEscritos(benchmark::State& estado) {
    const ConjuntoParcelas conjunto = conjuntoLleno();
    const Destino destino;
    std::int64_t escritos = 0;
    for (auto _ : estado) {
        const ResultadoDxf todas = dxfTodas(conjunto, *destino);
        const ResultadoDxf parcela = dxfParcela(conjunto, 1.5, *destino);
        if (!todas.hecho || !parcela.hecho) {
            estado.SkipWithError(todas.avisos.back().texto.c_str());
            break;
        }
        escritos = bytes(todas) + bytes(parcela);
    }
    estado.SetBytesProcessed(estado.iterations() * escritos);
}
BENCHMARK(BM_AmbosDxfEscritos)->UseRealTime()->Unit(benchmark::kMillisecond);

// The text alone, to tell making from writing.
void BM_TextoDxfTodas(benchmark::State& estado) {
    const ConjuntoParcelas conjunto = conjuntoLleno();
    const PlantillasDxf plantillas{};
    std::size_t tamano = 0;
    for (auto _ : estado) {
        const std::string texto = textoDxfTodas(conjunto, plantillas);
        tamano = texto.size();
        benchmark::DoNotOptimize(texto.data());
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * tamano));
}
BENCHMARK(BM_TextoDxfTodas)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trazalia
