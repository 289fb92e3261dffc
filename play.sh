#!/usr/bin/env bash
# Builds the game (Release) and starts it: in a window when there is a display, otherwise the
# autoplay demo runs headless and says in a few lines how it went, where its screenshot and its
# JSON report are, and how to play in a window.
#
# ./play.sh --web [--host ADDRESS] [--port N] builds the browser version instead and serves it,
# on 127.0.0.1 unless another address is asked for (a phone on the same network needs one).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  shift
  scripts/build-web.sh
  exec node web/serve.mjs "$@"
fi
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target game
game=build/release/game
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if [ $# -eq 0 ]; then
    # The demo: a minute of the bot's play, told in a few lines; the JSON goes to a file.
    echo "No display: the bot plays a minute headless."
    status=0
    "$game" --headless --autoplay --seconds 60 --screenshot autoplay.png --screenshot-at 10 \
      --report autoplay-report.json --summary || status=$?
    echo "To play yourself, run ./play.sh where there is a display (a desktop session);"
    echo "./play.sh --help lists the options (--report - prints the JSON report)."
    exit "$status"
  fi
  case " $* " in *" --headless "*) ;; *) set -- --headless "$@" ;; esac
  echo "No display: running headless. ./play.sh --help lists the options."
fi
exec "$game" "$@"
