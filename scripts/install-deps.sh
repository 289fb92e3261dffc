#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with. Quiet and quick when all is present.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libbox2d-dev
  nlohmann-json3-dev libcli11-dev libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-ipafont-gothic xvfb xauth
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
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
