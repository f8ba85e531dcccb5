// A total station's largest point file the program takes, 4999 points of "X Y .." with the
// lone CR line ends of old instruments, read from disk and shown in the grid must feel
// immediate: the read itself well under 20 ms.
#include "import/lector_puntos.h"
#include "io/fichero_atomico.h"
#include "model/numeros.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace trazalia {
namespace {

constexpr int PUNTOS = 4999;

// Easting and northing of point i (from 1), with the 3 decimals a station gives. Their texts
// have fewer than 15 digits, so textoNumero writes them exactly and the reader gets them back.
double este(int i) {
    return redondear(455315.0 + 0.347 * i, 3);
}
double norte(int i) {
    return redondear(4465000.0 + 0.396 * i, 3);
}

std::string ficheroDeEstacion() {
    std::string texto;
    for (int i = 1; i <= PUNTOS; ++i)
        texto +=
            textoNumero(este(i)).substr(1) + " " + textoNumero(norte(i)).substr(1) + " 712.40\r";
    return texto;
}

void BM_FicheroDe4999PuntosConRetornos(benchmark::State& estado) {
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() / "trazalia-bench-4999.txt";
    const std::string texto = ficheroDeEstacion();
    if (!escribirFicheroAtomico(ruta, texto)) {
        estado.SkipWithError("no se pudo escribir el fichero de puntos");
        return;
    }
    ConjuntoParcelas conjunto;
    for (auto _ : estado) {
        const ResultadoLectura resultado =
            leerPuntosTexto(conjunto, ruta, {"X Y .."}, ModoLectura::Normal);
        const auto& puntos = conjunto.actual().puntos;
        if (!resultado.leido || puntos.size() != PUNTOS || puntos.back().numero != " 4999" ||
            puntos.back().x != este(PUNTOS) || puntos.back().y != norte(PUNTOS))
            estado.SkipWithError("el fichero de puntos no se lee entero");
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
    std::filesystem::remove(ruta);
}
BENCHMARK(BM_FicheroDe4999PuntosConRetornos)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trazalia
