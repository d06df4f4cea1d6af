#!/usr/bin/env bash
# Quillet's two commands on a Debian 12 machine:
#   ./quillet.sh demo   install what is missing, build, and play the bundled demo game
#   ./quillet.sh test   install what is missing, build, and run the whole test suite
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config qt6-base-dev libsqlite3-dev libjpeg62-turbo-dev
  libfreetype-dev libfontconfig-dev fonts-ipafont-mincho fonts-ipafont-gothic
  libsdl2-dev libsdl2-mixer-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  libpixman-1-dev mdbtools-dev)
BUILD=${QUILLET_BUILD_DIR:-build}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$BUILD" -j "$(nproc)"
}

case "${1:-}" in
  demo)
    install_missing
    build
    exec "$BUILD/quillet" --root "$BUILD/demo"
    ;;
  test)
    install_missing
    build
    cd "$BUILD"
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 demo|test" >&2
    exit 2
    ;;
esac
