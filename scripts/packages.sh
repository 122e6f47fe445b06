#!/usr/bin/env bash
# The Debian packages Kelvane needs: what building and playing the game takes,
# and what only the tests, benchmarks and fuzzing take on top.
# Checks with dpkg first so a machine that has them all makes no apt call.
set -euo pipefail

KELVANE_PLAY_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libx11-dev
  libjpeg62-turbo-dev libvorbis-dev libogg-dev
  libfontconfig-dev fonts-liberation2 fonts-dejavu-core fonts-urw-base35 zlib1g-dev
  libcups2-dev libcairo2-dev
)

KELVANE_TEST_PACKAGES=(
  git clang-format
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev libstdc++-12-dev-arm64-cross
  xvfb xdotool x11-utils x11-xkb-utils poppler-utils libxtst-dev dbus-daemon
  cups cups-bsd printer-driver-cups-pdf
)

# kelvane_install_packages NAME...: installs those of the named packages that
# are missing.
kelvane_install_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
