#!/bin/sh
# Headless speed of a 10-minute autoplay run, as a multiple of real time: the bot plays the battle
# priest for 600 simulated seconds (the hero takes no damage, so the run lasts and the crowd grows),
# and the wall-clock time of the whole process is compared with those 600 seconds.
#
#   bench/autoplay-speed.sh [GAME] [more game options]     # GAME: default build/release/game
set -eu
game=${1:-build/release/game}
[ $# -gt 0 ] && shift
start=$(date +%s.%N)
"$game" --headless --autoplay battle-priest --no-damage --seconds 600 "$@" >/dev/null
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" 'BEGIN { printf "600 s simulated in %.2f s: %.1f x real time\n", e - s, 600 / (e - s) }'
