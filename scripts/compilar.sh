#!/usr/bin/env bash
# Configures and builds everything into build/ (or the folder given).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
carpeta="${1:-$raiz/build}"
cmake -S "$raiz" -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$carpeta"
