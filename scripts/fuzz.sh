#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a given time on its
# seed corpus, one a core at a time.
#   scripts/fuzz.sh [seconds per target] [target...]      (default: 60 s, every target)
# Seeds stay in fuzz/corpus/<target>; what a run learns goes to build-fuzz/corpus/<target>,
# and a crashing input to build-fuzz/achados/. FUZZ_JOBS sets how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

segundos="${1:-60}"
if [ $# -gt 0 ]; then shift; fi
pasta=build-fuzz

cmake -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTAVO_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$pasta" --target ortavo_fuzz

if [ $# -gt 0 ]; then
    alvos=("$@")
else
    alvos=()
    for d in fuzz/corpus/*/; do alvos+=("$(basename "$d")"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$pasta/achados" "$pasta/registros"

rodar() {
    local alvo=$1
    local aprendido="$pasta/corpus/$alvo"
    local opcoes=(-max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -max_len=65536
        -print_final_stats=1 -artifact_prefix="$pasta/achados/$alvo-")
    if [ -f "fuzz/dict/$alvo.dict" ]; then opcoes+=(-dict="fuzz/dict/$alvo.dict"); fi
    mkdir -p "$aprendido"
    if nice "$pasta/bin/$alvo" "${opcoes[@]}" "$aprendido" "fuzz/corpus/$alvo" \
        >"$pasta/registros/$alvo.log" 2>&1; then
        echo "$alvo: ${segundos} s sem falhas"
    else
        echo "$alvo: FALHOU (veja $pasta/registros/$alvo.log)"
        tail -n 40 "$pasta/registros/$alvo.log"
        return 1
    fi
}

# One target a core: each fuzzer runs on one thread.
jobs_max="${FUZZ_JOBS:-$(nproc)}"
falhas=0
ativos=()
for alvo in "${alvos[@]}"; do
    if [ ! -x "$pasta/bin/$alvo" ]; then
        echo "alvo desconhecido: $alvo" >&2
        exit 2
    fi
    rodar "$alvo" &
    ativos+=($!)
    if [ ${#ativos[@]} -ge "$jobs_max" ]; then
        wait "${ativos[0]}" || falhas=$((falhas + 1))
        ativos=("${ativos[@]:1}")
    fi
done
for p in "${ativos[@]}"; do
    wait "$p" || falhas=$((falhas + 1))
done
if [ "$falhas" -gt 0 ]; then
    echo "$falhas alvo(s) falharam" >&2
    exit 1
fi
