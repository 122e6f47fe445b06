#!/usr/bin/env bash
# Configures and builds one build tree: kelvane_build DIR [cmake options...]
set -euo pipefail

kelvane_build() {
  local dir="$1"
  shift
  local top
  top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  cmake -S "$top" -B "$top/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$top/$dir" --parallel "$(nproc)"
}
