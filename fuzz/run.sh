#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for SECONDS each (60 by default), as many at once as there are
# cores, each on a scratch copy of its corpus: fuzz/run.sh [SECONDS] [BUILD_DIR]. A finding (crash, leak, hang,
# undefined behaviour, more than 2 GB) fails the run and leaves its input in the scratch folder's findings/.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${2:-build/asan}"
jobs="${QUINDLE_FUZZ_JOBS:-$(nproc)}"
work="$(mktemp -d)"
mkdir -p "$work/findings"
targets=()
for corpus in fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  [ -x "$build/fuzz/fuzz_$name" ] || { echo "fuzz: $build/fuzz/fuzz_$name is not built"; exit 1; }
  targets+=("$name")
done
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_one() {
  local name="$1"
  mkdir -p "$work/$name"
  if "$build/fuzz/fuzz_$name" "$work/$name" "fuzz/corpus/$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=262144 -print_final_stats=1 -artifact_prefix="$work/findings/$name-" \
    >"$work/$name.log" 2>&1; then
    echo "fuzz $name: no finding in ${seconds} s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz $name: FINDING"; tail -40 "$work/$name.log"; return 1
  fi
}
failed=0
running=0
pids=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  if (( ++running >= jobs )); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while (( running > 0 )); do
  wait -n || failed=1
  running=$((running - 1))
done
if (( failed )); then
  echo "fuzz: findings are in $work/findings"
  exit 1
fi
rm -rf "$work"
