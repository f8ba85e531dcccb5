#!/usr/bin/env bash
# The package as a user gets it: built and checked (scripts/empaquetar.sh), installed with
# apt-get, used from the installed files only, and removed again. As root the installed
# programs run as the unprivileged user nobody, who cannot write beside them, in a folder far
# from the build; as anyone else, as that user. The window's picture is left beside the
# package as captura-instalada.png.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
carpeta="${1:-$raiz/build-paquete}"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

instalar() {
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get install -y -q "$1"
}

quitar() {
    $sudo apt-get remove -y -q trazalia
    for instalado in /usr/bin/trazalia /usr/bin/trazalia-cli /usr/share/trazalia; do
        if [ -e "$instalado" ]; then
            echo "Quitado el paquete, sigue ahí $instalado" >&2
            return 1
        fi
    done
}

# Runs a command in the test folder as the user who tries the installed programs.
como_usuario() {
    if [ "$(id -u)" -eq 0 ]; then
        (cd "$prueba" && runuser -u nobody -- env HOME="$prueba" XDG_CONFIG_HOME="$prueba/config" \
            XDG_RUNTIME_DIR="$prueba/runtime" "$@")
    else
        (cd "$prueba" && env XDG_CONFIG_HOME="$prueba/config" \
            XDG_RUNTIME_DIR="$prueba/runtime" "$@")
    fi
}

preparar_prueba() {
    prueba="$(mktemp -d)"
    mkdir -m 700 "$prueba/runtime"
    cp "$raiz/tests/fixtures/puntos/nxy_cr.txt" "$prueba/finca.txt"
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody "$prueba"
    fi
}

probar_conversor() {
    local version esperada mensajes
    version="$(como_usuario /usr/bin/trazalia-cli --version)"
    esperada="trazalia-cli $(dpkg-query -W -f='${Version}' trazalia | sed 's/-[^-]*$//')"
    if [ "$version" != "$esperada" ]; then
        echo "trazalia-cli --version dice «$version», se esperaba «$esperada»" >&2
        return 1
    fi
    # The GML is checked against the installed schema kit (a warning says when it is not
    # found) and the drawing is built from the installed templates (exit code 6 when one is
    # missing).
    mensajes="$(como_usuario /usr/bin/trazalia-cli gml --sistema "ETRS89 HUSO 28" \
        --identificativo finca finca.txt -o finca.gml 2>&1)"
    if grep -q "Aviso" <<<"$mensajes"; then
        echo "trazalia-cli gml instalado: $mensajes" >&2
        return 1
    fi
    como_usuario /usr/bin/trazalia-cli dxf --sistema "ETRS89 HUSO 28" finca.txt -o finca.dxf
    /usr/bin/python3 -c 'import ezdxf, sys; ezdxf.readfile(sys.argv[1])' "$prueba/finca.dxf"
    ogrinfo -ro -q -oo WRITE_GFS=NO -geom=NO "$prueba/finca.gml" >/dev/null
}

# The window opens the GML the converter wrote, as a file manager would hand it over.
probar_ventana() {
    como_usuario env QT_QPA_PLATFORM=offscreen TRAZALIA_CAPTURA="$prueba/captura.png" \
        timeout 60 /usr/bin/trazalia "$prueba/finca.gml"
    /usr/bin/python3 - "$prueba/captura.png" <<'PY'
import struct, sys
datos = open(sys.argv[1], "rb").read(24)
assert datos[:8] == b"\x89PNG\r\n\x1a\n", "la captura no es un PNG"
ancho, alto = struct.unpack(">II", datos[16:24])
assert ancho >= 400 and alto >= 300, f"captura de {ancho}x{alto}"
print(f"Captura de la ventana instalada: {ancho}x{alto}")
PY
    cp "$prueba/captura.png" "$carpeta/captura-instalada.png"
}

bash "$raiz/scripts/empaquetar.sh" "$carpeta"
paquete="$(echo "$carpeta"/trazalia_*.deb)"
instalar "$paquete"
trap quitar EXIT
preparar_prueba
probar_conversor
probar_ventana
rm -rf "$prueba"
trap - EXIT
quitar
echo "Paquete instalado, usado y quitado: $paquete"
