#!/usr/bin/env bash
# usage: docs/help/make-screenshots.sh [BUILD_DIR] [OUT_DIR] [EXTRA_DIR]
# Runs the program (BUILD_DIR/src/app/ornisflex, default build-test) with a
# fresh private home under its own X server and saves the windows the
# manual shows into OUT_DIR (default docs/help/images): the start screen,
# the sheet selector, the main window with a new label, the clip-art folder
# dialog and the about box. With EXTRA_DIR the help window is saved there
# too. Needs Xvfb, openbox, xdotool and ImageMagick (import, convert).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build-test}" && pwd)
out=${2:-$here/images}
extra=${3:-}
program="$build/src/app/ornisflex"
[ -x "$program" ] || { echo "no program at $program (build the ornisflex target first)"; exit 1; }
mkdir -p "$out"
# The first free display number from SHOT_DISPLAY (default 90) on.
n=${SHOT_DISPLAY:-90}
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
display=":$n"
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/run" ASAN_OPTIONS=detect_leaks=0 LANG=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
export DISPLAY="$display"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
"$program" >"$work/program.log" 2>&1 &
pids+=($!)

# shot NAME-REGEX FILE [MAX-WIDTH]: the first visible window whose title
# matches, scaled down to MAX-WIDTH and reduced to a small palette.
window=""
shot() {
  window=$(xdotool search --sync --onlyvisible --name "$1" | head -n 1)
  sleep 2
  import -window "$window" "png:$work/raw.png"
  convert "$work/raw.png" -resize "${3:-640}x>" -colors 96 -strip "png8:$2"
  echo "saved $2"
}
key() { xdotool key --delay 200 "$@"; sleep 1; }
focus_main() { xdotool windowactivate --sync "$main" 2>/dev/null || true; sleep 1; }

shot '^向导$' "$out/start-screen.png" 560
key Escape
# A new design on the first product of the catalogue.
key ctrl+n
shot '^产品选择$' "$out/sheet-selector.png" 560
key Return
# The floating position window would cover the label.
for w in $(xdotool search --onlyvisible --name '^对象位置和对齐方式窗口$' 2>/dev/null); do xdotool windowunmap "$w" || true; done
sleep 1
shot '^Pavorin Ornis Flex 6' "$out/main-window.png" 720
main=$window
focus_main
key alt+f z
shot '^设置剪帖画路径$' "$out/clipart-dir.png" 480
key Escape
focus_main
key alt+h Up Up Return
shot '^关于\.\.\.$' "$out/about.png" 440
if [ -n "$extra" ]; then
  mkdir -p "$extra"
  import -window "$window" "$extra/about-box.png"
  key Escape
  focus_main
  key F1
  shot '帮助$' "$extra/help-window.png" 900
  focus_main
  key alt+f w
  shot '^向导$' "$extra/start-screen.png" 560
  key Escape
else
  key Escape
fi
