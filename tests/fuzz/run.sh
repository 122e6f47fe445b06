#!/usr/bin/env bash
# Runs every fuzz program of a fuzz build: first over the kept regression
# inputs of tests/fuzz/corpus/<program>/, then for a bounded time from seeds
# taken afresh from a built DATAS folder. Fails on any crash, hang, leak or
# sanitizer report, leaving the input that caused it beside the log.
# Usage: run.sh FUZZ_BUILD_DIR DATAS_DIR SECONDS_PER_PROGRAM
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "$1" && pwd)"
datas="$(cd "$2" && pwd)"
seconds="$3"

out="$build/fuzz-run"
rm -rf "$out"
mkdir -p "$out"
"$build/fuzz/kelvane_fuzz_seeds" "$datas" "$out/seeds" >/dev/null

# The readers write their files into a scratch folder; on tmpfs the saves'
# flushes cost nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$here/../lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Each program may take up to 2 GB; run as many at once as the machine holds.
jobs=$(( $(nproc) / 2 ))
[ "$jobs" -ge 1 ] || jobs=1

run_one() {
  local name="$1"
  local dir="$out/$name"
  local limits=(-timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=2048 -artifact_prefix="$dir/")
  mkdir -p "$dir/new" "$out/seeds/$name" "$here/corpus/$name"
  # The kept inputs of faults found before run once each, as regression
  # cases; the fuzzing itself starts from the seeds, so that a costly old
  # input does not take most of its time.
  "$build/fuzz/fuzz_$name" -runs=0 "${limits[@]}" "$here/corpus/$name" >"$dir/regression.log" 2>&1 || {
    cat "$dir/regression.log" >"$dir/log"
    return 1
  }
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 \
    "$dir/new" "$out/seeds/$name" >"$dir/log" 2>&1
}

names=()
for program in "$build"/fuzz/fuzz_*; do names+=("${program##*/fuzz_}"); done

declare -A pids
failed=0
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
  run_one "$name" &
  pids[$name]=$!
done
for name in "${names[@]}"; do
  if wait "${pids[$name]}"; then status=ok; else status=FAILED; failed=$((failed + 1)); fi
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name/log" | tail -1)
  printf '%-16s %-7s %s inputs executed\n' "$name" "$status" "${executed:-?}"
  if [ "$status" = FAILED ]; then
    tail -n 40 "$out/$name/log"
    ls "$out/$name"/crash-* "$out/$name"/leak-* "$out/$name"/timeout-* "$out/$name"/oom-* 2>/dev/null || true
  fi
done
echo "fuzz: $(( ${#names[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
