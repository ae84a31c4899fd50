#!/usr/bin/env bash
# Builds the fuzz harnesses with clang and libFuzzer and runs each one for as
# long as asked.
#
#   fuzz/run.sh [SECONDS] [FILTER]
#
# SECONDS  how long each harness runs (default 60)
# FILTER   run only harnesses whose name contains this text (default: all)
#
# Harnesses are the fuzz/<folder>/fuzz_<name>.cpp files; the corpus of
# fuzz_<name> is fuzz/corpus/<name with dashes for underscores>/ (for example
# fuzz_picture_decoders reads fuzz/corpus/picture-decoders/). New inputs a run
# finds go to the build folder's corpus/<name>/; a crash, hang or sanitizer
# report is written into the committed corpus folder (crash-..., timeout-...,
# oom-...), where the normal tests replay it. With MERGE=1 the new inputs that
# add coverage are merged into the committed corpus at the end.
#
# Environment: FUZZ_BUILD_DIR (default build-fuzz beside the sources),
# FUZZ_JOBS for the build (default 2), FUZZ_TIMEOUT seconds for one input
# (default 30: the limit is wall-clock time, and on a busy machine an input
# that needs one second of processor time can wait for ten), FUZZ_RSS_MB
# memory limit (default 2048).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-60}
FILTER=${2:-}
BUILD=${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
JOBS=${FUZZ_JOBS:-2}
TIMEOUT=${FUZZ_TIMEOUT:-30}
RSS=${FUZZ_RSS_MB:-2048}

if ! command -v clang++ >/dev/null; then
  echo "fuzz/run.sh: clang++ is needed (Debian packages clang and libclang-rt-14-dev)" >&2
  exit 2
fi

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORNIS_SANITIZE=ON -DORNIS_BUILD_FUZZ=ON \
  -DORNIS_BUILD_TESTS=OFF -DORNIS_BUILD_BENCH=OFF >/dev/null

mapfile -t harnesses < <(find "$ROOT/fuzz" -mindepth 2 -maxdepth 2 -name 'fuzz_*.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
selected=()
for h in "${harnesses[@]}"; do
  if [ -z "$FILTER" ] || [[ "$h" == *"$FILTER"* ]]; then selected+=("$h"); fi
done
if [ ${#selected[@]} -eq 0 ]; then
  echo "fuzz/run.sh: no harness matches '$FILTER'" >&2
  exit 2
fi

cmake --build "$BUILD" -j "$JOBS" --target "${selected[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:allocator_release_to_os_interval_ms=-1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
summary=()
for h in "${selected[@]}"; do
  name=${h#fuzz_}
  seeds="$ROOT/fuzz/corpus/${name//_/-}"
  found="$BUILD/corpus/$name"
  mkdir -p "$seeds" "$found"
  exe=$(find "$BUILD/fuzz" -type f -name "$h" -perm -u+x | head -n 1)
  echo "== $h for ${SECONDS_EACH}s (seeds: ${seeds#$ROOT/})"
  log="$BUILD/$h.log"
  if "$exe" "$found" "$seeds" -max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" -rss_limit_mb="$RSS" \
      -artifact_prefix="$seeds/" -print_final_stats=1 >"$log" 2>&1; then
    result="clean"
  else
    result="FAILED (see $log and the new crash-/timeout-/oom- file in ${seeds#$ROOT/})"
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || echo "?")
  summary+=("$h: $result; $runs inputs run, coverage $cov, $(ls "$found" | wc -l) new inputs")
  if [ "${MERGE:-0}" = "1" ]; then
    "$exe" -merge=1 "$seeds" "$found" >>"$log" 2>&1 || true
  fi
done

echo
printf '%s\n' "${summary[@]}"
exit $status
