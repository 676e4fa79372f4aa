#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
# With --testes it also installs the outside tools the tests check our results against;
# with --bench the libraries the benchmarks measure against.
# Names are real package names, never virtual ones: dpkg never reports a virtual name as
# installed, which would send every start back to apt-get.
set -euo pipefail

pacotes=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-svg-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev curl
    mdbtools-dev libsqlite3-dev libssl-dev
    librtmidi-dev libfluidsynth-dev timgm6mb-soundfont
    fonts-dejavu-core sqlite3
)
if [ "${1:-}" = "--testes" ]; then
    pacotes+=(ffmpeg lame sox libimage-exiftool-perl clang-14 libclang-rt-14-dev openssl)
fi
if [ "${1:-}" = "--bench" ]; then
    pacotes+=(libtag1-dev)
fi

# One dpkg-query for the whole list keeps a start with nothing missing quick.
faltando() {
    local -A instalado=()
    local nome estado
    while read -r nome estado; do
        if [ "$estado" = "install ok installed" ]; then instalado[$nome]=1; fi
    done < <(dpkg-query -W -f='${Package} ${Status}\n' "${pacotes[@]}" 2>/dev/null || true)
    faltam=()
    for p in "${pacotes[@]}"; do
        if [ -z "${instalado[$p]:-}" ]; then faltam+=("$p"); fi
    done
}

faltando
if [ ${#faltam[@]} -gt 0 ]; then
    echo "Instalando: ${faltam[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    # Another apt run may hold the lock for a while; wait for it instead of failing.
    apt_opcoes=(-o DPkg::Lock::Timeout=600)
    "${sudo_cmd[@]}" apt-get "${apt_opcoes[@]}" update -q
    "${sudo_cmd[@]}" apt-get "${apt_opcoes[@]}" install -y -q --no-install-recommends "${faltam[@]}"
    faltando
    if [ ${#faltam[@]} -gt 0 ]; then
        echo "Pacotes ainda não instalados (nome virtual ou inexistente?): ${faltam[*]}" >&2
        exit 1
    fi
fi
