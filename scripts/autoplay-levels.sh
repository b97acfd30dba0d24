#!/usr/bin/env bash
# Plays shipped levels with `quindle --headless --level N --level-set SET --autoplay --seed S` and sums up the
# results:
#   scripts/autoplay-levels.sh [-j JOBS] [--seeds S,S...] [--every SET=N]... [SET...]
# SET is normal, hard or bonus (default all three); --every SET=N plays every Nth level of that set (its Nth,
# 2Nth... in number order; default every level); --seeds lists the seeds each level is played with (default 1);
# -j runs that many games at once (default 4; a bare number first does the same). Each run ends with the level
# won or failed, or counts as one without a result: its log stays, with the command that plays it again, and
# the script fails. A run without a result whose goals were all met is marked "goals met" (a level that should
# have ended). The results (set, level, seed, result, moves, goals met, the level's state, exit status, and the
# run's milliseconds) go to a CSV in a fresh temporary folder, named at the end. QUINDLE_GAME and
# QUINDLE_ASSET_ROOT choose another build (a copy, so that the build can go on meanwhile).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4
seeds=1
declare -A every=([normal]=1 [hard]=1 [bonus]=1)
sets=()
usage() { sed -n 3,4p "$0" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="${2:?}"; shift 2 ;;
    --seeds) seeds="${2:?}"; shift 2 ;;
    --every)
      step="${2:?}"
      [[ "$step" =~ ^(normal|hard|bonus)=[1-9][0-9]*$ ]] || { echo "--every wants SET=N, e.g. hard=5" >&2; exit 2; }
      every[${step%%=*}]="${step#*=}"
      shift 2 ;;
    normal | hard | bonus) sets+=("$1"); shift ;;
    [0-9]*) [ ${#sets[@]} -eq 0 ] || usage; jobs="$1"; shift ;;
    *) echo "unknown argument '$1'" >&2; usage ;;
  esac
done
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "-j wants a number of games at once" >&2; exit 2; }
[[ "$seeds" =~ ^[0-9]+(,[0-9]+)*$ ]] || { echo "--seeds wants numbers with commas, e.g. 1,7" >&2; exit 2; }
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
  esac
  i=0
  for n in $(ls "$levels/$folder" | sed -n 's/^\([0-9]*\)\.json$/\1/p' | sort -n); do
    i=$((i + 1))
    [ $((i % every[$set])) -eq 0 ] || continue
    for seed in ${seeds//,/ }; do echo "$set $n $seed"; done
  done
done >"$out/runs.txt"
[ -s "$out/runs.txt" ] || { echo "no level to play under $levels" >&2; exit 2; }
xargs -P "$jobs" -n 3 bash -c '
  set="$1"; n="$2"; seed="$3"; dir="'"$out"'/$set-$n-$seed"
  mkdir -p "$dir"
  status=0 began=$(date +%s%N)
  timeout 600 "'"$game"'" --headless --level "$n" --level-set "$set" --autoplay --seed "$seed" \
    --data-dir "$dir/data" --input "'"$out"'/licence.input" --report "$dir/report.json" >"$dir/log.txt" 2>&1 ||
    status=$?
  # The result, the moves used and whether every goal was met; a run that wrote no report has no result.
  result=$(python3 - "$dir/report.json" "$status" <<"PY"
import json, sys
try:
    level = json.load(open(sys.argv[1]))["level"]
except (OSError, ValueError, KeyError):
    print("none 0 - none exit", sys.argv[2]); sys.exit()  # killed, or ended before writing its report
met = "goals-met" if level.get("goalsLeft") and all(g["left"] == 0 for g in level["goalsLeft"]) else "-"
print(level["result"] if sys.argv[2] == "0" else "none", level["movesUsed"], met, level["result"], "exit", sys.argv[2])
PY
)
  echo "$set,$n,$seed,${result// /,},$((($(date +%s%N) - began) / 1000000))" >>"'"$out"'/results.csv"
  case "$result" in
    won* | failed*) rm -rf "$dir" ;;
    *) rm -rf "$dir/data" ;;  # the log of a run without a result stays for a look
  esac
' bash <"$out/runs.txt" || true
elapsed=$(($(date +%s) - start))
status=0
python3 - "$out" "$elapsed" "$game" <<'PY' || status=$?
import collections, os, sys
out, elapsed, game = sys.argv[1], sys.argv[2], sys.argv[3]
results = os.path.join(out, "results.csv")
rows = [line.strip().split(",") for line in open(results) if line.strip()] if os.path.exists(results) else []
# A run that wrote no line at all (its shell failed) is one without a result too.
done = {(r[0], r[1], r[2]) for r in rows}
for line in open(os.path.join(out, "runs.txt")):
    s, n, seed = line.split()
    if (s, n, seed) not in done:
        rows.append([s, n, seed, "none", "0", "-", "unplayed", "exit", "?", "0"])
by = collections.defaultdict(collections.Counter)
for row in rows:
    by[row[0]][row[3]] += 1
for s in ("normal", "hard", "bonus"):
    if s in by:
        c = by[s]
        print(f"{s}: {sum(c.values())} runs, " + ", ".join(f"{k} {v}" for k, v in sorted(c.items())))
bad = sorted((r for r in rows if r[3] not in ("won", "failed")), key=lambda r: (r[0], int(r[1]), int(r[2])))
busy = sum(int(r[9]) for r in rows) / 1000
print(f"{len(rows)} runs in {elapsed} s ({busy:.0f} s of runs), {len(bad)} without a result")
for s, n, seed, _, moves, met, state, _, status, _ in bad[:40]:
    log = os.path.join(out, f"{s}-{n}-{seed}", "log.txt")
    why = next((l.strip() for l in open(log) if "Autoplay:" in l and "[Error]" in l), "") if os.path.exists(log) else ""
    print(f"no result: {s} level {n} seed {seed}, {state} after {moves} moves, exit {status}"
          f"{', every goal met' if met == 'goals-met' else ''}; {why[why.find('Autoplay:'):] if why else log}")
    print(f"  {game} --headless --level {n} --level-set {s} --autoplay --seed {seed} --data-dir NEW_DIR "
          f"--input {out}/licence.input --report r.json")
sys.exit(1 if bad else 0)
PY
echo "results: $out/results.csv"
exit "$status"
