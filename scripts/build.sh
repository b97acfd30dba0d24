#!/usr/bin/env bash
# Configures and builds one preset (release by default): scripts/build.sh [release|asan] [targets...]
# QUINDLE_JOBS sets the number of parallel compile jobs (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
shift || true
scripts/bootstrap.sh
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --parallel "${QUINDLE_JOBS:-$(nproc)}" ${@:+--target "$@"}
