// The general file of the fullest document: 300 parcels of 4999 points must be made and
// written in under a second, at 100 MB of GML a second or more.
#include "gml/escritura_gml.h"
#include "gml/gml_parcela.h"
#include "model/numeros.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

namespace trazalia {
namespace {

constexpr int PUNTOS_POR_PARCELA = 4999;
constexpr MarcaTiempo MARCA{2024, 3, 5, 9, 7, 3};

// Wobbly rings of UTM coordinates with 3 decimals, as the readers store them, side by side.
ConjuntoParcelas conjuntoLleno() {
    std::mt19937 azar(1);
    std::uniform_real_distribution<double> temblor(0.9, 1.1);
    ConjuntoParcelas conjunto;
    conjunto.NumParcelas = MAX_PARCELAS;
    conjunto.ampliarConjunto();
    for (int i = 1; i <= MAX_PARCELAS; ++i) {
        Parcela& parcela = conjunto.parcela(i);
        parcela.esRefCatastral = false;
        parcela.identificativo = "FINCA-" + std::to_string(i);
        parcela.sistemaReferencia = "ETRS89 HUSO 30";
        const double cx = 440000 + 500.0 * (i % 20);
        const double cy = 4474000 + 500.0 * (i / 20);
        for (int k = 0; k < PUNTOS_POR_PARCELA; ++k) {
            const double angulo = 6.283185307179586 * k / PUNTOS_POR_PARCELA;
            const double r = 200 * temblor(azar);
            parcela.puntos.push_back({std::to_string(k + 1),
                                      textoNumero(redondear(cx + r * std::cos(angulo), 3)),
                                      textoNumero(redondear(cy + r * std::sin(angulo), 3))});
        }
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
        const ResultadoEscritura resultado =
            escribirGml(ruta, documento.texto, MENSAJE_GML_PARCELAS_CREADO);
        if (!resultado.escrito) {
            estado.SkipWithError(resultado.mensaje.c_str());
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
