#!/usr/bin/env bash
# Builds the game and starts it; extra arguments go to quindle (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release quindle assets
exec build/release/app/quindle "$@"
