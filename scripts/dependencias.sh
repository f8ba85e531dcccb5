#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing, and the
# packages named as arguments (what one script needs on top, e.g. the package checkers).
set -euo pipefail

paquetes=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
    libxlsxwriter-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-noto-core
    libgeos-dev libxml2-dev libfast-float-dev
    libxml2-utils gdal-bin python3-ezdxf python3-openpyxl poppler-utils
    shared-mime-info
    clang libclang-rt-dev
    "$@"
)

faltan=()
for paquete in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q 'install ok installed' ||
        faltan+=("$paquete")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${faltan[@]}"
