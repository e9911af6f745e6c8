#!/usr/bin/env bash
# Builds, once, the libraries the browser build links, from Debian's source packages, with Emscripten,
# into a cache every checkout shares: ${XDG_CACHE_HOME:-$HOME/.cache}/vornhall-web/prefix.
# A library already built (its stamp file present) is skipped. Prints how long each one took.
set -euo pipefail
cache=${VORNHALL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vornhall-web}
prefix=$cache/prefix
sources=$cache/src
mkdir -p "$prefix" "$sources" "$cache/stamps"
jobs=${BUILD_JOBS:-$(nproc)}

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
# Debian's Emscripten, and the node-acorn its JavaScript optimiser needs; installed as setup.sh does.
for p in emscripten node-acorn; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq emscripten node-acorn
    break
  fi
done

# apt-get source needs a deb-src entry for the release the machine runs.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$codename" "$codename" | $sudo_cmd tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  $sudo_cmd apt-get update -qq
fi

# Unpacks a Debian source package into $sources/<package> and prints that folder.
unpack() {
  local package=$1 dir=$sources/$1
  if [ ! -d "$dir" ]; then
    local work=$sources/.download-$package
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get source --download-only -qq "$package" >/dev/null 2>&1 &&
      tar -xf "$(ls ./*.orig.tar.* | grep -v "\.asc$" | head -1)")
    mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
    rm -rf "$work"
  fi
  echo "$dir"
}

# Configures and installs a CMake project with Emscripten's toolchain.
cmake_install() {
  local source=$1 build=$2
  shift 2
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1
}

build_zlib() {
  # zlib's own CMake project insists on a shared library, so its configure script builds it.
  local source
  source=$(unpack zlib)
  (cd "$source" && emconfigure ./configure --static --prefix="$prefix" >"$cache/build/zlib.log" 2>&1 &&
    emmake make -j "$jobs" install >>"$cache/build/zlib.log" 2>&1)
}
build_libpng() {
  cmake_install "$(unpack libpng1.6)" "$cache/build/libpng" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF
}
build_freetype() {
  cmake_install "$(unpack freetype)" "$cache/build/freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
}
build_sqlite() {
  # Debian ships SQLite's full source tree; its amalgamation is made with tclsh, then compiled alone.
  local source build=$cache/build/sqlite
  source=$(unpack sqlite3)
  mkdir -p "$build" "$prefix/lib/pkgconfig" "$prefix/include"
  (cd "$build" && "$source/configure" --disable-tcl >"$build.log" 2>&1 && make -j "$jobs" sqlite3.c >>"$build.log" 2>&1) &&
    emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c "$build/sqlite3.c" -o "$build/sqlite3.o" &&
    emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o" &&
    cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$prefix/include/" &&
    printf 'prefix=%s\nName: sqlite3\nDescription: SQLite\nVersion: 3\nLibs: -L${prefix}/lib -lsqlite3\nCflags: -I${prefix}/include\n' \
    "$prefix" >"$prefix/lib/pkgconfig/sqlite3.pc"
}
build_pugixml() { cmake_install "$(unpack pugixml)" "$cache/build/pugixml" -DPUGIXML_BUILD_TESTS=OFF; }
build_fmt() { cmake_install "$(unpack fmtlib)" "$cache/build/fmt" -DFMT_TEST=OFF -DFMT_DOC=OFF; }
# Header-only libraries: the copies Debian's nlohmann-json3-dev, libcli11-dev and libstb-dev installed.
build_headers() { mkdir -p "$prefix/include" && cp -r /usr/include/nlohmann /usr/include/CLI /usr/include/stb "$prefix/include/"; }
build_sdl2() {
  cmake_install "$(unpack libsdl2)" "$cache/build/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}
build_sdl2_image() {
  cmake_install "$(unpack libsdl2-image)" "$cache/build/sdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TESTS=OFF
}
build_sdl2_ttf() {
  cmake_install "$(unpack libsdl2-ttf)" "$cache/build/sdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
}
build_sdl2_mixer() {
  # The game's sounds are WAV, which SDL_mixer reads itself; every other decoder stays off.
  cmake_install "$(unpack libsdl2-mixer)" "$cache/build/sdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
}

mkdir -p "$cache/build"
for library in zlib libpng freetype sqlite pugixml fmt headers sdl2 sdl2_image sdl2_ttf sdl2_mixer; do
  stamp=$cache/stamps/$library
  if [ -f "$stamp" ]; then
    echo "web-deps: $library already built"
    continue
  fi
  start=$(date +%s)
  if ! "build_$library"; then
    echo "web-deps: $library failed; see the logs in $cache/build" >&2
    exit 1
  fi
  seconds=$(($(date +%s) - start))
  echo "$seconds" >"$stamp"
  echo "web-deps: $library built in ${seconds}s"
done
echo "web-deps: libraries in $prefix"
