#!/usr/bin/env bash
# Builds the web player's libraries for wasm32 from Debian's source packages, into
# build-web/deps/{src,build,prefix}. Each library is built once: its prefix holds a stamp naming
# the source version, and a second run with the same version rebuilds nothing.
#   web/build-deps.sh [BUILD_WEB_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
OUT=$(realpath -m "${1:-build-web}")
DEPS=$OUT/deps
PREFIX=$DEPS/prefix
JOBS=${QUILLET_JOBS:-$(nproc)}
# emcc builds its own system libraries from the emscripten package's sources on first use; they
# go inside the build folder, so nothing is written to /usr and a clean clone builds alike.
# Debian's package ships a frozen cache of them; it is copied in as the start and unfrozen, so
# emcc may add a variant it lacks (built from the package's own sources, never downloaded).
export EM_CACHE=$OUT/em-cache EM_FROZEN_CACHE=
if [ ! -e "$EM_CACHE/sysroot_install.stamp" ]; then
  mkdir -p "$EM_CACHE"
  cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
fi
# emcc's JS passes need acorn, which Debian installs for its own nodejs under /usr/share/nodejs;
# a node from elsewhere does not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$DEPS/src" "$DEPS/build" "$PREFIX/lib" "$PREFIX/include"

# The Debian source package `pkg` unpacked under deps/src; prints its folder.
debian_source() {
  local pkg=$1 dir
  dir=$(find "$DEPS/src" -maxdepth 1 -type d -name "${pkg}-[0-9]*" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$DEPS/src" && apt-get source -q "$pkg" >&2)
    dir=$(find "$DEPS/src" -maxdepth 1 -type d -name "${pkg}-[0-9]*" | head -n 1)
  fi
  [ -n "$dir" ] || { echo "build-deps: no source of $pkg" >&2; exit 1; }
  echo "$dir"
}

# True when `name` was already built from source folder `dir`.
built() { [ "$(cat "$PREFIX/.built-$1" 2>/dev/null)" = "$(basename "$2")" ]; }
mark_built() { basename "$2" >"$PREFIX/.built-$1"; }

EMCMAKE_FLAGS=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX"
  -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS="-O2" -DCMAKE_POLICY_DEFAULT_CMP0077=NEW)

cmake_dep() { # name srcdir [cmake args...]
  local name=$1 src=$2
  shift 2
  built "$name" "$src" && return 0
  echo "== building $name from $(basename "$src")"
  rm -rf "$DEPS/build/$name"
  emcmake cmake -S "$src" -B "$DEPS/build/$name" "${EMCMAKE_FLAGS[@]}" "$@" >"$DEPS/build/$name.log" 2>&1 ||
    { tail -n 40 "$DEPS/build/$name.log" >&2; exit 1; }
  cmake --build "$DEPS/build/$name" -j "$JOBS" >>"$DEPS/build/$name.log" 2>&1 ||
    { tail -n 40 "$DEPS/build/$name.log" >&2; exit 1; }
  cmake --install "$DEPS/build/$name" >>"$DEPS/build/$name.log" 2>&1
  mark_built "$name" "$src"
}

# SQLite: Debian ships the full source tree; its own build makes the one-file amalgamation
# (natively, with tclsh), which emcc then compiles. The web has no threads, no shared memory for
# a WAL index and one tab at a time writes the file: a rollback journal, no mmap.
build_sqlite() {
  local src
  src=$(debian_source sqlite3)
  built sqlite "$src" && return 0
  echo "== building sqlite from $(basename "$src")"
  local b=$DEPS/build/sqlite
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && "$src/configure" --disable-tcl >config.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
    { tail -n 40 "$b/make.log" "$b/config.log" >&2; exit 1; }
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_MAX_MMAP_SIZE=0 -DSQLITE_OMIT_WAL
  emar rcs "$PREFIX/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$PREFIX/include/"
  mark_built sqlite "$src"
}

build_sqlite
# CMake's type-size probe misreads emcc's output; wasm32's sizes are given instead.
cmake_dep jpeg "$(debian_source libjpeg-turbo)" -DWITH_SIMD=0 -DENABLE_SHARED=0 -DENABLE_STATIC=1 \
  -DWITH_TURBOJPEG=0 -DWITH_JAVA=0 -DSIZE_T=4 -DHAVE_SIZE_T=TRUE -DUNSIGNED_LONG=4 \
  -DHAVE_UNSIGNED_LONG=TRUE
cmake_dep freetype "$(debian_source freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# SDL's own Emscripten backends: the canvas, the browser's events and Web Audio. No threads.
cmake_dep sdl2 "$(debian_source libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
# The mixer with its built-in decoders only (WAVE, stb_vorbis, dr_flac, dr_mp3).
cmake_dep sdl2_mixer "$(debian_source libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DSDL2MIXER_BUILD_SHARED_LIBS=OFF
echo "web deps ready in $PREFIX"
