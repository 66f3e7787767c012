#!/usr/bin/env bash
# The windowed game under a virtual X display saves a screenshot of its menu from the command line
# and of the first level's board from a scenario script; each must have the window's size and
# show a picture. Skipped (exit 77) only when xvfb-run is missing.
#
#   screenshot_smoke.sh GAME PNG_CHECK OUTPUT_DIR ASSETS
set -euo pipefail
game=$1
check=$2
out=$3
assets=$4
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "screenshot smoke test: xvfb-run is not installed, skipped"
  exit 77
fi
mkdir -p "$out"
rm -f "$out/board.png"
# No sound card is needed: SDL's silent driver stands in for one.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$game" --data-dir "$out/data" --assets "$assets" --width 360 --height 780 \
    --screenshot "$out/board.png" --screenshot-after 0.5
"$check" "$out/board.png" 360 780
# The same through a scenario script in the window.
rm -f "$out/script.png"
printf 'level Normal 0\nwait 1.5\nscreenshot %s\n' "$out/script.png" |
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$game" --data-dir "$out/data" --assets "$assets" --width 360 --height 780 --script -
"$check" "$out/script.png" 360 780
# --frames N ends the window after N frames as it ends a headless run; a window that ignored it
# would run until `timeout` stops it and fail here.
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$game" --data-dir "$out/data" --assets "$assets" --width 360 --height 780 --frames 20
