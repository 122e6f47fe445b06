#!/usr/bin/env bash
# Makes every reference snapshot listed in snapshots.txt again with the built
# kelvane-snapshot (build/ by default), from the built DATAS. Look at them
# before committing: they are what the graphics tests compare against.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../../../build}"
tool="$build/bin/kelvane-snapshot"
while read -r name args; do
  case "$name" in ''|'#'*) continue ;; esac
  # shellcheck disable=SC2086  # the arguments are words by design
  "$tool" --datas "$build/bin/DATAS" $args -o "$here/$name"
  echo "made $name"
done < "$here/snapshots.txt"
