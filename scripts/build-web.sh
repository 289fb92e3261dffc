#!/usr/bin/env bash
# Builds the browser version of the game into build/web/: index.html, index.js, index.wasm and
# index.data (the assets and fonts), the web app manifest with its icons, and the service worker. The libraries are built once and kept in the user's cache
# (scripts/build-web-libs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --web
prefix=$(scripts/build-web-libs.sh)
export NODE_PATH=/usr/share/nodejs  # the compiler's tools need Debian's JavaScript modules
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 8 ] && jobs=8
emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DGAME_WEB_OUTPUT_DIR="$PWD/build/web" >/dev/null
cmake --build build/web-build -j "$jobs" --target web_page
ls -l build/web/index.* | awk '{printf "  %-24s %6.2f MB\n", $9, $5 / 1048576}'
