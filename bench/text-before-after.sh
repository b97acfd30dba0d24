#!/usr/bin/env bash
# The text bench of this tree beside the same bench built against the tree as it was before lines were shaped
# by HarfBuzz (or against REV), run in turns under the same load: bench/text-before-after.sh [REV] [ROUNDS]
# Needs build/release/bench/bench_TextShaping (scripts/build.sh release). The older tree is unpacked and built
# under build/text-before/ (its engine alone, through the same compiler cache).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rev="${1:-}"
rounds="${2:-3}"
if [ -z "$rev" ]; then
  added=$(git log --diff-filter=A --format=%H -- engine/text/LineBreak.cpp | tail -1)
  rev="$added^"
fi
old="$root/build/text-before"
rm -rf "$old"
mkdir -p "$old"
git archive "$rev" | tar -x -C "$old"
cp bench/TextShaping.cpp "$old/bench/"
find "$old/bench" -name '*.cpp' ! -name TextShaping.cpp -delete
cat >"$old/bench/CMakeLists.txt" <<EOF
add_executable(bench_TextShaping \${CMAKE_CURRENT_SOURCE_DIR}/TextShaping.cpp)
target_link_libraries(bench_TextShaping PRIVATE engine benchmark::benchmark)
target_compile_definitions(bench_TextShaping PRIVATE QUINDLE_SOURCE_DIR="$root")
EOF
(cd "$old" && cmake --preset release >/dev/null &&
  cmake --build --preset release --parallel "${QUINDLE_JOBS:-6}" --target bench_TextShaping >/dev/null)

out=$(mktemp -d)
for round in $(seq "$rounds"); do
  "$old/build/release/bench/bench_TextShaping" --benchmark_min_time=0.3s --benchmark_format=json >"$out/before-$round.json" 2>/dev/null
  build/release/bench/bench_TextShaping --benchmark_min_time=0.3s --benchmark_format=json >"$out/after-$round.json" 2>/dev/null
done
python3 - "$out" "$rounds" "$(git rev-parse --short "$rev")" <<'PY'
import json, statistics, sys
out, rounds, rev = sys.argv[1], int(sys.argv[2]), sys.argv[3]
def load(side):
    runs = {}
    for r in range(1, rounds + 1):
        doc = json.load(open(f"{out}/{side}-{r}.json"))
        for b in doc["benchmarks"]:
            runs.setdefault(b["name"], []).append(b)
    return runs, doc["context"]["load_avg"]
before, load_before = load("before")
after, load_after = load("after")
print(f"before: {rev}, after: this tree; {rounds} rounds in turns; load average at the end {load_after}")
print(f"{'':28} {'before p50':>10} {'p99':>7} {'after p50':>10} {'p99':>7} {'p50 x':>6}   (us a line; a picture: us)")
for name in before:
    if name not in after:
        continue
    def med(runs, key):
        return statistics.median(b[key] for b in runs)
    if name.startswith("LineLayout"):
        b50, b99, a50, a99 = (med(before[name], "p50_us"), med(before[name], "p99_us"),
                              med(after[name], "p50_us"), med(after[name], "p99_us"))
    else:
        b50 = b99 = med(before[name], "real_time")
        a50 = a99 = med(after[name], "real_time")
    print(f"{name:28} {b50:10.2f} {b99:7.2f} {a50:10.2f} {a99:7.2f} {a50 / b50:6.2f}")
PY
rm -rf "$out"
