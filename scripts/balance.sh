#!/usr/bin/env bash
# The balance report: seeded autoplay sessions of both characters, from a fresh save, with every
# talent at its maximum, and with each talent alone at its maximum, in parallel processes of the
# Release build. Each session stops after its first run; the report is a table of survival, level,
# kills and coins (the median and the range over the seeds) and a picture of the survival. The
# coins are what the purse gained, with the first result's advert bonus the bot always takes.
#
#   scripts/balance.sh                            # 5 seeds, written to balance/
#   scripts/balance.sh --runs 9 --jobs 8 --out /tmp/balance
#
# Options: --runs N (seeds per set-up and character, default 5), --seconds S (the longest a session
# may last, simulated, default 1200), --jobs J (processes at once, default nproc), --out DIR
# (default balance), --build DIR (the build holding game and balance_tool, default build/release;
# it is configured and built unless --no-build), --configs LIST (only these set-ups, by id, comma
# separated: fresh, all, level-cap, life, ...), --assets DIR (the game's data, default assets: try
# other values in a copy), --idle-bot (the bot never steers: runs end soon).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=5 seconds=1200 jobs=$(nproc 2>/dev/null || echo 2) out=balance build=build/release
make=1 idle=() only= assets=assets
usage() { sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit "${1:-2}"; }
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --no-build) make=0; shift ;;
    --configs) only=,$2,; shift 2 ;;
    --assets) assets=$2; shift 2 ;;
    --idle-bot) idle=(--idle-bot); shift ;;
    -h|--help) usage 0 ;;
    *) echo "unknown option $1" >&2; usage ;;
  esac
done
for number in "$runs" "$jobs"; do
  [[ "$number" =~ ^[1-9][0-9]*$ ]] || { echo "--runs and --jobs take a whole number above 0" >&2; exit 2; }
done
if [ "$make" = 1 ]; then
  cmake --preset release >/dev/null
  cmake --build "$build" -j "$jobs" --target game balance_tool >/dev/null
fi
game=$build/game tool=$build/balance_tool
rm -rf "$out/saves" "$out/runs" "$out/sessions"
mkdir -p "$out"
configs=$("$tool" saves "$assets" "$out")

# One line per session: set-up, character, seed.
sessions() {
  for config in $configs; do
    [ -z "$only" ] || [[ "$only" == *",$config,"* ]] || continue
    for character in battle-priest shaman; do
      for ((seed = 1; seed <= runs; ++seed)); do echo "$config $character $seed"; done
    done
  done
}
session() {  # config character seed
  local folder="$out/sessions/$1/$2-$3"
  mkdir -p "$folder" "$out/runs/$1"
  [ -f "$out/saves/$1/save.json" ] && cp "$out/saves/$1/save.json" "$folder/"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --autoplay "$2" --seed "$3" \
    --seconds "$seconds" --runs 1 --assets "$assets" "${idle[@]}" --save-dir "$folder" --report "$out/runs/$1/$2-$3.json" \
    >"$folder/log.txt" 2>&1 || { echo "session $1 $2 $3 failed: $folder/log.txt" >&2; return 1; }
}
export -f session
export out game seconds assets
export idle_bot="${idle[*]}"
start=$SECONDS
sessions | xargs -P "$jobs" -L 1 bash -c 'idle=($idle_bot); session "$@"' _
echo "$(sessions | wc -l) sessions in $((SECONDS - start)) s on $jobs processes ($(nproc 2>/dev/null) cores)"
echo
"$tool" report "$assets" "$out"
