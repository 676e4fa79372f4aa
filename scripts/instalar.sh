#!/usr/bin/env bash
# Prepares a program folder: puts the database scripts and the installer settings beside the
# program and creates the application database when it does not exist yet (an existing one,
# with the learners' progress, is kept).
# Uso: scripts/instalar.sh <pasta-do-programa>
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "Uso: $0 <pasta-do-programa>" >&2
    exit 2
fi
raiz="$(cd "$(dirname "$0")/.." && pwd)"
pasta="$(cd "$1" && pwd)"
ferramenta="$pasta/ortavo-instalar"
if [ ! -x "$ferramenta" ]; then
    echo "A ferramenta de instalação não foi encontrada em $pasta." >&2
    exit 1
fi

mkdir -p "$pasta/banco"
# The scripts follow the sources; the settings are the user's once they exist.
for arquivo in schema.sql curso.sql; do
    if ! cmp -s "$raiz/banco/$arquivo" "$pasta/banco/$arquivo"; then
        cp "$raiz/banco/$arquivo" "$pasta/banco/$arquivo"
    fi
done
if [ ! -e "$pasta/banco/instalador.ini" ]; then
    cp "$raiz/banco/instalador.ini" "$pasta/banco/instalador.ini"
fi

exec "$ferramenta" "$pasta"
