#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; exits non-zero on any failure.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/dependencias.sh"
bash "$raiz/scripts/compilar.sh" "$raiz/build"
ctest --test-dir "$raiz/build" --output-on-failure -j "$(nproc)"
# The Debian package: built, checked, installed, used from its installed files and removed.
bash "$raiz/scripts/probar_paquete.sh"
# Hostile input: the core tests under the sanitizers, then each reader's fuzzer for a short
# while on its corpus, whose regression inputs it replays first.
bash "$raiz/scripts/sanitizadores.sh"
bash "$raiz/scripts/fuzz.sh" 20
