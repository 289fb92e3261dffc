#!/usr/bin/env bash
# The balance report: seeded autoplay sessions of both characters, in parallel processes of the
# Release build, played by the bot's profiles (idle, casual, skilled). First runs: from a fresh
# save, with every talent at its maximum, and with each talent alone at its maximum; each session
# stops after its first run. Sessions (--session N): from a fresh save, up to N runs each, the bot
# buying talents between runs. The report is a table of survival, level, every level-up, kills and
# coins (the median and the range over the seeds), the targets with the figures that meet them or
# not, and pictures. The coins are what the purse gained, with the first result's advert bonus the
# bot always takes. A first-run report and a session report into the same --out are read together.
#
#   scripts/balance.sh                            # 5 seeds, written to balance/
#   scripts/balance.sh --runs 9 --jobs 8 --out /tmp/balance --bot casual
#   scripts/balance.sh --session 70 --runs 10     # ten sessions of up to 70 runs per character
#
# Options: --runs N (seeds per set-up, profile and character, default 5), --seconds S (the longest
# a session may last, simulated, default 1200, for --session 7200 a run), --jobs J (processes at
# once, default nproc), --out DIR (default balance), --build DIR (the build holding game and
# balance_tool, default build/release; it is configured and built unless --no-build), --configs
# LIST (only these set-ups, by id, comma separated: fresh, all, level-cap, life, ...), --assets
# DIR (the game's data, default assets: try other values in a copy), --bot LIST (the profiles,
# comma separated: idle, casual, skilled; default all three for the fresh save and skilled for the
# other set-ups, casual and skilled for --session), --idle-bot (the same as --bot idle).
set -euo pipefail
cd "$(dirname "$0")/.."
command="scripts/balance.sh $*"
runs=5 seconds= jobs=$(nproc 2>/dev/null || echo 2) out=balance build=build/release
make=1 bots= only= assets=assets session=0
usage() { sed -n '2,23p' "$0" | sed 's/^# \{0,1\}//'; exit "${1:-2}"; }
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
    --bot) bots=$2; shift 2 ;;
    --idle-bot) bots=idle; shift ;;
    --session) session=$2; shift 2 ;;
    -h|--help) usage 0 ;;
    *) echo "unknown option $1" >&2; usage ;;
  esac
done
for number in "$runs" "$jobs"; do
  [[ "$number" =~ ^[1-9][0-9]*$ ]] || { echo "--runs and --jobs take a whole number above 0" >&2; exit 2; }
done
[[ "$session" =~ ^[0-9]+$ ]] || { echo "--session takes a whole number of runs" >&2; exit 2; }
for bot in ${bots//,/ }; do
  [[ "$bot" =~ ^(idle|casual|skilled)$ ]] || { echo "--bot takes idle, casual or skilled, not $bot" >&2; exit 2; }
done
[ -n "$seconds" ] || { [ "$session" -gt 0 ] && seconds=$((session * 7200)) || seconds=1200; }
if [ "$make" = 1 ]; then
  cmake --preset release >/dev/null
  cmake --build "$build" -j "$jobs" --target game balance_tool >/dev/null
fi
game=$build/game tool=$build/balance_tool
mkdir -p "$out"
configs=$("$tool" saves "$assets" "$out")

# One line per session: set-up ("session" for --session), profile, character, seed.
session_lines() {  # set-up, profiles (comma separated)
  for bot in $(echo "$2" | tr , ' '); do
    for character in battle-priest shaman; do
      for ((seed = 1; seed <= runs; ++seed)); do echo "$1 $bot $character $seed"; done
    done
  done
}
sessions() {
  if [ "$session" -gt 0 ]; then
    session_lines session "${bots:-casual,skilled}"
    return
  fi
  for config in $configs; do
    [ -z "$only" ] || [[ "$only" == *",$config,"* ]] || continue
    local profiles=${bots:-skilled}
    [ -n "$bots" ] || [ "$config" != fresh ] || profiles=idle,casual,skilled
    session_lines "$config" "$profiles"
  done
}
session() {  # config profile character seed
  local folder="$out/sessions/$1/$2/$3-$4" limit=1
  [ "$1" = session ] && limit=$session_runs
  mkdir -p "$folder" "$out/runs/$1/$2"
  [ -f "$out/saves/$1/save.json" ] && cp "$out/saves/$1/save.json" "$folder/"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --autoplay "$3" --bot "$2" --seed "$4" \
    --seconds "$seconds" --runs "$limit" --assets "$assets" --save-dir "$folder" \
    --report "$out/runs/$1/$2/$3-$4.json" \
    >"$folder/log.txt" 2>&1 || { echo "session $1 $2 $3 $4 failed: $folder/log.txt" >&2; return 1; }
}
# A fresh start for what this call plays; the other set-ups' reports stay for the report.
for played in $(sessions | cut -d' ' -f1,2 | sort -u | tr ' ' /); do
  rm -rf "${out:?}/runs/$played" "$out/sessions/$played"
  mkdir -p "$out/runs/$played"
  echo "${command% }" >"$out/runs/$played/command.txt"
done
export -f session
export out game seconds assets
export session_runs=$session
start=$SECONDS
sessions | xargs -P "$jobs" -L 1 bash -c 'session "$@"' _
echo "$(sessions | wc -l) sessions in $((SECONDS - start)) s on $jobs processes ($(nproc 2>/dev/null) cores)"
echo
"$tool" report "$assets" "$out"
