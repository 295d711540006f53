#!/usr/bin/env bash
# Runs the fuzzers of a PAIRFAIT_FUZZ build, three at a time, each for SECONDS, from inputs made of the game's own
# files. Usage: tests/fuzz/run.sh FUZZ_BUILD BUILD SECONDS [FUZZER...]. BUILD is an ordinary build (playtest, bake
# and the baked data). What each finds is left in FUZZ_BUILD/findings/, and its log in FUZZ_BUILD/logs/.
set -euo pipefail
fuzz_build=$(realpath "$1") build=$(realpath "$2") seconds=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
fuzzers=("$@")
[[ ${#fuzzers[@]} -gt 0 ]] || mapfile -t fuzzers < <(cd "$here" && ls *Fuzz.cpp | sed 's/\.cpp$//')

[[ -d $fuzz_build/corpus ]] || python3 "$here/corpus.py" "$build" "$fuzz_build/corpus"
mkdir -p "$fuzz_build/findings" "$fuzz_build/logs"

run() {
    local name=$1
    mkdir -p "$fuzz_build/findings/$name"
    local dictionary=()
    [[ -f $fuzz_build/corpus/$name.dict ]] && dictionary=(-dict="$fuzz_build/corpus/$name.dict")
    nice -n 10 "$fuzz_build/fuzz/$name" -max_total_time="$seconds" -jobs=1 -workers=1 -print_final_stats=1 \
        "${dictionary[@]}" -artifact_prefix="$fuzz_build/findings/$name/" "$fuzz_build/corpus/$name" \
        >"$fuzz_build/logs/$name.log" 2>&1 || true
    # A job's output goes to fuzz-N.log in the working folder.
    grep -h "stat::number_of_executed_units\|Broken\|ERROR\|SUMMARY" fuzz-*.log \
        2>/dev/null | sed "s/^/$name: /" || true
}

cd "$fuzz_build"
for name in "${fuzzers[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge 3 ]]; do wait -n; done
    (mkdir -p "logs/$name.work" && cd "logs/$name.work" && run "$name") &
done
wait
found=$(find findings -type f)
echo "${found:-Nothing found.}"
