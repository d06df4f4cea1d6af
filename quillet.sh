#!/usr/bin/env bash
# Quillet's two commands on a Debian 12 machine:
#   ./quillet.sh demo   install what the player needs, build it and the demo game, and play it
#   ./quillet.sh test   install what the tests need too, build everything, and run the suite,
#                       then build it again with AddressSanitizer and UndefinedBehaviorSanitizer
#                       in a folder of its own and run the whole suite there too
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
    ;;
  *)
    echo "usage: $0 demo|test" >&2
    exit 2
    ;;
esac
