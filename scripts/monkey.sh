#!/usr/bin/env bash
# The random-press monkey, a million presses (Release build), shared out over parallel processes
# with their own seeds and every way the adverts answer (fill, fail:2, fail:3, silent). Each
# shard keeps its recording only when an invariant broke or it crashed:
# build/release/game --replay monkey/<shard>.rec reproduces it.
#
#   scripts/monkey.sh                          # 1,000,000 presses over 8 shards
#   MONKEY_PRESSES=20000 MONKEY_SHARDS=4 scripts/monkey.sh
#   MONKEY_BUILD=debug scripts/monkey.sh       # under the sanitizers (much slower)
set -euo pipefail
cd "$(dirname "$0")/.."
presses=${MONKEY_PRESSES:-1000000}
shards=${MONKEY_SHARDS:-8}
build=${MONKEY_BUILD:-release}
out=${MONKEY_DIR:-monkey}
scripts/install-deps.sh
cmake --preset "$build" >/dev/null
cmake --build --preset "$build" -j "$(nproc 2>/dev/null || echo 2)" --target game
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ads=(fill fail:2 fail:3 silent)
each=$(((presses + shards - 1) / shards))
measure=()
[ -x /usr/bin/time ] && measure=(/usr/bin/time -f "%e s, %M KiB peak")
start=$(date +%s)
pids=()
for ((i = 0; i < shards; i++)); do
  seed=$((1000 + i))
  mode=${ads[$((i % 4))]}
  ("${measure[@]}" "build/$build/game" --headless --monkey "$each" --seed "$seed" --ads "$mode" \
     --record "$out/shard-$i.rec" >"$out/shard-$i.log" 2>&1 && rm -f "$out/shard-$i.rec") &
  pids+=($!)
done
failed=0
for ((i = 0; i < shards; i++)); do
  if wait "${pids[$i]}"; then
    echo "shard $i (seed $((1000 + i)), ads ${ads[$((i % 4))]}): $each presses, $(tail -n 1 "$out/shard-$i.log")"
  else
    failed=1
    echo "shard $i FAILED: $(grep -m1 -E 'invariant|ERROR|runtime error' "$out/shard-$i.log" || tail -n 1 "$out/shard-$i.log")"
    echo "  replay: build/$build/game --replay $out/shard-$i.rec"
  fi
done
echo "$((each * shards)) presses in $(($(date +%s) - start)) s"
exit $failed
