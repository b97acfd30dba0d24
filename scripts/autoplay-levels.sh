#!/usr/bin/env bash
# Plays every shipped level with `quindle --headless --level N [--level-set SET] --autoplay` and sums up the
# results: scripts/autoplay-levels.sh [JOBS] [SET...]   (sets: normal hard bonus; default all three)
# Each run ends with the level (won or failed) or is counted as stuck; the results go to a CSV in a fresh
# temporary folder, named at the end. QUINDLE_GAME and QUINDLE_ASSET_ROOT choose another build (a copy, so
# that the build can go on meanwhile).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-4}"
shift || true
sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(normal hard bonus)
game="$(realpath "${QUINDLE_GAME:-build/release/app/quindle}")"
levels="${QUINDLE_ASSET_ROOT:-build/release/assets}/GameMain/Resources/CandyLevels"
[ -x "$game" ] || { echo "build the game first: scripts/build.sh release" >&2; exit 2; }
out="$(mktemp -d)"
# Each run is a first start: the licence is accepted on the launch page before the level opens.
printf '0.5 tap 270 830\n' >"$out/licence.input"
start=$(date +%s)
for set in "${sets[@]}"; do
  case "$set" in
    normal) folder=Normal ;;
    hard) folder=Hard ;;
    bonus) folder=Bonus ;;
    *) echo "unknown set '$set' (normal, hard or bonus)" >&2; exit 2 ;;
  esac
  for file in "$levels/$folder"/*.json; do
    n="$(basename "$file" .json)"
    echo "$set $n"
  done
done | xargs -P "$jobs" -n 2 sh -c '
  set="$1"; n="$2"; dir="'"$out"'/$set-$n"
  mkdir -p "$dir"
  if timeout 600 "'"$game"'" --headless --level "$n" --level-set "$set" --autoplay --seed 1 \
       --data-dir "$dir/data" --input "'"$out"'/licence.input" --report "$dir/report.json" >"$dir/log.txt" 2>&1; then
    result=$(python3 -c "import json,sys; r=json.load(open(sys.argv[1]))[\"level\"]; print(r[\"result\"], r[\"movesUsed\"])" "$dir/report.json")
  else
    result="stuck 0"
  fi
  echo "$set,$n,${result% *},${result#* }" >>"'"$out"'/results.csv"
  # The log of a run without a result stays for a look.
  case "$result" in stuck*) rm -rf "$dir/data" ;; *) rm -rf "$dir" ;; esac
' sh
elapsed=$(( $(date +%s) - start ))
python3 - "$out/results.csv" "$elapsed" <<'PY'
import collections, sys
rows = [line.strip().split(",") for line in open(sys.argv[1]) if line.strip()]
by = collections.defaultdict(collections.Counter)
for s, n, result, moves in rows:
    by[s][result] += 1
for s, c in sorted(by.items()):
    print(f"{s}: {sum(c.values())} levels, " + ", ".join(f"{k} {v}" for k, v in sorted(c.items())))
print(f"{len(rows)} runs in {sys.argv[2]} s")
bad = [r for r in rows if r[2] not in ("won", "failed")]
for r in bad[:20]:
    print("no result:", r[0], r[1])
sys.exit(1 if bad else 0)
PY
echo "results: $out/results.csv"
