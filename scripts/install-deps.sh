#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with. Quiet and quick when all is present;
# otherwise one line per step, with the package manager's own output kept in a log file that is
# shown when a step fails.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libbox2d-dev
  nlohmann-json3-dev libcli11-dev libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-ipafont-gothic xvfb xauth
  clang libclang-rt-14-dev
)
# The browser build: the compiler, the sources of the libraries, the font cutter, the browser and
# the tools of its smoke test.
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten dpkg-dev fonttools chromium)
  command -v npm >/dev/null || packages+=(nodejs npm)  # a node of another origin may be there
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
log="${TMPDIR:-/tmp}/install-deps-$(id -u).log"
: >"$log"

step() {
  local what="$1"
  shift
  echo "install-deps: $what"
  if ! "$@" >>"$log" 2>&1; then
    echo "install-deps: failed: $what; the package manager said:" >&2
    tail -n 60 "$log" >&2
    echo "install-deps: full log in $log" >&2
    exit 1
  fi
}

export DEBIAN_FRONTEND=noninteractive
step "updating the package lists" $sudo apt-get update
step "installing ${missing[*]}" \
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
echo "install-deps: done (log in $log)"
