#!/usr/bin/env bash
# run-under-xvfb.sh COMMAND...: runs COMMAND against a virtual X server of its own.
# xvfb-run -a picks its display by looking for a free lock file, so two of them started at once (tests run in
# parallel, or beside another job that uses Xvfb) can pick the same number: one command then talks to the
# other's server, is refused and finds no display. Xvfb itself chooses a free display with -displayfd and says
# which once it accepts connections, so no two runs can meet. -noreset: SDL opens the display once to see that
# it is there and closes it before opening it for good, and a server that resets when its last client leaves
# refuses that second connection while it resets (often enough on a loaded machine).
set -euo pipefail
ready="$(mktemp -u /tmp/xvfb-display-XXXXXX)"
mkfifo "$ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$ready"' EXIT
display=""
if ! read -r -t 30 display <"$ready" || [ -z "$display" ]; then
  echo "run-under-xvfb.sh: Xvfb did not start within 30 s" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
