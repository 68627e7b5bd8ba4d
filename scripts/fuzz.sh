#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, the core
# libraries instrumented for coverage, and runs them one after the other within the given number
# of seconds (default 60, shared out equally): the project file reader, from the seed corpus
# (small valid projects, one per feature) with the dictionary of the format's markers and
# boundary numbers; and the check of one event item, from every item the catalogue makes. At the
# end each target's covered edges are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
each=$(((seconds + 1) / 2))

# scripts/dev.sh test configures this folder with the same options (and warnings as errors) and
# runs the core's tests in it before the fuzzers: a change here goes there too.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DZOR_SANITIZE=ON -DZOR_CORE_ONLY=ON -DZOR_FUZZ=ON > /dev/null
cmake --build build-fuzz --target fuzz_projectfile fuzz_eventitem zorc

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/projects" "$work/items"
cp fuzz/corpus/* "$work/projects"/
# One seed per catalogue item: its place's kind (A a condition; B, C, D an action of a general,
# background or active column), its display text, a line end, its code.
build-fuzz/zor/zorc catalogue | awk -F '\t' -v out="$work/items" '
    { kinds = $1 == "condition" ? "A" : "B C D"; n = split(kinds, k, " ")
      for (i = 1; i <= n; ++i) {
          file = sprintf("%s/%d%s", out, NR, k[i])
          printf "%s%s\n%s", k[i], $4, $5 > file
          close(file)
      } }'

run() {
    local target=$1
    shift
    build-fuzz/fuzz/"$target" -max_total_time="$each" -rss_limit_mb=4096 -print_final_stats=1 \
        "$@" 2>&1 | tee "$work/$target.log" | tail -n 12
}
run fuzz_projectfile -max_len=65536 -dict=fuzz/projectfile.dict "$work/projects"
run fuzz_eventitem -max_len=8192 "$work/items"

for target in fuzz_projectfile fuzz_eventitem; do
    edges=$(grep -o 'cov: [0-9]*' "$work/$target.log" | tail -n 1 | cut -d' ' -f2)
    echo "$target: ${edges:-0} edges covered"
done
