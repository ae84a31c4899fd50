#!/usr/bin/env bash
# usage: FreshBuildStart.sh SOURCE_DIR WORK_DIR
# Runs scripts/run-app.sh with a new build folder under WORK_DIR and a
# private home, offscreen, with the start-up check option: the program
# ends with 0 once its main window shows, 2 if anything was asked or
# reported on the way.
set -euo pipefail
src="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/home"
# Cached objects are found from any clone of the sources.
export CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" QT_QPA_PLATFORM=offscreen
export ORNIS_BUILD_DIR="$work/build"
unset ASAN_OPTIONS UBSAN_OPTIONS
set +e
bash "$src/scripts/run-app.sh" --startup-check > "$work/run.log" 2>&1
rc=$?
set -e
tail -n 40 "$work/run.log"
if [ "$rc" -ne 0 ]; then
  echo "FAILED: scripts/run-app.sh --startup-check ended with status $rc"
  exit 1
fi
grep -q "startup check: main window shown" "$work/run.log" || { echo "FAILED: the main window did not show"; exit 1; }
for f in "$work/build/src/share/ornisflex/Pavorin.sqlite" "$work/build/src/share/ornisflex/samples/Sample Address Book.sqlite"; do
  [ -f "$f" ] || { echo "FAILED: $f was not staged by building the programs"; exit 1; }
done
echo "startup check passed"
