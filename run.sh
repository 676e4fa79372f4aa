#!/usr/bin/env bash
# Installs what is missing, builds, prepares the program folder and starts Ortavo.
set -euo pipefail
cd "$(dirname "$0")"

scripts/dependencias.sh
# Configured once; the build itself reconfigures when a CMakeLists.txt changes.
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTAVO_TESTS=OFF
fi
cmake --build build --parallel
if [ -x scripts/instalar.sh ]; then
    scripts/instalar.sh build/bin
fi
if [ -x build/bin/ortavo ]; then
    exec build/bin/ortavo "$@"
fi
echo "O programa ainda não foi construído nesta versão." >&2
exit 1
