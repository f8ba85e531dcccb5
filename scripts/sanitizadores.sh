#!/usr/bin/env bash
# Builds the core tests with AddressSanitizer, UndefinedBehaviorSanitizer and the standard
# library's own checks, in their own folder, and runs them; any report fails the run. The
# fuzz targets build the core with clang; this build uses the compiler the program ships with.
#
# TRAZALIA_ASAN_BUILD sets the build folder (default build-asan in the repository) and
# TRAZALIA_JOBS the build's parallel jobs.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
carpeta="${TRAZALIA_ASAN_BUILD:-$raiz/build-asan}"
trabajos="${TRAZALIA_JOBS:-$(nproc)}"

saneado="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S "$raiz" -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAZALIA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$saneado -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS" \
    -DCMAKE_EXE_LINKER_FLAGS="$saneado" >/dev/null
cmake --build "$carpeta" --target trazalia_core_tests -j "$trabajos"

# The tests share the cores in shards; each shard's report names the failing test.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export GTEST_TOTAL_SHARDS="$trabajos"
pids=()
for ((indice = 0; indice < trabajos; ++indice)); do
    GTEST_SHARD_INDEX=$indice "$carpeta/tests/trazalia_core_tests" --gtest_brief=1 \
        >"$carpeta/sanitizadores-$indice.log" 2>&1 &
    pids+=($!)
done
fallo=0
for ((indice = 0; indice < trabajos; ++indice)); do
    if ! wait "${pids[$indice]}"; then
        fallo=1
        tail -n 40 "$carpeta/sanitizadores-$indice.log" >&2
    fi
done
[ $fallo -eq 0 ] && echo "Pruebas del núcleo con sanitizadores: sin fallos"
exit $fallo
