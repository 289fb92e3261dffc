#!/usr/bin/env bash
# Builds the static libraries the browser build links (SDL2, Box2D, FreeType, SDL2_ttf,
# SDL2_image) with Emscripten, from Debian's own source packages, into one prefix, and prints that
# prefix. The prefix lives outside the clone and is named after the versions it was built from, so
# it is built once per machine and reused until a version changes.
#
#   prefix=$(scripts/build-web-libs.sh)
#
# The compilers' ports would download their sources at build time; these builds need no network
# beyond the Debian mirror the machine already uses.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bump when the recipe below changes, so that old prefixes are not reused.
recipe=1
sources=(libsdl2 box2d freetype libsdl2-ttf libsdl2-image)
# The source versions are those of the installed development packages, which install-deps.sh
# keeps; the emscripten version joins them.
dev_packages=(libsdl2-dev libbox2d-dev libfreetype-dev libsdl2-ttf-dev libsdl2-image-dev)
versions=$(dpkg-query -W -f='${Version}' emscripten)
for pkg in "${dev_packages[@]}"; do
  versions+="_$(dpkg-query -W -f='${source:Version}' "$pkg")"
done
key=$(printf '%s r%s' "$versions" "$recipe" | sha1sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/gemfield-vigil
prefix=$cache/web-$key
# Header-only libraries: their headers and package files only, never the host's whole include
# folder. Copied on every run (it is quick), so they follow the host's packages, with the host's
# file times: a fresh time on every copy would make every game source that includes them rebuild.
copy_header_libraries() {
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r --preserve=timestamps /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
  cp -r --preserve=timestamps /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"
}
if [ -f "$prefix/.complete" ]; then
  copy_header_libraries
  echo "$prefix"
  exit 0
fi

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 8 ] && jobs=8
mkdir -p "$cache"
work=$(mktemp -d "$cache/web-build.XXXXXX")
log=$cache/web-build.log
: >"$log"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"
echo "Building the browser libraries into $prefix (once; log: $log)" >&2

# A private apt configuration that lists the machine's own suites as source
# entries: the system's configuration stays as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
mkdir -p "$apt_dir/parts"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
  sed -n 's/^deb \(\[[^]]*\] \)\?/deb-src \1/p' >"$apt_dir/sources.list" || true
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "APT::Sandbox::User=$(id -un)" -o "Debug::NoLocking=1")
# Other repositories may have no source indexes; what matters is that the sources below are found.
apt-get "${apt_opts[@]}" update -qq >>"$log" 2>&1 || echo "  (some source indexes could not be read)" >&2
mkdir -p "$work/src"
(cd "$work/src" && for i in "${!sources[@]}"; do
  apt-get "${apt_opts[@]}" source -qq --only-source \
    "${sources[$i]}=$(dpkg-query -W -f='${source:Version}' "${dev_packages[$i]}")"
done) >>"$log" 2>&1

export NODE_PATH=/usr/share/nodejs
build() {  # build <source folder glob> <cmake options...>
  local dir
  dir=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1" | head -1)
  shift
  echo "  $(basename "$dir")" >&2
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    "$@" >>"$log" 2>&1
  cmake --build "$dir/build-web" -j "$jobs" >>"$log" 2>&1
  cmake --install "$dir/build-web" >>"$log" 2>&1
}
start=$SECONDS
build 'libsdl2-[0-9]*' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build 'box2d-[0-9]*' -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build 'freetype-[0-9]*' -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build 'libsdl2-ttf-[0-9]*' -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build 'libsdl2-image-[0-9]*' -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF
echo "  built in $((SECONDS - start)) s with $jobs jobs; $(du -sh "$prefix" | cut -f1) installed" >&2
copy_header_libraries
touch "$prefix/.complete"
echo "$prefix"
