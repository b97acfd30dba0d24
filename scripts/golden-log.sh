#!/usr/bin/env bash
# The golden autoplay log: seeded runs (levels 1 to 3 autoplayed on one player, then a new player's first two
# minutes in the world from tests/smoke/lines-play.input) write their event logs, which are compared with the
# copy checked in at tests/golden/autoplay.log. A change of behaviour shows as a diff there; a commit that
# changes behaviour writes it again (scripts/golden-log.sh --write) and says why.
#   scripts/golden-log.sh [--write] [QUINDLE_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
write=0
if [ "${1:-}" = "--write" ]; then write=1; shift; fi
bin="${1:-build/release/app/quindle}"
golden=tests/golden/autoplay.log
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dt=0.016666666666666666

run() { # NAME DATA-DIR FLAGS...
  local name="$1" dir="$2"
  shift 2
  "$bin" --headless --dt "$dt" --seed 1 --data-dir "$dir" --event-log "$work/$name.events" \
    --report "$work/$name.json" "$@" >"$work/$name.out" 2>&1 || {
    echo "golden run '$name' failed:"; tail -20 "$work/$name.out"; exit 1; }
}

run level1 "$work/levels" --level 1 --autoplay --input tests/smoke/first-start.input
run level2 "$work/levels" --level 2 --autoplay
run level3 "$work/levels" --level 3 --autoplay
# The lines' run is a new player's, as the line tests' bot played it (tests/smoke/lines-play.input reads the first
# start's story, then plays the first line).
run lines "$work/lines" --frames 6900 --input tests/smoke/lines-play.input

python3 - "$work" level1 level2 level3 lines >"$work/autoplay.log" <<'PY'
import json, os, re, sys
work, names = sys.argv[1], sys.argv[2:]
# Values that differ from run to run by design: request ids, and the wall-clock seconds a level took.
volatile = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
wall_clock = {"duration"}
print("# The golden autoplay log: written by scripts/golden-log.sh --write; do not edit by hand.")
for name in names:
    print(f"## {name}: events")
    with open(os.path.join(work, name + ".events")) as f:
        sys.stdout.write(f.read())
    report = json.load(open(os.path.join(work, name + ".json")))
    print(f"## {name}: currencies {json.dumps(report.get('currencies'), sort_keys=True)}")
    if "level" in report:
        print(f"## {name}: level {json.dumps(report['level'], sort_keys=True)}")
for folder in ("levels", "lines"):
    path = os.path.join(work, folder, "analytics.jsonl")
    if not os.path.exists(path):
        continue
    print(f"## {folder}: analytics")
    for line in open(path):
        e = json.loads(line)
        params = {k: ("*" if k in wall_clock or volatile.match(str(v)) else v)
                  for k, v in (e.get("params") or {}).items()}
        print(e.get("service"), e.get("event"), json.dumps(params, sort_keys=True))
PY

if [ "$write" = 1 ]; then
  mkdir -p "$(dirname "$golden")"
  cp "$work/autoplay.log" "$golden"
  echo "golden log written: $golden ($(wc -l <"$golden") lines)"
  exit 0
fi
if ! diff -u "$golden" "$work/autoplay.log" >"$work/diff"; then
  head -60 "$work/diff"
  echo "the golden autoplay log differs ($(grep -c '^[-+][^-+]' "$work/diff") lines): a change of behaviour."
  echo "If it is meant, write it again with scripts/golden-log.sh --write and say why in the commit."
  exit 1
fi
echo "golden log ok: $(wc -l <"$golden") lines"
