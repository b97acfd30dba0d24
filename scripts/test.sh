#!/usr/bin/env bash
# Builds everything and runs every test: scripts/test.sh [release|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/build.sh "$preset"
# ctest starts the longest tests first once it knows their times; a new tree takes them from tests/ctest-times.txt
# (written from a sanitizer run; only the order matters), so the long world runs do not start last.
times="build/$preset/Testing/Temporary/CTestCostData.txt"
if [ ! -s "$times" ]; then
  mkdir -p "$(dirname "$times")"
  grep -v '^#' tests/ctest-times.txt >"$times"
fi
ctest --preset "$preset"
