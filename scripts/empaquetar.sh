#!/usr/bin/env bash
# Builds the Debian package trazalia_VERSION-REVISION_ARCH.deb into build-paquete/ (or the
# folder given): a Release build for /usr made into a package by CPack, then checked as Debian
# checks one. Exits non-zero when a check fails:
#   - lintian reports no error (its warnings are shown);
#   - the menu entry passes desktop-file-validate, and the installed tree (menu entry,
#     software-centre entry, icons) passes appstreamcli validate-tree, offline;
#   - the dependencies hold the libraries both programs link and what they load by name;
#   - the converter's manual page names every option of its --help.
#
# TRAZALIA_JOBS sets the build's parallel jobs.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
carpeta="${1:-$raiz/build-paquete}"

bash "$raiz/scripts/dependencias.sh" dpkg-dev file lintian desktop-file-utils appstream

construir() {
    # The change log is dated by the last commit, not by the build.
    SOURCE_DATE_EPOCH="$(git -C "$raiz" log -1 --format=%ct 2>/dev/null || date +%s)"
    export SOURCE_DATE_EPOCH
    cmake -S "$raiz" -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX=/usr -DTRAZALIA_TESTS=OFF -DTRAZALIA_BENCH=OFF >/dev/null
    cmake --build "$carpeta" -j "${TRAZALIA_JOBS:-$(nproc)}"
    rm -f "$carpeta"/trazalia_*.deb
    (cd "$carpeta" && cpack -G DEB)
}

comprobar_escritorio() {
    local contenido="$1"
    desktop-file-validate "$contenido/usr/share/applications/trazalia.desktop"
    appstreamcli validate-tree --no-net "$contenido"
}

comprobar_dependencias() {
    local depende
    depende="$(dpkg-deb -f "$1" Depends)"
    echo "Depends: $depende"
    for necesario in libqt6widgets6 libqt6printsupport6 libqt6svg6 libgeos-c1v5 libxml2 \
        'libxlsxwriter[0-9]+' qt6-translations-l10n fonts-dejavu-core; do
        if ! grep -Eq "(^|, )$necesario( |,|\$)" <<<"$depende"; then
            echo "El paquete no depende de $necesario" >&2
            return 1
        fi
    done
}

comprobar_manual() {
    local contenido="$1" opciones manual faltan
    opciones="$("$contenido/usr/bin/trazalia-cli" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)"
    manual="$(zcat "$contenido/usr/share/man/man1/trazalia-cli.1.gz" | sed 's/\\-/-/g' |
        grep -o -- '--[a-z][a-z-]*' | sort -u)"
    faltan="$(comm -23 <(echo "$opciones") <(echo "$manual"))"
    if [ -n "$faltan" ]; then
        echo "El manual de trazalia-cli no explica:" $faltan >&2
        return 1
    fi
}

construir
paquete="$(echo "$carpeta"/trazalia_*.deb)"
contenido="$carpeta/contenido-paquete"
rm -rf "$contenido"
dpkg-deb -x "$paquete" "$contenido"

comprobar_dependencias "$paquete"
comprobar_escritorio "$contenido"
comprobar_manual "$contenido"
lintian --fail-on error --tag-display-limit 0 "$paquete"
echo "Paquete comprobado: $paquete"
