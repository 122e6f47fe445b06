#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Checks with dpkg first so a machine that has them all makes no apt call.
set -euo pipefail

KELVANE_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libjpeg62-turbo-dev libvorbis-dev libogg-dev
  libfontconfig-dev fonts-liberation2 fonts-dejavu-core fonts-urw-base35 zlib1g-dev
  libcups2-dev libcairo2-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils poppler-utils libx11-dev libxtst-dev
  cups cups-bsd printer-driver-cups-pdf
)

kelvane_install_packages() {
  local missing=()
  local p
  for p in "${KELVANE_PACKAGES[@]}"; do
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
