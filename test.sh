#!/usr/bin/env bash
# Builds every test (Debug, AddressSanitizer, UndefinedBehaviorSanitizer) and runs them all.
# With --web, the browser build's smoke test runs after them (scripts/test-web.sh); the other
# arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
web=0
args=()
for arg in "$@"; do
  if [ "$arg" = "--web" ]; then web=1; else args+=("$arg"); fi
done
set -- ${args[@]+"${args[@]}"}
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# Leaks of system libraries the game cannot free (the file says which).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
ctest --test-dir build/debug --output-on-failure -j "$jobs" "$@"
# A full run (no ctest arguments) also fuzzes every content loader for a few seconds each.
if [ $# -eq 0 ]; then
  scripts/fuzz.sh --seconds "${FUZZ_SECONDS:-5}" --fresh
fi
[ "$web" -eq 0 ] || scripts/test-web.sh
