#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer + UBSan) and fuzzes each loader for a
# while: the save store, the scene data, the sprite sheets and palette, the sound definitions.
#
#   scripts/fuzz.sh                       # 60 s per target, growing build/fuzz/corpus/
#   scripts/fuzz.sh --seconds 600         # a long run
#   scripts/fuzz.sh --seconds 5 --fresh   # what ./test.sh runs: from the seeds only
#   scripts/fuzz.sh --target sound_bank   # one target (save_store, scene_data, sprite_sheet, sound_bank)
#
# Seeds: the game's real files (assets/) and fuzz/corpus/<target>/, which also keeps every input
# that once broke a loader. A crash, a hang (an input taking over 10 s) or running out of memory
# stops the run with the input saved under build/fuzz/findings/ and the command that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
fresh=0
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --fresh) fresh=1; shift ;;
    --target) only="$2"; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "fuzz.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done
case "$seconds" in ''|*[!0-9]*) echo "fuzz.sh: --seconds takes a whole number" >&2; exit 2 ;; esac

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzzers >build/fuzz-build.log 2>&1 ||
  { cat build/fuzz-build.log; exit 1; }

# target: the seed folders besides fuzz/corpus/<target>
declare -A seeds=(
  [save_store]=""
  [scene_data]="assets/scene"
  [sprite_sheet]="assets/sprites"
  [sound_bank]="assets/audio"
)
# Scratch files in memory when the system has room for them: the save target syncs every save.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
findings=build/fuzz/findings
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
for target in save_store scene_data sprite_sheet sound_bank; do
  [ -n "$only" ] && [ "$only" != "$target" ] && continue
  if [ "$fresh" -eq 1 ]; then work="$scratch/$target"; else work="build/fuzz/corpus/$target"; fi
  mkdir -p "$work"
  [ "$target" = sprite_sheet ] && cp assets/palette.txt "$work/"
  log="$scratch/$target.log"
  # The kept inputs of a target, when it has any yet (git keeps no empty folder).
  kept=()
  [ -d "fuzz/corpus/$target" ] && kept=("fuzz/corpus/$target")
  start=$(date +%s)
  # shellcheck disable=SC2086  # the seed folders are plain words
  if build/fuzz/fuzz/${target}_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$findings/$target-" \
       "$work" ${kept[@]+"${kept[@]}"} ${seeds[$target]} >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $target: ${runs:-?} inputs in $(( $(date +%s) - start )) s, no finding"
  else
    failed=1
    tail -n 40 "$log"
    artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    echo "fuzz $target: FINDING ${artifact:-(see the log above)}"
    [ -n "$artifact" ] && echo "  replay: build/fuzz/fuzz/${target}_fuzz $artifact" &&
      echo "  once mended, keep it: cp $artifact fuzz/corpus/$target/"
  fi
done
exit "$failed"
