#!/usr/bin/env bash
# Quillet's two commands on a Debian 12 machine:
#   ./quillet.sh demo   install what the player needs, build it and the demo game, and play it
#   ./quillet.sh test   install what the tests need too, build everything, and run the suite,
#                       then build it again with AddressSanitizer and UndefinedBehaviorSanitizer
#                       in a folder of its own and run the whole suite there too, then build the
#                       web player and play it in headless chromium
#   ./quillet.sh web    install emscripten and what the web build needs, build its libraries from
#                       Debian's sources and the player into build-web/, and publish the demo
#                       for the web into build-web/site
set -euo pipefail
cd "$(dirname "$0")"

# What the player and the demo need, and what only the tests and benchmarks need. (Qt
# TextToSpeech's CMake files need qt6-declarative-dev's QmlIntegration, which Debian does not
# pull in.)
PLAYER_PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n
  libsqlite3-dev libjpeg62-turbo-dev
  libfreetype-dev libfontconfig-dev fonts-ipafont-mincho fonts-ipafont-gothic
  libsdl2-dev libsdl2-mixer-dev mdbtools-dev libgraphviz-dev qt6-svg-dev
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher
  speech-dispatcher-espeak-ng at-spi2-core)
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  xvfb dbus gir1.2-atspi-2.0 python3-gi)
# The web build: emscripten, the tools that unpack and prepare the libraries' Debian sources
# (SQLite's one-file source is made with tclsh), and the browser and npm for its test.
WEB_PACKAGES=(emscripten dpkg-dev tcl)
# A node from elsewhere (NodeSource's nodejs) brings its own npm and refuses Debian's.
command -v node >/dev/null 2>&1 || WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)
WEB_TEST_PACKAGES=(chromium)
WEB_BUILD=${QUILLET_WEB_BUILD_DIR:-build-web}
BUILD=${QUILLET_BUILD_DIR:-build}
SANITIZE_BUILD=${QUILLET_SANITIZE_BUILD_DIR:-build-asan}

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# Installs the missing packages as root or through sudo; without either, says what to run.
install_missing() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "quillet.sh: these Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root, then run $0 ${COMMAND} again:" >&2
      echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

configure() {
  configure_in "$BUILD" "$@"
}

configure_in() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# Builds everything in a folder and runs the whole suite there.
build_and_test() {
  local dir=$1
  cmake --build "$dir" -j "$(nproc)"
  (cd "$dir" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    ctest --output-on-failure -j "$(nproc)")
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs the archive's source lists, which a new machine may lack.
ensure_source_lists() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  echo "Adding Debian's source lists"
  # The machine's own archive (a mirror, a snapshot) serves the sources too, where it says.
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
  else
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
      'Suites: bookworm bookworm-updates' 'Components: main' \
      'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
  fi | as_root tee /etc/apt/sources.list.d/quillet-src.sources >/dev/null
  as_root apt-get update
}

# The web player in build-web/, and the demo published for the web in build-web/site. The
# native quillet-publish packs the demo, so the native build comes first.
build_web() {
  ensure_source_lists
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    if [ -n "$(missing_packages "${TEST_PACKAGES[@]}")" ]; then
      configure -DQUILLET_TESTS=OFF
    else
      configure
    fi
  fi
  cmake --build "$BUILD" -j "$(nproc)" --target quillet-publish demo
  # emcc's system libraries are built (or copied from the package) into build-web/, never /usr.
  export EM_CACHE="$PWD/$WEB_BUILD/em-cache" EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs
  web/build-deps.sh "$WEB_BUILD"
  emcmake cmake -S web -B "$WEB_BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$WEB_BUILD" -j "$(nproc)"
  rm -rf "$WEB_BUILD/site"
  "$BUILD/quillet-publish" --root "$BUILD/demo" --web "$WEB_BUILD/site" --player "$WEB_BUILD" >/dev/null
  echo "The web player is in $WEB_BUILD/site: serve that folder (python3 -m http.server -d $WEB_BUILD/site)"
}

# The browser test plays the published demo in headless chromium.
test_web() {
  (cd tests/web && npm ci --no-audit --no-fund >/dev/null && node --test play.test.mjs)
}

COMMAND=${1:-}
case "$COMMAND" in
  demo)
    install_missing "${PLAYER_PACKAGES[@]}"
    # Without the test packages the tests cannot even be configured; the player does not need them.
    if [ -n "$(missing_packages "${TEST_PACKAGES[@]}")" ]; then
      configure -DQUILLET_TESTS=OFF
    else
      configure
    fi
    cmake --build "$BUILD" -j "$(nproc)" --target quillet demo
    exec "$BUILD/quillet" --root "$BUILD/demo"
    ;;
  test)
    install_missing "${PLAYER_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    configure -DQUILLET_TESTS=ON -DQUILLET_SANITIZE=OFF
    build_and_test "$BUILD"
    # Memory errors, leaks and undefined behaviour (overflow above all) end a sanitized run with
    # a report, so the same suite runs again under them; a fault it finds fails the command.
    configure_in "$SANITIZE_BUILD" -DQUILLET_TESTS=ON -DQUILLET_SANITIZE=ON
    build_and_test "$SANITIZE_BUILD"
    install_missing "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
    build_web
    test_web
    ;;
  web)
    install_missing "${PLAYER_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    build_web
    ;;
  *)
    echo "usage: $0 demo|test|web" >&2
    exit 2
    ;;
esac
