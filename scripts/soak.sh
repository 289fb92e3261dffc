#!/usr/bin/env bash
# Soak: a seeded autoplay session of 30 simulated minutes for each character, in the Debug build
# with AddressSanitizer and UndefinedBehaviorSanitizer, both at once. Any sanitizer report or a
# broken invariant fails it; every session is recorded, so a failing one can be replayed with
# build/debug/game --replay soak/<character>.rec
#
#   scripts/soak.sh                 # 30 minutes each, seed 1
#   SOAK_SECONDS=180 SOAK_SEED=7 scripts/soak.sh
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${SOAK_SECONDS:-1800}
seed=${SOAK_SEED:-1}
out=${SOAK_DIR:-soak}
scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc 2>/dev/null || echo 2)" --target game
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
measure=()
[ -x /usr/bin/time ] && measure=(/usr/bin/time -f "%e s, %M KiB peak")
pids=()
for character in battle-priest shaman; do
  ("${measure[@]}" build/debug/game --headless --autoplay "$character" --seconds "$seconds" --seed "$seed" \
     --record "$out/$character.rec" --report "$out/$character.json" >"$out/$character.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in 0 1; do
  character=$([ $i -eq 0 ] && echo battle-priest || echo shaman)
  if wait "${pids[$i]}"; then
    echo "$character: $seconds simulated seconds, $(tail -n 1 "$out/$character.log")"
  else
    failed=1
    echo "$character FAILED; log: $out/$character.log; replay: build/debug/game --replay $out/$character.rec"
    tail -n 20 "$out/$character.log"
  fi
done
exit $failed
