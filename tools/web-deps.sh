#!/usr/bin/env bash
# Builds the browser build's libraries from Debian's own sources with Debian's emscripten, into a prefix
# cached per user and keyed by the source versions. Prints the prefix on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh >&2

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
need=()
for p in emscripten dpkg-dev cmake ninja-build python3-fonttools librsvg2-bin nodejs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || need+=("$p")
done
src_list=/etc/apt/sources.list.d/ropewalk-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  # Source entries beside the binary ones, for `apt-get source`.
  $sudo tee "$src_list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update -qq
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >&2
fi

# Source package = the version it must have; the key of the cache is this list.
sources=(libsdl2=2.26.5+dfsg-1 box2d=2.4.1-3 sqlite3=3.40.1-2+deb12u2 freetype=2.12.1+dfsg-5+deb12u4
  libsdl2-image=2.6.3+dfsg-1 libsdl2-ttf=2.20.1+dfsg-2 libsdl2-mixer=2.6.2+dfsg-2 fmtlib=9.1.0+ds1-2)
key=$( (printf '%s\n' "${sources[@]}"; emcc --version | head -n 1; cat "$0") | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ropewalk-web
prefix=$cache/prefix-$key
link_headers() {  # the header-only libraries as Debian installs them, without the rest of /usr/include
  mkdir -p "$prefix/include/header-only"
  for h in nlohmann glm CLI; do ln -sfn "/usr/include/$h" "$prefix/include/header-only/$h"; done
}
if [ -f "$prefix/.done" ]; then link_headers; echo "$prefix"; exit 0; fi

work=$cache/src-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
jobs=$(nproc)
log=$work/build.log
echo "building the browser libraries from Debian sources into $prefix (log: $log)" >&2
(
  set -x
  cd "$work"
  for s in "${sources[@]}"; do apt-get source -qq "$s"; done
  ecmake() {  # source folder, then options
    local dir=$1; shift
    emcmake cmake -S "$dir" -B "$dir/build-web" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$dir/build-web" -j "$jobs"
    cmake --install "$dir/build-web"
  }
  ecmake libsdl2-2.26.5+dfsg -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  ecmake box2d-2.4.1 -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  ecmake fmtlib-9.1.0+ds1 -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
  ecmake freetype-2.12.1+dfsg -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
  ecmake libsdl2-image-2.6.3+dfsg -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
  ecmake libsdl2-ttf-2.20.1+dfsg -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  ecmake libsdl2-mixer-2.6.2+dfsg -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
  # SQLite ships as many files; its own build makes the single amalgamation that we then compile.
  (cd sqlite3-3.40.1 && ./configure -q >/dev/null && make -s sqlite3.c)
  emcc -Os -c sqlite3-3.40.1/sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3-3.40.1/sqlite3.h "$prefix/include/"
) >"$log" 2>&1 || { tail -n 30 "$log" >&2; echo "web-deps: build failed, see $log" >&2; exit 1; }
rm -rf "$work"
link_headers
touch "$prefix/.done"
echo "$prefix"
