#!/usr/bin/env bash
# Configures and builds one build tree:
#   kelvane_build DIR [cmake options...]                   everything
#   kelvane_build_target DIR TARGET [cmake options...]     TARGET and what it needs
set -euo pipefail

kelvane_build_target() {
  local dir="$1" target="$2"
  shift 2
  local top
  top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  cmake -S "$top" -B "$top/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$top/$dir" --target "$target" --parallel "$(nproc)"
}

kelvane_build() {
  local dir="$1"
  shift
  kelvane_build_target "$dir" all "$@"
}
