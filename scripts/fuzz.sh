#!/usr/bin/env bash
# Builds the readers' fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in their own folder and runs each in turn for the seconds given, starting from its committed
# corpus in tests/fuzz/corpus. Inputs the fuzzer finds interesting go to the build folder, never
# to the committed corpus; an input that breaks a reader is kept there as fallos/TARGET-crash-...
# and the script ends with failure. Each run's execution count is added to ejecuciones.txt in
# the build folder, so that runs over several days can be totalled.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]      (default 60 s, every target)
#
# TRAZALIA_FUZZ_BUILD sets the build folder (default build-fuzz in the repository) and
# TRAZALIA_JOBS the build's parallel jobs.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-60}"
[ $# -gt 0 ] && shift
carpeta="${TRAZALIA_FUZZ_BUILD:-$raiz/build-fuzz}"

# The longest input each target is given: enough for every limit a reader checks to be
# reached from the starting documents, small enough to keep millions of runs an hour.
declare -A longitud=(
    [flujo_elementos]=4096
    [lector_puntos]=4096
    [lector_dxf_parcelas]=4096
    [lector_dxf_islas]=4096
    [proyecto_rga]=16384
    [ajustes_version]=4096
    [plantillas]=4096
    [lector_rtf]=4096
    [comprobacion]=1024
    [lector_gml]=8192
)

CXX=clang++ cmake -S "$raiz/fuzz" -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$carpeta" -j "${TRAZALIA_JOBS:-$(nproc)}"

objetivos=("$@")
if [ ${#objetivos[@]} -eq 0 ]; then
    for fuente in "$raiz"/fuzz/*_fuzz.cpp; do
        nombre="$(basename "$fuente" .cpp)"
        objetivos+=("${nombre%_fuzz}")
    done
fi

mkdir -p "$carpeta/fallos"
fallidos=()
for objetivo in "${objetivos[@]}"; do
    trabajo="$carpeta/corpus/$objetivo"
    registro="$carpeta/$objetivo.log"
    mkdir -p "$trabajo"
    echo "== $objetivo: $segundos s"
    if "$carpeta/${objetivo}_fuzz" "$trabajo" "$raiz/tests/fuzz/corpus/$objetivo" \
        -max_total_time="$segundos" -max_len="${longitud[$objetivo]:-4096}" -timeout=2 \
        -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$carpeta/fallos/$objetivo-" >"$registro" 2>&1; then
        ejecuciones="$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro")"
        echo "$(date -u +%FT%TZ) $objetivo $ejecuciones" >>"$carpeta/ejecuciones.txt"
        echo "   $ejecuciones ejecuciones"
    else
        grep -E 'Promesa incumplida|ERROR:|runtime error|SUMMARY' "$registro" | head -n 5 || true
        fallidos+=("$objetivo")
    fi
done

if [ ${#fallidos[@]} -gt 0 ]; then
    echo "Fallan: ${fallidos[*]} (entradas en $carpeta/fallos)" >&2
    exit 1
fi
