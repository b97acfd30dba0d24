#!/usr/bin/env bash
# Fails on a C++ source that the project's .clang-format would change: scripts/check-format.sh
# Reformat with: git ls-files '*.cpp' '*.h' '*.hpp' '*.inl' '*.c' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed (scripts/bootstrap.sh installs it)"; exit 2; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.inl' '*.c')
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run 2>&1 | grep -oE '^[^:]+\.(cpp|h|hpp|inl|c):' | sort -u || true)
if [ -n "$bad" ]; then
  echo "$bad" | sed 's/:$/: not formatted with .clang-format/'
  echo "$(echo "$bad" | wc -l) unformatted file(s): run clang-format -i on them."
  exit 1
fi
echo "format ok: ${#files[@]} files"
