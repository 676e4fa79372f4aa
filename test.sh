#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests and runs them through CTest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/dependencias.sh --testes

opcoes=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTAVO_TESTS=ON)
pasta=build-test
if [ "${CI:-}" = "true" ]; then
    opcoes+=(-DORTAVO_SANITIZE=ON)
    pasta=build-ci
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

cmake -S . -B "$pasta" -G Ninja "${opcoes[@]}"
cmake --build "$pasta" --parallel
ctest --test-dir "$pasta" --output-on-failure --parallel "$(nproc)" --timeout 300
if [ "${CI:-}" = "true" ]; then
    scripts/fuzz.sh 30
fi
